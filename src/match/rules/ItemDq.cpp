#include "match/rules/MatchRules.h"

namespace bex {

bool MatchRules::OnItemHit(int, int, const ItemInstance*) { return false; }
void MatchRules::FadeDqDisplay() {}

}  // namespace bex
