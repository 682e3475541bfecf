/*
 * Turns one slot's command record into the wrestler's action for the tick; ControlByPad and
 * DriveByScript both end here, so pads and scripts obey the same rules. CommandProcessor advances
 * the chord timer, stops a walk or run whose direction was released, and refreshes the status
 * flags that the choice reads. A fresh chord comes first; otherwise ActionSelector and ChooseMove
 * are asked, and ChooseLocomotion runs when both decline and the current move accepts commands.
 * Timer, flags and action stay in WrestlerStatus between ticks.
 */
#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

namespace Action {
constexpr int32_t kStand = 0;
constexpr int32_t kWalk = 1;
constexpr int32_t kRun = 2;
constexpr int32_t kGuard = 3;
constexpr int32_t kBlock = 4;
constexpr int32_t kChordMove = 5;
constexpr int32_t kSentRun = 8;
constexpr int32_t kCircle = 17;
constexpr int32_t kApron = 48;
constexpr int32_t kCornerTop = 56;
constexpr int32_t kRopeMove = 248;
}  // namespace Action

namespace StateFlag {
constexpr uint32_t kTouchedWall = 0x10;
constexpr uint32_t kInActiveWindow = 0x40;
constexpr uint32_t kAccepts = 0x80;
constexpr uint32_t kMotionEnded = 0x100;
constexpr uint32_t kActive = 0x800;
constexpr uint32_t kInPlay = 0x1000;
}  // namespace StateFlag

constexpr uint32_t kDirectionBits = 0x1F;
constexpr uint32_t kMoveDirections = PadBit::kUp | PadBit::kDown | PadBit::kLeft | PadBit::kRight;
constexpr uint32_t kAttackButtons = PadBit::kButton0 | PadBit::kButton1 | PadBit::kButton2;
constexpr float kChordTicks = 20.0f;
constexpr float kRunSpirit = 2500.0f;
constexpr float kRunMagnitude = 0.99f;
constexpr uint32_t kMoveTypeMask = 0xF;
// This is kLyingFlag and kRunningFlag together, with the two lowest bits clear.
constexpr uint32_t kMoveTypeLocked = 12;
constexpr uint32_t kWalkingFlag = 0x02;
constexpr uint32_t kLyingFlag = 0x04;
constexpr uint32_t kRunningFlag = 0x08;
constexpr uint32_t kNoLocomotion = MoveFlag::kInCorner | MoveFlag::kRopeLine;
// The press entries, counted in frames back, that make a direction a double tap.
constexpr int kFirstTapFrame = 3;
constexpr int kLastTapFrame = 12;

void SetFlag(uint32_t& word, uint32_t bit, bool on) {
    word = on ? word | bit : word & ~bit;
}

// Either order works: the second button's press counts while the first is held.
bool Chorded(const PadRecord& record, int frame) {
    const uint32_t held = record.held[frame];
    const uint32_t pressed = record.pressed[frame];
    return ((held & PadBit::kButton0) && (pressed & PadBit::kButton2)) ||
           ((held & PadBit::kButton2) && (pressed & PadBit::kButton0));
}

// An action changed earlier in the tick, such as the kStand set on releasing a run, differs from
// lastAction and refuses the chord.
bool StandsOrMovesPlainly(const WrestlerStatus& status) {
    if (status.action != status.lastAction) return false;
    switch (status.action) {
        case Action::kStand:
        case Action::kWalk:
        case Action::kCircle:
        case Action::kRun:
        case Action::kSentRun:
            return true;
        default:
            return false;
    }
}

void UpdateAcceptFlags(WrestlerStatus& status) {
    const DescB* move = status.move;
    // Without a move both flags drop, which also keeps ChooseLocomotion from running.
    if (!move) {
        status.flags2 &= ~(StateFlag::kAccepts | StateFlag::kMotionEnded);
        return;
    }
    const float time = status.pose.motionTime;
    // A record whose motion failed to load counts as a motion of no frames.
    const float frames = move->pFMO ? static_cast<float>(move->pFMO->length) : 0.0f;
    // The cancel frame normally decides. With kExtraSpirit a fraction of the length can open the
    // move sooner: 40 frames at weight 0.5 accept from time 20, even if the cancel frame is 30.
    bool accepts = move->CancelFrame() <= time;
    if (!accepts && !(status.flags2 & StateFlag::kInActiveWindow) && !(status.flags & kLyingFlag) &&
        (status.flags & MoveFlag::kExtraSpirit)) {
        accepts = frames * status.reactionWeight <= time;
    }
    SetFlag(status.flags2, StateFlag::kAccepts, accepts);
    SetFlag(status.flags2, StateFlag::kMotionEnded, frames <= time);
}

