#include "match/rules/MatchRules.h"

namespace bex {

void MatchRules::LogMove(int, std::string_view, int, int) {}
int MatchRules::MoveLogCount(int, std::string_view) const { return 0; }
uint8_t MatchRules::MoveLogWeight(int) const { return 0; }
void MatchRules::HalveMoveLogWeights(int) {}
void MatchRules::FreeMoveLogs() {}

}  // namespace bex
