/*
 * Chooses a wrestler's next action from its current one, the pad record and the ring zone.
 * ActionSelector first lets a pending change or a decided match settle the call, then branches on
 * the action. Each branch offers the input to handlers in order of priority or runs a struggle or
 * hold step and tests the Escape gauge. Results are written into the status, mainly as a new
 * action and move, and sometimes into the partner's status as well.
 */
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/selection/EdgeHandlers.h"
#include "match/selection/SelectionHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

using Handler = bool (*)(WrestlerSlots&, int, PadRecord&);

constexpr uint16_t kInsideRing = 0x1;
constexpr uint16_t kOutsideRing = 0x2;
constexpr uint32_t kAccepts = 0x80;
// Letting go of action 32 keeps only this state flag.
constexpr uint32_t kKeptOnLetGo = 0x08;
constexpr uint32_t kDirections = PadBit::kUp | PadBit::kDown | PadBit::kLeft | PadBit::kRight;

// Rates of the struggle and hold steps.
constexpr float kStruggleHard = 100.0f;
constexpr float kStruggle = 80.0f;
constexpr float kStrugglePinned = 75.0f;
constexpr float kHold = 30.0f;

// The first handler that takes the command.
bool AnyTakes(WrestlerSlots& slots, int slot, PadRecord& record,
              std::initializer_list<Handler> handlers) {
    // Handlers after the one that takes the command are not called, so the order of a list is its
    // priority.
    for (Handler handler : handlers) {
        if (handler(slots, slot, record)) return true;
    }
    return false;
}

bool RanOut(const WrestlerStatus& status) {
    return status.Escape <= 0.0f;
}

// Actions whose wrestler turns to the end-of-match reaction once the match is decided.
bool ReactsToDecision(int32_t action) {
    switch (action) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 8:
        case 9:
        case 17:
        case 24:
        case 25:
        case 28:
        case 29:
        case 48:
        case 56:
        case 57:
            return true;
        default:
            return false;
    }
}

void EndOfMatchReaction(WrestlerStatus& status, uint8_t flags) {
    // Tested from winner down to loser, so the first matching flag decides when several are set.
    // With none set the action stays as it is.
    if (flags & ParticipantFlag::kWinner) {
        status.action = 129;
    } else if (flags & ParticipantFlag::kWinnerMate) {
        status.action = 130;
    } else if (flags & ParticipantFlag::kFallLoser) {
        status.action = 131;
    } else if (flags & ParticipantFlag::kLost) {
        status.action = 132;
    }
}

// Base move n of the wrestler's own set as its next action; nothing when the set lacks it.
void StartBase(WrestlerSlot& s, int32_t action, int n) {
    // Looked up before anything is written, so a missing move cannot leave a new action paired
    // with the old move.
    const DescB* record = s.motionHeaders ? s.motionHeaders->BaseMove(n) : nullptr;
    if (!record) return;
    s.status->action = action;
    s.status->move = record;
}

}  // namespace

