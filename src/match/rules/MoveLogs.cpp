#include "match/rules/MatchRules.h"

namespace bex {

// Seam: the move logs are not kept yet; the weights are whatever was set, and halving them
// waits for the logs.
uint8_t MatchRules::MoveLogWeight(int slot) const {
    return slot >= 0 && slot < kSlots ? moveLogWeights[slot] : 0;
}

void MatchRules::HalveMoveLogWeights(int) {}

}  // namespace bex
