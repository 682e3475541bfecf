#include "match/flow/MatchFlow.h"

namespace bex {

void MatchFlow::InitResult() {}
void MatchFlow::KillResult() {}
void MatchFlow::Result() {}

}  // namespace bex
