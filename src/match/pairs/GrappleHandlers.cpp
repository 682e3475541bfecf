/*
 * Drives both halves of a standing grapple, a grapple on a lying opponent and the pin, with one
 * handler for an action's first tick and one for the later ones. The defender's first tick starts
 * the motions of the pair, while the attacker's only freezes its own clock and its later ticks ask
 * to follow the partner's. A finished lying grapple leads into the pin by writing both actions, 43
 * for the defender and 42 for the attacker.
 */
#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionSupport.h"
#include "match/pairs/PairHandlers.h"
#include "match/pairs/PairImpact.h"
#include "match/pairs/PairSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kGrappleHandlersStand = 0;
constexpr int32_t kFreshAction = 255;
constexpr int32_t kPinner = 42;
constexpr int32_t kPinned = 43;
constexpr float kFullEscape = 10000.0f;

void FreezeClock(WrestlerSlots& slots, int slot) {
    slots.Live(slot)->status->freezeClock = 1;
}

// The pinner lets go only once its motion has run past the end, not on reaching it.
bool PinOver(const WrestlerSlot& s) {
    // Without a record or a motion the length counts as 0. With length 60 and a step of 1, time 59
    // gives 60 and the pin holds, time 60 gives 61 and it ends.
    const DescB* move = s.status->move;
    const float length = move && move->pFMO ? move->pFMO->length : 0.0f;
    return s.status->pose.motionTime + FrameDelta() > length;
}

}  // namespace

void GrappleFirstTick(WrestlerSlots& slots, int slot) {
    if (StillPaired(slots, slot)) FreezeClock(slots, slot);
}

void GrappleLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    WrestlerSlot& s = *slots.Live(slot);
    WrestlerStatus& status = *s.status;
    // The end of the motion is tested first, so it leads to standing whether or not the pair was
    // released. Until then a released attacker no longer asks to follow the partner's clock.
    if (MotionEnded(s)) {
        status.action = kGrappleHandlersStand;
        status.lastAction = kFreshAction;
        status.flags2 &= ~PairState::kBusy;
    } else if (!(status.flags & MoveFlag::kPairReleased)) {
        status.followPartnerClock = 1;
    }
}

void GrappledFirstTick(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    const int partner = slots.Live(slot)->partner;
    slots.StartPairMove(partner, slot, slots.Live(partner)->status->move);
}

void GrappledLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    PairThrowImpact(slots, slot);
    WrestlerSlot& s = *slots.Live(slot);
    // The action is read after the impact, so a hit that takes the defender out of 27 skips this
    // ending.
    if (s.status->action == 27 && MotionEnded(s)) slots.EndPairMove(s.partner, slot);
}

void LyingGrappleFirstTick(WrestlerSlots& slots, int slot) {
    if (StillPaired(slots, slot)) FreezeClock(slots, slot);
}

void LyingGrappleLaterTicks(WrestlerSlots& slots, int slot) {
    if (StillPaired(slots, slot)) slots.Live(slot)->status->followPartnerClock = 1;
}

void LyingGrappledFirstTick(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    slots.CommitRootMotion(slot);
    const int partner = slots.Live(slot)->partner;
    slots.StartPairMove(partner, slot, slots.Live(partner)->status->move);
}

void LyingGrappledLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    WrestlerSlot& s = *slots.Live(slot);
    if (!MotionEnded(s)) return;
    // Both first ticks run: the pinned one starts the pin from the grapple's next link.
    s.status->action = kPinned;
    PairPartner(slots, slot)->status->action = kPinner;
    s.status->Escape = kFullEscape;
}

void PinFirstTick(WrestlerSlots& slots, int slot) {
    FreezeClock(slots, slot);
}

void PinLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    WrestlerSlot& s = *slots.Live(slot);
    if (PinOver(s)) {
        LeavePair(slots, slot);
    } else {
        s.status->followPartnerClock = 1;
    }
}

void PinnedFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot& s = *slots.Live(slot);
    slots.CommitRootMotion(slot);
    const WrestlerSlot* partner = PairPartner(slots, slot);
    slots.StartPairMove(s.partner, slot, partner ? NextOfPartnerRecord(s, *partner) : nullptr);
}

void PinnedLaterTicks(WrestlerSlots& slots, int slot) {
    // The result is not needed here: PinLaterTicks, on the other half, decides when the pin's
    // motion is over.
    StillPaired(slots, slot);
}

}  // namespace bex