bool DoubleTapped(const PadRecord& record) {
    const uint32_t direction = record.held[0] & kMoveDirections;
    // One shared direction bit is enough, so a diagonal can complete the tap of either of its
    // sides.
    for (int frame = kFirstTapFrame; frame <= kLastTapFrame; ++frame) {
        if (record.pressed[frame] & direction) return true;
    }
    return false;
}

int32_t Walk(const WrestlerSlot& s, int slot) {
    // A run already going lasts while a direction is held, even if spirit falls below kRunSpirit
    // or the stick eases off.
    if (s.status->action == Action::kRun) return Action::kRun;
    return s.partner != slot ? Action::kCircle : Action::kWalk;
}

void ChooseLocomotion(const WrestlerSlot& s, int slot, const PadRecord& record) {
    WrestlerStatus& status = *s.status;
    int32_t& current = status.action;
    const uint32_t held = record.held[0];
    // The order is the precedence: apron and corner come before guarding, guarding before attack
    // presses, and those before any direction.
    if (status.flags & MoveFlag::kOnApron) {
        if (current == Action::kRopeMove && held != PadBit::kNone) current = Action::kApron;
    } else if (status.flags & MoveFlag::kCornerTop) {
        if (held != PadBit::kNone) current = Action::kCornerTop;
    } else if (status.flags & kNoLocomotion) {
        // In a corner or on the rope line the action stays.
    } else if (held & PadBit::kButton3) {
        if (current != Action::kBlock) current = Action::kGuard;
    } else if (record.pressed[0] & kAttackButtons) {
        if (current != Action::kBlock && !(status.flags & kRunningFlag)) current = Action::kStand;
    } else if (record.direction == 5) {
        // Neutral lets the current motion play out; a guard drops at once.
        if ((status.flags2 & StateFlag::kMotionEnded) || current == Action::kGuard)
            current = Action::kStand;
    } else if (record.stickActive) {
        const bool run = record.stickMagnitude > kRunMagnitude && status.Spirit >= kRunSpirit;
        current = run ? Action::kRun : Walk(s, slot);
    } else {
        // The previous frame must have been neutral, so a direction merely held on does not become
        // a run.
        const bool run = current != Action::kRun && status.Spirit >= kRunSpirit &&
                         (record.held[1] & PadBit::kNone) && DoubleTapped(record);
        current = run ? Action::kRun : Walk(s, slot);
    }
}

}  // namespace

void WrestlerSlots::CommandProcessor(int slot, PadRecord& record) {
    WrestlerSlot* live = Live(slot);
    if (!live) return;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;

    // Testing the previous frame as well catches a chord pressed slightly early: at a delta of 1,
    // one pressed at timer 19 counts on the next tick, at 20.
    status.chordTimer += Shell().frame.delta;
    // A chord counts only once the timer has run 20 ticks since the last one.
    if (status.chordTimer >= kChordTicks && (Chorded(record, 0) || Chorded(record, 1)))
        status.chordTimer = 0.0f;

    // kSentRun is not stopped here, so it goes on without a held direction.
    if ((record.held[0] & kDirectionBits) == PadBit::kNone) {
        if (status.lastAction == Action::kRun) {
            status.action = Action::kStand;
            status.flags &= ~kRunningFlag;
        } else if (status.lastAction == Action::kWalk || status.lastAction == Action::kCircle) {
            status.action = Action::kStand;
            status.flags &= ~kWalkingFlag;
        }
    }

    UpdateAcceptFlags(status);
    const MatchRules& rules = Match().rules;
    SetFlag(status.flags2, StateFlag::kActive, rules.IsActive(slot));
    SetFlag(status.flags2, StateFlag::kInPlay, rules.IsInPlay(slot));

    // After a reset the timer stays below 1 for a single tick at a delta of 1, so a chord refused
    // then is lost.
    if (status.chordTimer < 1.0f && !s.heldItem && StandsOrMovesPlainly(status)) {
        status.action = Action::kChordMove;
    } else {
        ComputeRingZone(slot);
        if (!ActionSelector(slot, record) && !ChooseMove(slot, record) &&
            (status.flags2 & StateFlag::kAccepts) &&
            (status.flags & kMoveTypeMask) != kMoveTypeLocked) {
            ChooseLocomotion(s, slot, record);
        }
    }
    // Cleared after the choice on both branches, so a wall contact does not carry over into the
    // next pass.
    status.flags2 &= ~StateFlag::kTouchedWall;
}

}  // namespace bex
