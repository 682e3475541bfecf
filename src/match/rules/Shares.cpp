#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::InitShares() {}
void MatchRules::SetUpMatchKind() {}
void MatchRules::UpdateHudRecords() {}

}  // namespace bex
