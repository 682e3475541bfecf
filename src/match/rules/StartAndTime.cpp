#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::UpdateStartBell() {}
void MatchRules::UpdateTimeLimit() {}

}  // namespace bex
