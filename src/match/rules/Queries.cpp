#include "match/rules/MatchRules.h"

namespace bex {

bool MatchRules::SameTeam(int, int) const { return false; }
int MatchRules::FindTagPartner(int) const { return kNone; }
int MatchRules::FindOpponent(int) const { return kNone; }
bool MatchRules::IsInOwnCorner(int) const { return false; }
bool MatchRules::CanTag(int, int) const { return false; }
bool MatchRules::Tag(int, int) { return false; }
bool MatchRules::IsInPlay(int) const { return false; }
bool MatchRules::IsActive(int) const { return false; }
bool MatchRules::IsRopeSideTaken(int) const { return false; }
bool MatchRules::SameInputGroup(int, int) const { return false; }
bool MatchRules::SameInputWord(int, int) const { return false; }

}  // namespace bex
