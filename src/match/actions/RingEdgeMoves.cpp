/*
 * Runs the moves played at the ropes, on the apron and in the corners. A first tick restarts the
 * slot on the record already in its status and, if that succeeds, places the wrestler on a side
 * line or in a corner. Later ticks wait for the motion to end, then go back to standing or try the
 * next link in the chain.
 */
#include "match/actions/ActionPlacement.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/MoveSteps.h"
#include "match/actions/SingleMoves.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kRingEdgeMovesStandAction = 0;
constexpr uint32_t kDropToGround = 0x200;
constexpr float kCornerTopHeight = 24.3f;
constexpr float kCornerHeight = 12.0f;
constexpr float kHallFloor = 0.0f;
constexpr float kRingEdgeMovesRingFloor = 12.0f;
constexpr float kRingRootOffset = 12.3f;

// The handler's own start; null when there was no record to start.
WrestlerSlot* StartEdgeMove(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !StartOwnMove(slots, slot)) return nullptr;
    s->status->flags |= MoveFlag::kStartedByHandler;
    return s;
}

// Back to standing once the motion has ended, dropping to the ground when asked.
void StandWhenEdgeMoveEnded(WrestlerSlots& slots, int slot, bool dropToGround) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !MotionEnded(*s)) return;
    s->status->action = kRingEdgeMovesStandAction;
    // CommitRootMotion consumes this bit: it lowers position.y to the ground and keeps the
    // difference in placementY.
    if (dropToGround) s->status->flags2 |= kDropToGround;
}

}  // namespace

void RopeMoveFirstTick(WrestlerSlots& slots, int slot) {
    // Without a record to start, the placement is skipped too.
    if (WrestlerSlot* s = StartEdgeMove(slots, slot)) PlaceOnSideLine(slots, slot, *s);
}

void RopeMoveLaterTicks(WrestlerSlots& slots, int slot) {
    StandWhenEdgeMoveEnded(slots, slot, true);
}

void ApronClimbFirstTick(WrestlerSlots& slots, int slot) {
    RopeMoveFirstTick(slots, slot);
}

void ApronClimbLaterTicks(WrestlerSlots& slots, int slot) {
    // No drop is requested here, so ending a climb does not itself send the wrestler down to
    // ground height.
    StandWhenEdgeMoveEnded(slots, slot, false);
}

void CornerClimbFirstTick(WrestlerSlots& slots, int slot) {
    if (StartEdgeMove(slots, slot)) PlaceInCorner(slots, slot, kCornerTopHeight, false);
}

void CornerClimbLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    // While another link follows, the drop is not requested; it waits for the end of the last one.
    if (!s || !MotionEnded(*s) || slots.ChainMotion(slot)) return;
    s->status->flags2 |= kDropToGround;
}

void CornerTopMoveFirstTick(WrestlerSlots& slots, int slot) {
    if (StartEdgeMove(slots, slot)) PlaceInCorner(slots, slot, kCornerTopHeight, true);
}

// A move off the corner top lands on the hall floor or the ring floor, its pose easing down.
void CornerTopMoveLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !MotionEnded(*s) || slots.ChainMotion(slot)) return;
    if (s->status->flags & (MoveFlag::kCornerTop | MoveFlag::kOnApron)) return;
    if (OutsideRing(*s)) {
        // Height and offset add up to the corner top's 24.3 in both branches: 0 + 24.3 here and 12
        // + 12.3 in the ring, so the pose starts easing from the same height.
        SettleAt(*s, kHallFloor, kCornerTopHeight);
    } else {
        SettleAt(*s, kRingEdgeMovesRingFloor, kRingRootOffset);
    }
}

void CornerMoveFirstTick(WrestlerSlots& slots, int slot) {
    if (StartEdgeMove(slots, slot)) PlaceInCorner(slots, slot, kCornerHeight, false);
}

void CornerMoveLaterTicks(WrestlerSlots& slots, int slot) {
    StandWhenEdgeMoveEnded(slots, slot, true);
}

}  // namespace bex
