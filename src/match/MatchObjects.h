#pragma once
#include "match/MatchFlow.h"

namespace bex {

// The match simulation's global objects, in the game's construction order.
struct MatchObjects {
    MatchObjects() = default;
    MatchObjects(const MatchObjects&) = delete;
    MatchObjects& operator=(const MatchObjects&) = delete;

    MatchFlow matchFlow;
};

// The running game's match objects.
MatchObjects& Match();

}  // namespace bex
