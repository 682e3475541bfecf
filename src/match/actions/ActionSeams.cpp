#include "match/actions/ActionSeams.h"

#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

float ActionGroundHeight(float x, float z) {
    return Match().arenaCollision.GroundHeightAt(x, z);
}

bool HoldsTwoHandedItem(const WrestlerSlot& slot) {
    const ItemHands* hands = Match().itemHands;
    if (!hands || !slot.heldItem) return false;
    const uint8_t holdClass = hands->HoldClass(slot.heldItem);
    return holdClass == 2 || holdClass == 3;
}

// Seam: the finishing and release motions come with the pair moves; the calls are traced.
void WrestlerSlots::StartFallFinish(int attacker, int victim) {
    Trace("StartFallFinish", attacker);
    Trace("StartFallFinish", victim);
}

void WrestlerSlots::StartRelease(int attacker, int victim) {
    Trace("StartRelease", attacker);
    Trace("StartRelease", victim);
}

}  // namespace bex
