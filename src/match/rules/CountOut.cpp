#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::UpdateCountOut() {}

}  // namespace bex
