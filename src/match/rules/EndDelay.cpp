#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::UpdateEndDelay() {}

}  // namespace bex