bool WrestlerSlots::ActionSelector(int slot, PadRecord& record) {
    WrestlerSlot* live = Live(slot);
    if (!live) return false;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;
    // An action that differs from lastAction is a change still pending, and choosing again would
    // overwrite it. With lastAction 9 and action 246, calls end here until the two agree.
    if (status.action != status.lastAction) return true;

    const MatchRules& rules = Match().rules;
    if (rules.decided && ReactsToDecision(status.lastAction)) {
        EndOfMatchReaction(status, rules.participantFlags[slot]);
        // Items are dropped even when no result flag matched and the action was left alone.
        DropItems(slot, 0.0f);
        return true;
    }

    const int presses = record.newPresses;
    const bool pressed = presses > 0;
    const bool inRing = status.zone & kInsideRing;
    // The inside bit wins when both are set. With neither set both values are false, and the ring
    // and floor handlers are skipped.
    const bool outside = !inRing && (status.zone & kOutsideRing);
    const bool mayLeave = status.flags2 & kAccepts;

    switch (status.action) {
        case 0:
        case 1:
        case 17:
            if (TrySwitchTarget(*this, slot, record)) return true;
            // Tags, corners and ropes are offered only inside the ring; the item and grapple
            // handlers further down are offered in any zone.
            if (inRing && AnyTakes(*this, slot, record, {TryTag, TryCornerClimb, TryRopeSpring}))
                return true;
            if (outside && TryApronClimb(*this, slot, record)) return true;
            return AnyTakes(
                *this, slot, record,
                {TryItemUse, TryItemThrow, TryItemDrop, TryItemPickUp, TryGrappleLying});
        case 2:
            // Item commands come before the target switch here, the reverse of the standing
            // actions above.
            if (AnyTakes(*this, slot, record,
                         {TryItemThrow, TryItemDrop, TryItemPickUp, TrySwitchTarget}))
                return true;
            if (inRing) {
                return AnyTakes(
                    *this, slot, record,
                    {TryDiveToOutside, TryRunningRebound, TryCornerClimb, TryRunningRopeMove});
            }
            return outside && TryRunningApronMove(*this, slot, record);
        case 8:
            if (TrySwitchTarget(*this, slot, record)) return true;
            if (inRing && TryRopeBounce(*this, slot, record)) return true;
            if (!(record.pressed[0] & kDirections)) return false;
            // Both fields are set together, so the next call does not take this for a pending
            // change and stop at the top.
            status.action = status.lastAction = 1;
            return true;
        case 9:
            if (inRing && AnyTakes(*this, slot, record, {TryCornerStagger, TryRopeBounce}))
                return true;
            if (outside && TryOutsideRopeMove(*this, slot, record)) return true;
            if (TryPendingSpecial(*this, slot, record)) return true;
            Struggle(slot, presses, kStruggleHard);
            // An empty Escape gauge is not enough here: the wrestler stays in action 9 until a
            // call that also has a new press.
            if (RanOut(status) && pressed) StartBase(s, 246, 11);
            return true;
        case 10:
            // The result is dropped because the answer is true whether or not the target switched.
            TrySwitchTarget(*this, slot, record);
            return true;
        case 11:
            Struggle(slot, presses, kStruggle);
            MashRecovery(slot, presses);
            // No press is needed, unlike action 9. The variant flag picks base move 40 instead of
            // 36.
            if (RanOut(status)) StartBase(s, 252, status.flags & MoveFlag::kVariant ? 40 : 36);
            return true;
        case 12:
            if (TrySwitchTarget(*this, slot, record)) return true;
            Struggle(slot, presses, kStruggleHard);
            MashRecovery(slot, presses);
            if (RanOut(status)) {
                status.action = 0;
                // The stun flag has to go along with the action, or the wrestler would stand in
                // action 0 still marked as stunned.
                status.flags &= ~MoveFlag::kStunCheck;
            }
            return true;
        case 24:
        case 28: {
            status.lockUpTimer -= Shell().frame.delta;
            // The lock-up holds until the timer runs down: from 2.0 with a delta of 1.0, the first
            // call stops here at 1.0 and the second goes on at 0.0.
            if (status.lockUpTimer > 0.0f) return true;
            if (TryPushInLockUp(*this, slot, record)) return true;
            // Nobody pushed, so the pair returns to its base actions, 24 for this wrestler and 25
            // for the partner.
            status.action = 24;
            if (WrestlerSlot* p = Selection::Partner(*this, slot)) {
                p->status->action = 25;
                // The partner's facing stands for the jump angle the lock-up has no field for.
                s.facing = s.wantedFacing = p->facing;
            }
            return false;
        }
        case 25:
        case 29:
            LockUpInput(slot, record, status);
            Struggle(slot, presses, kStruggle);
            // Escape is read after the struggle step, so a change made by that step counts in the
            // same call.
            if (RanOut(status) && pressed) ResolveLockUp(slot);
            return true;
        case 26:
        case 52:
        case 64:
            PressHold(slot, presses, kHold);
            if ((record.pressed[0] & PadBit::kButton3) && TryHoldRelease(*this, slot, record))
                return true;
            // The answer turns false only once the status carries the 0x80 flag; until then the
            // hold keeps the call to itself.
            return !mayLeave;
        case 27:
        case 53:
        case 65:
            Struggle(slot, presses, kStruggle);
            // The order matters: the escape handler is tried only with the gauge empty and a new
            // press.
            if (RanOut(status) && pressed && TryHoldEscape(*this, slot, record)) return true;
            return !mayLeave;
        case 32:
            Struggle(slot, presses, kStruggle);
            // Keeping button 1 held keeps the wrestler in action 32 even with the gauge empty.
            if (RanOut(status) && !(record.held[0] & PadBit::kButton1)) {
                status.action = 33;
                status.flags2 &= kKeptOnLetGo;
            }
            return true;
        case 33:
            MashRecovery(slot, presses);
            return false;
        case 40:
        case 41:
        case 144:
        case 145:
        case 244:
        case 247:
            // These actions take no input at all; the call ends without touching the status.
            return true;
        case 42:
            PressHold(slot, presses, kHold);
            if (record.pressed[0] & PadBit::kButton3) StartRelease(slot, s.partner);
            return true;
        case 43:
            Struggle(slot, presses, kStrugglePinned);
            // No press is asked for at this point, and the handler's result does not change the
            // answer.
            if (RanOut(status)) TryKickOut(*this, slot, record);
            return true;
        case 48:
        case 50:
        case 51:
            if (AnyTakes(*this, slot, record,
                         {TrySwitchTarget, TryTag, TryApronCornerClimb, TryApronEntry,
                          TryApronSpringboard, TryApronSideChange, TryApronRun, TryApronWalk}))
                return true;
            // When no handler takes the input, 50 and 51 fall back to 48 and the steering is
            // cleared, so that no earlier value carries on.
            status.action = 48;
            status.steering = 0.0f;
            return false;
        case 56:
        case 57:
            if (AnyTakes(*this, slot, record, {TrySwitchTarget, TryCornerTurn, TryCornerDescent}))
                return true;
            // The resting action follows the hands and is set again on each call that gets here:
            // 57 with an item, 56 without.
            status.action = s.heldItem ? 57 : 56;
            return false;
        case 72:
            Struggle(slot, presses, kStruggle);
            MashRecovery(slot, presses);
            // As in action 11, the empty gauge alone starts the move.
            if (RanOut(status)) StartBase(s, 248, 27);
            return true;
        default:
            return false;
    }
}

}  // namespace bex
