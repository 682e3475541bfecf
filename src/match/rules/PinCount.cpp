#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::UpdatePinCount() {}

}  // namespace bex
