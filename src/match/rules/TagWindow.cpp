#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::UpdateTagWindow() {}

}  // namespace bex
