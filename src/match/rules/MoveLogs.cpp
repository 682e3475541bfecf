#include "match/rules/MatchRules.h"

namespace bex {

// Seam: the move logs are not kept yet, so every log is empty: weight 0, nothing to halve.
uint8_t MatchRules::MoveLogWeight(int) const {
    return 0;
}

void MatchRules::HalveMoveLogWeights(int) {}

}  // namespace bex
