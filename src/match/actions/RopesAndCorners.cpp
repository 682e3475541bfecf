/*
 * Starts and ends the stands and moves at the ropes, on the apron and in the corners. The usual
 * first tick resets the slot, starts a base move and then places the wrestler; the rebound squares
 * up first, and two handlers leave the place alone. Later ticks return a finished move to its
 * resting action or keep wrestlers on the apron apart.
 */
#include <cmath>

#include "match/actions/ActionPlacement.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/actions/RingPositions.h"
#include "match/wrestlers/WrestlerSlots.h"

// The places a wrestler takes at the ropes, on the apron and in the corners.

namespace bex {

namespace {

namespace RopeAction {
constexpr int32_t kStand = 0;
constexpr int32_t kApron = 48;
}  // namespace RopeAction

namespace RopeBase {
constexpr int kRopeLine = 26;
constexpr int kRopeRebound = 28;
constexpr int kCornerStand = 35;
constexpr int kCornerStandVariant = 39;
constexpr int kApron = 168;
constexpr int kApronMoves = 177;
constexpr int kCornerTop = 181;
constexpr int kCornerTopWithItem = 188;
}  // namespace RopeBase

constexpr float kRopesAndCornersRingFloor = 12.0f;
constexpr float kCornerTop = 24.3f;

// Squares the running wrestler up to the ropes of its apron side where it meets them, at the
// height it runs at. The placement is written here rather than through SetPlacement: it takes
// even after another placement this tick, and the height offset is dropped instead of eased.
void SnapToRopeLine(WrestlerSlot& s) {
    PoseBlock& pose = s.status->pose;
    // Cleared ahead of the lookup, so the height offset is dropped even when no point on the side
    // line is found.
    pose.placementY = 0.0f;
    const auto point = NearestOnSideLine(s.status->apronSide, s.position.x, s.position.z);
    if (!point) return;
    pose.placementSet = 1;
    // The offsets and the yaw difference need the old position and facing, so they are stored
    // before the slot is moved.
    pose.placementX = s.position.x - point->x;
    pose.placementZ = s.position.z - point->z;
    pose.placementYawA = point->facing;
    pose.yawOffsetB = point->facing - s.facing;
    s.position.x = point->x;
    s.position.z = point->z;
    s.facing = s.wantedFacing = point->facing;
    s.facingSin = std::sin(s.facing);
    s.facingCos = std::cos(s.facing);
}

}  // namespace

void RopeReboundFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    // The snap uses the place and facing the run arrived with, so it comes before the reset and
    // the new move.
    SnapToRopeLine(*s);
    slots.ResetForNewAction(slot);
    StartBaseMove(slots, slot, RopeBase::kRopeRebound);
    s->status->flags |= MoveFlag::kStartedByHandler;
}

void RopeReboundLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    if (MotionEnded(*s)) s->status->action = RopeAction::kStand;
}

void CornerStandFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    // Read before the reset, so the choice of record does not depend on what the reset does to the
    // flags.
    const bool variant = s->status->flags & MoveFlag::kVariant;
    slots.ResetForNewAction(slot);
    StartBaseMove(slots, slot, variant ? RopeBase::kCornerStandVariant : RopeBase::kCornerStand);
    PlaceInCorner(slots, slot, kRopesAndCornersRingFloor, false);
}

void ApronFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    slots.ResetForNewAction(slot);
    StartBaseMove(slots, slot, RopeBase::kApron);
    PlaceOnSideLine(slots, slot, *s);
}

void ApronLaterTicks(WrestlerSlots& slots, int slot) {
    if (!slots.Live(slot)) return;
    // Runs on each later tick, and nothing here ends the action: the apron stand lasts until
    // something else changes it.
    slots.SeparateOnApron(slot);
}

void ApronMoveFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    slots.ResetForNewAction(slot);
    // The sub-index counts from the first apron move: 0 plays 177 and 3 plays 180. The next
    // number, 181, is already the corner top stand.
    StartBaseMove(slots, slot, RopeBase::kApronMoves + s->status->subIndex);
    s->status->flags |= MoveFlag::kStartedByHandler;
}

void ApronMoveLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !MotionEnded(*s)) return;
    // An apron move ends in the apron stand rather than the normal one, because the wrestler is
    // still outside the ropes.
    s->status->action = RopeAction::kApron;
    // Any height offset left over from the move is dropped at once instead of easing out.
    s->status->pose.placementY = 0.0f;
}

void CornerTopFirstTick(WrestlerSlots& slots, int slot) {
    if (!slots.Live(slot)) return;
    slots.ResetForNewAction(slot);
    StartBaseMove(slots, slot, RopeBase::kCornerTop);
    // Placed at 24.3, which is 12.3 above the ring floor height used for the corner stand.
    PlaceInCorner(slots, slot, kCornerTop, true);
}

void CornerTopItemFirstTick(WrestlerSlots& slots, int slot) {
    if (!slots.Live(slot)) return;
    slots.ResetForNewAction(slot);
    // No placement follows, so the wrestler keeps the place it already has.
    StartBaseMove(slots, slot, RopeBase::kCornerTopWithItem);
}

void RopeLineFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    slots.ResetForNewAction(slot);
    StartBaseMove(slots, slot, RopeBase::kRopeLine);
    PlaceOnSideLine(slots, slot, *s);
}

}  // namespace bex
