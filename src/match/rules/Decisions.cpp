#include "match/rules/MatchRules.h"

namespace bex {

int MatchRules::CountRemaining() { return 0; }
int MatchRules::CountTeamsRemaining() { return 0; }
void MatchRules::RecordElimination(int) {}
void MatchRules::DecideResult() {}
void MatchRules::MarkWinnerTeam() {}
void MatchRules::MarkOthersLost() {}

}  // namespace bex
