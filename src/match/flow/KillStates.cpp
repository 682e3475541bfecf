#include "match/flow/MatchFlow.h"

namespace bex {

void MatchFlow::KillHall() {}
void MatchFlow::KillHall2() {}
void MatchFlow::KillHall3() {}

}  // namespace bex
