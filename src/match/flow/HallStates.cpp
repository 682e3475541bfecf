#include "match/flow/MatchFlow.h"

namespace bex {

void MatchFlow::InitHall() {}
void MatchFlow::InitHall2() {}
void MatchFlow::PlayHall() {}

}  // namespace bex
