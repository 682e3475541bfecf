/*
 * Decides on each tick whether a standing wrestler keeps its motion, reacts, moves on to another
 * action or starts idling. Both entry points run the same routine; only the later ticks look at
 * the playing motion and may leave early because of it. After that the order is fixed: the
 * airborne reaction first, then the move flags, and idling when neither applies. Idling leaves a
 * mark in flags2 that some of the flag exits later turn into a full Escape gauge.
 */
#include "match/actions/StandAction.h"

#include "match/actions/ActionSeams.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

namespace State {
constexpr uint32_t kReleasedA = 0x1;
// Set by Idle and cleared by the exits that turn it into Escape, so one idle pass fills the gauge
// once.
constexpr uint32_t kIdlePass = 0x2;
constexpr uint32_t kReleasedB = 0x4;
constexpr uint32_t kStunPending = 0x8;
constexpr uint32_t kInActiveWindow = 0x40;
}  // namespace State

namespace StandingAction {
constexpr int32_t kStand = 0;
constexpr int32_t kSentRun = 8;
constexpr int32_t kWhipped = 9;
constexpr int32_t kCornerStand = 11;
constexpr int32_t kStunned = 12;
constexpr int32_t kLying = 32;
constexpr int32_t kApron = 48;
constexpr int32_t kCornerTop = 56;
constexpr int32_t kRopeLine = 72;
}  // namespace StandingAction

namespace StandBase {
constexpr int kStand = 5;
constexpr int kTired = 14;
constexpr int kExhausted = 15;
constexpr int kStandWithItem = 305;
constexpr int kStandWithItemAlt = 306;
}  // namespace StandBase

// Serves both as the value Escape is filled to and as the Stun level that brings on the stunned
// action.
constexpr float kFullGauge = 10000.0f;

// The move flags send the wrestler on; false when nothing does.
bool LeaveByMoveFlags(WrestlerStatus& status) {
    const uint32_t type = status.flags & MoveFlag::kTypeMask;
    if (type == 4 || type == 10) {
        // The idle bit must be read before the next line clears it. Without an idle pass Escape is
        // emptied here, while the corner and rope-line exits leave it as it was.
        status.Escape = (status.flags2 & State::kIdlePass) ? kFullGauge : 0.0f;
        status.flags2 &= ~State::kIdlePass;
        status.action = StandingAction::kLying;
        return true;
    }
    if (type == 8) {
        // With kRunRepeats set, either release bit turns the run into a whip and is used up by it.
        // kReleasedA is tested first and also fills Escape; kReleasedB leaves the gauge alone.
        if (!(status.flags & MoveFlag::kRunRepeats)) {
            status.action = StandingAction::kSentRun;
        } else if (status.flags2 & State::kReleasedA) {
            status.flags2 &= ~State::kReleasedA;
            status.action = StandingAction::kWhipped;
            status.Escape = kFullGauge;
        } else if (!(status.flags2 & State::kReleasedB)) {
            status.action = StandingAction::kSentRun;
        } else {
            status.flags2 &= ~State::kReleasedB;
            status.action = StandingAction::kWhipped;
        }
        return true;
    }
    const auto escapeAfterIdle = [&status] {
        if (!(status.flags2 & State::kIdlePass)) return;
        status.flags2 &= ~State::kIdlePass;
        status.Escape = kFullGauge;
    };
    // Several of these flags can be set at once, and the first match wins, so position on the
    // apron, corner or ropes comes before a stun.
    if (status.flags & MoveFlag::kOnApron) {
        status.action = StandingAction::kApron;
    } else if (status.flags & MoveFlag::kCornerTop) {
        status.action = StandingAction::kCornerTop;
    } else if (status.flags & MoveFlag::kInCorner) {
        status.action = StandingAction::kCornerStand;
        escapeAfterIdle();
    } else if (status.flags & MoveFlag::kRopeLine) {
        status.action = StandingAction::kRopeLine;
        escapeAfterIdle();
    } else if (status.flags2 & State::kStunPending) {
        status.action = StandingAction::kStunned;
        status.flags2 &= ~State::kStunPending;
        status.Escape = kFullGauge;
    } else if ((status.flags & MoveFlag::kStunCheck) && status.Stun >= kFullGauge) {
        // Emptied so that the same full gauge cannot stun a second time.
        status.Stun = 0.0f;
        status.action = StandingAction::kStunned;
        status.Escape = kFullGauge;
    } else {
        return false;
    }
    return true;
}

void Idle(WrestlerSlots& slots, int slot, bool twoHanded) {
    WrestlerSlot& s = slots.slots[slot];
    WrestlerStatus& status = *s.status;
    status.action = StandingAction::kStand;
    status.flags2 |= State::kIdlePass;
    slots.ResetForNewAction(slot);
    slots.CommitRootMotion(slot);
    // Spirit above 0 gives the normal stand, Spirit gone but Body left gives 14, and both gone
    // gives 15.
    int base = StandBase::kExhausted;
    if (status.Spirit > 0.0f) {
        base = twoHanded ? StandBase::kStandWithItem : StandBase::kStand;
    } else if (status.Body > 0.0f) {
        base = StandBase::kTired;
    }
    status.move = BaseMove(s, base);
    // The tired and exhausted bases have no item variant, so the item goes before the motion
    // starts.
    if (twoHanded && status.Spirit <= 0.0f) slots.DropItems(slot, 0.0f);
    slots.StartActionMotion(slot);
}

void Stand(WrestlerSlots& slots, int slot, bool isNew) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    s->jumpSpeed = 0.0f;
    const bool twoHanded = HoldsTwoHandedItem(*s);
    if (!isNew) {
        status.pose.placementY = 0.0f;
        const DescB* playing = status.move;
        const bool standing = playing && playing == BaseMove(*s, StandBase::kStand);
        const bool standingWithItem =
            playing && playing == BaseMove(*s, StandBase::kStandWithItemAlt);
        // A two-handed item needs its own stand.
        if (!(twoHanded && standing)) {
            if (standing || standingWithItem) return;
            if (!MotionEnded(*s)) return;
        }
    }
    if (status.flags2 & State::kInActiveWindow) {
        slots.StartAirborneReaction(slot);
        return;
    }
    if (LeaveByMoveFlags(status)) return;
    Idle(slots, slot, twoHanded);
}

}  // namespace

void StandFirstTick(WrestlerSlots& slots, int slot) {
    Stand(slots, slot, true);
}

void StandLaterTicks(WrestlerSlots& slots, int slot) {
    Stand(slots, slot, false);
}

}  // namespace bex
