/*
 * Shared steps for the move handlers: restart a slot on its record, test the body point against
 * the ring's square, and reseat a slot's height.
 */
#include "match/actions/MoveSteps.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kRingEdge = 35.0f;

}  // namespace

bool StartOwnMove(WrestlerSlots& slots, int slot) {
    slots.ResetForNewAction(slot);
    return slots.StartActionMotion(slot);
}

bool OutsideRing(const WrestlerSlot& slot) {
    const float x = slot.bodyPoint.x;
    const float z = slot.bodyPoint.z;
    // A body point at exactly 35 on either axis already counts as outside.
    return !(-kRingEdge < x && x < kRingEdge && -kRingEdge < z && z < kRingEdge);
}

void SettleAt(WrestlerSlot& slot, float height, float rootHeightOffset) {
    slot.position.y = height;
    slot.status->pose.placementY = rootHeightOffset;
}

}  // namespace bex
