#include "match/actions/RingPositions.h"

#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/wrestlers/WrestlerSlots.h"

// Guarding, blocking, the chord move, the stun and the way down to the mat and back up. The
// places at the ropes, on the apron and in the corners are in RopesAndCorners.cpp.

namespace bex {

namespace {

constexpr uint32_t kStunPending = 0x8;

namespace Action {
constexpr int32_t kStand = 0;
constexpr int32_t kGuard = 3;
constexpr int32_t kGetUp = 33;
}  // namespace Action

namespace Base {
constexpr int kGuard = 16;
constexpr int kBlock = 17;
constexpr int kChordMove = 23;
constexpr int kStunned = 24;
constexpr int kLying = 103;
constexpr int kGettingUp = 105;
// The face-down variants follow 17 records later.
constexpr int kVariantStep = 17;
}  // namespace Base

// A block turns back into the guard this many ticks into its motion at the latest.
constexpr float kBlockTicks = 10.0f;
constexpr float kChordLockUpTicks = 3.0f;
constexpr float kStunRecoveryShare = 0.5f;
constexpr float kGetUpRecoveryShare = 0.25f;
constexpr float kGetUpBodyThreshold = 1000.0f;

// The usual start of a new action: a cross-fade from the last pose, the last motion's root
// displacement folded into the placement, then the base move.
void RestartWith(WrestlerSlots& slots, int slot, int base) {
    slots.ResetForNewAction(slot);
    slots.CommitRootMotion(slot);
    StartBaseMove(slots, slot, base);
}

int VariantStep(const WrestlerStatus& status) {
    return (status.flags & MoveFlag::kVariant) ? Base::kVariantStep : 0;
}

}  // namespace

void GuardFirstTick(WrestlerSlots& slots, int slot) {
    if (!slots.Live(slot)) return;
    RestartWith(slots, slot, Base::kGuard);
}

void BlockFirstTick(WrestlerSlots& slots, int slot) {
    if (!slots.Live(slot)) return;
    RestartWith(slots, slot, Base::kBlock);
}

void BlockLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    if (MotionEnded(*s) || status.pose.motionTime + FrameDelta() >= kBlockTicks) {
        status.action = Action::kGuard;
    }
}

void ChordMoveFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Out of a get-up the get-up motion plays on.
    if (status.lastAction != Action::kGetUp) RestartWith(slots, slot, Base::kChordMove);
    status.flags |= MoveFlag::kStartedByHandler;
    status.lockUpTimer = kChordLockUpTicks;
}

void ChordMoveLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    status.lockUpTimer -= FrameDelta();
    if (MotionEnded(*s)) status.action = Action::kStand;
}

void StunnedFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    RestartWith(slots, slot, Base::kStunned);
    s->status->RecoveryRate = 0.0f;
    s->status->flags2 &= ~kStunPending;
}

void StunnedLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    s->status->pose.motionTime += kStunRecoveryShare * s->status->RecoveryRate;
}

void LieFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    const int base = Base::kLying + VariantStep(status) - (status.Body > 0.0f ? 1 : 0);
    RestartWith(slots, slot, base);
    status.RecoveryRate = 0.0f;
}

void LieLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    s->status->pose.motionTime += s->status->RecoveryRate;
}

void GetUpFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    const int base =
        Base::kGettingUp + VariantStep(status) - (status.Body > kGetUpBodyThreshold ? 1 : 0);
    RestartWith(slots, slot, base);
    status.flags |= MoveFlag::kStartedByHandler;
}

void GetUpLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    status.pose.motionTime += kGetUpRecoveryShare * status.RecoveryRate;
    if (!MotionEnded(*s)) return;
    status.action = Action::kStand;
    status.pose.placementY = 0.0f;
    status.bled = 0;
}

}  // namespace bex
