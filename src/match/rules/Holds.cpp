#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::CheckRopeBreak() {}
void MatchRules::CheckSubmission() {}

}  // namespace bex
