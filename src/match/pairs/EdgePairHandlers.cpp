#include "match/actions/ActionPlacement.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/MoveSteps.h"
#include "match/pairs/PairHandlers.h"
#include "match/pairs/PairImpact.h"
#include "match/pairs/PairSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kStand = 0;
constexpr float kRingFloor = 12.0f;
constexpr float kHallFloor = 0.0f;

// The attacker's half at the ropes or in a corner: it follows the defender until the pair lock
// is released, then plays its motion to the end.
void AttackAtTheEdge(WrestlerSlots& slots, int slot, bool endsWithItsMotion) {
    if (!StillPaired(slots, slot)) return;
    WrestlerSlot& s = *slots.Live(slot);
    const bool released = s.status->flags & MoveFlag::kPairReleased;
    if ((released || endsWithItsMotion) && MotionEnded(s)) {
        LeavePair(slots, slot);
    } else if (!released) {
        s.status->followPartnerClock = 1;
    }
}

}  // namespace

void RopePairFirstTick(WrestlerSlots&, int) {}

void RopePairLaterTicks(WrestlerSlots& slots, int slot) {
    AttackAtTheEdge(slots, slot, false);
}

void RopeHeldFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot& s = *slots.Live(slot);
    WrestlerStatus& status = *s.status;
    WrestlerSlot* partner = PairPartner(slots, slot);
    // The halves meet on the side line only now, so the full intact test waits a tick; without
    // one of the four sides there is no line and the pair breaks.
    if (!partner || !EdgeInRange(status)) {
        LeavePair(slots, slot);
        return;
    }
    if (!StartOwnMove(slots, slot)) return;
    status.flags |= MoveFlag::kPairHalf;
    status.flags2 &= ~PairState::kHitLanded;
    PlaceOnSideLine(slots, slot, s);
    slots.SetPlacement(s.partner, s.position.x, s.position.y, s.position.z, s.facing);
    if (!StartOwnMove(slots, s.partner)) return;
    partner->status->flags |= MoveFlag::kPairHalf;
}

void RopeHeldLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    PairThrowImpact(slots, slot);
    WrestlerSlot& s = *slots.Live(slot);
    WrestlerStatus& status = *s.status;
    WrestlerSlot* partner = PairPartner(slots, slot);
    if (status.action != 53 || !partner) return;
    if (MotionEnded(s)) {
        status.action = kStand;
        status.reboundByte = 0;
        status.flags |= MoveFlag::kPairReleased;
        partner->status->flags |= MoveFlag::kPairReleased;
        status.flags2 |= PairState::kDropToGround;
    } else if (!(status.flags & MoveFlag::kPairReleased) && MotionEnded(*partner)) {
        // Thrown out over the ropes the attacker lands on the hall floor, else on the mat.
        partner->status->action = kStand;
        if (OutsideRing(*partner)) {
            SettleAt(*partner, kHallFloor, kRingFloor);
        } else {
            SettleAt(*partner, kRingFloor, 0.0f);
        }
    }
}

void CornerPairFirstTick(WrestlerSlots&, int) {}

void CornerPairLaterTicks(WrestlerSlots& slots, int slot) {
    AttackAtTheEdge(slots, slot, true);
}

void CornerHeldFirstTick(WrestlerSlots& slots, int slot) {
    // As at the ropes, only the corner is tested before the halves meet.
    if (!PairPartner(slots, slot) || !EdgeInRange(*slots.Live(slot)->status)) {
        LeavePair(slots, slot);
        return;
    }
    PlaceInCorner(slots, slot, kRingFloor, false);
    const int partner = slots.Live(slot)->partner;
    slots.StartPairMove(partner, slot, slots.Live(partner)->status->move);
}

void CornerHeldLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    PairThrowImpact(slots, slot);
    WrestlerSlot& s = *slots.Live(slot);
    if (s.status->action != 65 || !MotionEnded(s)) return;
    slots.EndPairMove(s.partner, slot);
    s.status->flags2 |= PairState::kDropToGround | PairState::kBusy;
}

}  // namespace bex
