#include "match/MatchObjects.h"

namespace bex {

void MatchObjects::ResetMatchState() {
    wrestlers.ResetForMatch();
    rules = MatchRules();
}

}  // namespace bex
