/*
 * Turns pad commands into the next action of a wrestler who stands outside at the ropes or on the
 * apron. Each handler fetches the live slot, tests state, place and push, and writes to the status
 * only when nothing can refuse any more, so a false answer leaves the wrestler as he was. The
 * apron side ties them together: the climb and the running move set it, the side change shifts it,
 * and the rest read their directions against it. TryApronWalk takes any push, so the narrower
 * apron commands get their chance only when tried before it.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "match/MatchObjects.h"
#include "match/selection/EdgeGeometry.h"
#include "match/selection/EdgeHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

// The commands of a wrestler outside the ring at its ropes and of one on the apron.

namespace bex {

using namespace edge;

namespace {

namespace Action {
constexpr int32_t kApron = 48;
// The side change sets this action, which OnApron does not accept, so the handlers that test
// OnApron refuse until the action changes again.
constexpr int32_t kApronMove = 49;
constexpr int32_t kApronWalk = 50;
constexpr int32_t kApronRun = 51;
constexpr int32_t kRopeMove = 248;
constexpr int32_t kApronCornerClimb = 249;
}  // namespace Action

namespace Record {
constexpr int kClimbFacingRing = 163;
constexpr int kClimbFacingAway = 164;
constexpr int kRunningApronMove = 166;
constexpr int kEntry = 169;
constexpr int kSpringboard = 170;
constexpr int kCornerClimbClockwise = 171;
constexpr int kCornerClimbOtherWay = 172;
}  // namespace Record

constexpr uint16_t kOutside = 0x2;
constexpr uint32_t kStateActive = 0x800;
constexpr uint32_t kStateInPlay = 0x1000;
constexpr uint32_t kNoDirection = 0x01;
constexpr uint32_t kDirectionBits = 0x1E;
constexpr float kSideEnd = 24.0f;
// Press-history entries that count for a double tap.
constexpr int kTapFirst = 2;
constexpr int kTapLast = 12;

// Sub-index 0 walks clockwise seen from above.
constexpr int8_t kClockwise = 0;
constexpr int8_t kOtherWay = 1;

// The side test matters as much as the action: callers index kTowardRing and kTowardSide with the
// side byte straight after this.
bool OnApron(const WrestlerStatus& status) {
    const int32_t a = status.action;
    return (a == Action::kApron || a == Action::kApronWalk || a == Action::kApronRun) &&
           IsSideOrCorner(status.apronSide);
}

// The way along the side the push gives; a push straight at or away from the ring keeps the way
// the wrestler last walked.
int8_t WayAlong(const WrestlerStatus& status, int direction) {
    // On side 1 a push 2 steps toward -z, which PushAlongSide turns into 1, clockwise.
    const int push = PushAlongSide(direction, status.apronSide);
    if (push > 0) return kClockwise;
    if (push < 0) return kOtherWay;
    return status.subIndex == kClockwise ? kClockwise : kOtherWay;
}

// At the end of the side and pushing past it: 1 at the clockwise end, -1 at the other, else 0.
int AtSideEnd(const WrestlerSlot& s, int direction) {
    const int side = s.status->apronSide;
    const float along = AlongSide(s.position, side);
    const int push = PushAlongSide(direction, side);
    // On side 2 at x = -25 the coordinate along is 25, past 24, so push 4 (toward -x) answers 1.
    // Exactly 24 is not yet the end.
    if (along > kSideEnd && push > 0) return 1;
    if (along < -kSideEnd && push < 0) return -1;
    return 0;
}

bool DoubleTap(const PadRecord& record) {
    // Entry 1 must show no direction, so a push held without a break never counts; then a
    // direction bit held now must also have been pressed in one of the earlier entries.
    if (!(record.held[1] & kNoDirection)) return false;
    for (int k = kTapFirst; k <= kTapLast; ++k) {
        if (record.pressed[static_cast<size_t>(k)] & record.held[0] & kDirectionBits) return true;
    }
    return false;
}

bool ButtonAndDirection(const PadRecord& record) {
    return (record.held[0] & kButton1) && record.direction != kNeutral;
}

// An apron wrestler's rope move from his own side; false when his set lacks the record.
bool StartOnApron(WrestlerSlot& s, int n) {
    const DescB* move = FirstTableRecord(s, n);
    if (!move) return false;
    Start(*s.status, Action::kRopeMove, move);
    return true;
}

}  // namespace

bool TryApronClimb(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !ButtonAndDirection(record)) return false;
    WrestlerStatus& status = *s->status;
    if (!(status.zone & kOutside) || !(status.flags2 & kStateInPlay)) return false;
    for (int side = 0; side < 4; ++side) {
        // kTowardRing names a different push for each side, so where two rope bits are set the
        // push picks the side: 2 at side 0, 4 at side 1.
        if (!(status.zone & RopeBit(side)) || record.direction != kTowardRing[side]) continue;
        const float angle = QuadrantAngle(*s, side);
        // The angle is 0 when facing outward across the side and pi when facing the ring, so the
        // half turn around pi counts as facing the ring.
        const bool facingRing = angle >= kPi / 2.0f && angle < 3.0f * kPi / 2.0f;
        const DescB* climb =
            FirstTableRecord(*s, facingRing ? Record::kClimbFacingRing : Record::kClimbFacingAway);
        if (!climb) return false;
        status.apronSide = static_cast<int8_t>(side);
        Start(status, Action::kRopeMove, climb);
        slots.DropItems(slot, 0.0f);
        return true;
    }
    return false;
}

bool TryRunningApronMove(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !ButtonAndDirection(record)) return false;
    WrestlerStatus& status = *s->status;
    if (!(status.zone & kOutside) || !Running(status) || !(status.flags2 & kStateActive))
        return false;
    // The push itself is not compared with the side here; steering alone decides, and must lie
    // within pi / 4 of straight toward the ring.
    for (int side = 0; side < 4; ++side) {
        // From outside, running at a side's ropes is running toward the ring.
        if (!(status.zone & RopeBit(side)) || !PointsAt(status.steering, side, 2)) continue;
        const DescB* move = FirstTableRecord(*s, Record::kRunningApronMove);
        if (!move) return false;
        status.apronSide = static_cast<int8_t>(side);
        Start(status, Action::kRopeMove, move);
        return true;
    }
    return false;
}

bool TryApronEntry(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !OnApron(*s->status) || !ButtonAndDirection(record)) return false;
    const WrestlerStatus& status = *s->status;
    if (!(status.flags2 & kStateActive) ||
        record.direction != kTowardRing[static_cast<size_t>(status.apronSide)])
        return false;
    return StartOnApron(*s, Record::kEntry);
}

bool TryApronSpringboard(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !OnApron(*s->status) || !ButtonAndDirection(record)) return false;
    // The outward push, 8 on side 0, where the entry wants 2, so the two commands never compete.
    if (record.direction != kTowardSide[static_cast<size_t>(s->status->apronSide)]) return false;
    return StartOnApron(*s, Record::kSpringboard);
}

bool TryApronCornerClimb(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !OnApron(*s->status) || !ButtonAndDirection(record)) return false;
    WrestlerStatus& status = *s->status;
    const int end = AtSideEnd(*s, record.direction);
    if (end == 0) return false;
    // The clockwise end of a side is the next corner round.
    const int corner = end > 0 ? (status.apronSide + 1) % 4 : status.apronSide;
    // From side 3 the clockwise end is corner 0, since 3 + 1 wraps, and the other end is corner 3.
    if (Match().rules.IsCornerTaken(corner)) return false;
    const DescB* climb = FirstTableRecord(
        *s, end > 0 ? Record::kCornerClimbClockwise : Record::kCornerClimbOtherWay);
    if (!climb) return false;
    // TryCornerDescent reads its corner from this byte.
    status.corner = static_cast<int8_t>(corner);
    Start(status, Action::kApronCornerClimb, climb);
    return true;
}

bool TryApronSideChange(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || record.direction == kNeutral) return false;
    WrestlerStatus& status = *s->status;
    if (status.action != Action::kApronRun || !IsSideOrCorner(status.apronSide)) return false;
    const int end = AtSideEnd(*s, record.direction);
    if (end == 0) return false;
    // Adding 3 steps back by one without going negative: side 0 becomes 3.
    const int next = (status.apronSide + (end > 0 ? 1 : 3)) % 4;
    if (Match().rules.IsRopeSideTaken(next)) return false;
    status.apronSide = static_cast<int8_t>(next);
    status.subIndex = end > 0 ? kClockwise : kOtherWay;
    // Only the action changes; the move record stays, unlike with Start.
    status.action = Action::kApronMove;
    return true;
}

bool TryApronRun(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !OnApron(*s->status) || record.direction == kNeutral) return false;
    WrestlerStatus& status = *s->status;
    // A runner keeps running on any push; starting from a stand or a walk needs the double tap.
    if (status.action != Action::kApronRun && !DoubleTap(record)) return false;
    status.subIndex = WayAlong(status, record.direction);
    status.action = Action::kApronRun;
    return true;
}

bool TryApronWalk(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !OnApron(*s->status) || record.direction == kNeutral) return false;
    WrestlerStatus& status = *s->status;
    status.subIndex = WayAlong(status, record.direction);
    // A running wrestler passes OnApron too, so this slows him to a walk unless TryApronRun took
    // the push before.
    status.action = Action::kApronWalk;
    return true;
}

}  // namespace bex
