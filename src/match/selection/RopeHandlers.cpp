/*
 * Picks the rope motion for a wrestler at the ring's edge and stores the side it belongs to. Each
 * handler finds a side by position or zone and by facing, steering or pad direction, looks up a
 * record where it needs one, and only then writes the status. Sides are tried from 0 to 3 and the
 * first that fits is used, which matters near a corner where two can be in reach. The rebound
 * differs in that it needs no record and sets its action directly.
 */
#include <array>
#include <cmath>

#include "engine/EngineObjects.h"
#include "match/selection/EdgeGeometry.h"
#include "match/selection/EdgeHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"

// The commands a wrestler gives at the ropes: springs and dives over them, rebounds off them.

namespace bex {

using namespace edge;

namespace {

namespace RopeAction {
constexpr int32_t kSentRun = 8;
constexpr int32_t kRopeRebound = 10;
constexpr int32_t kRopeMove = 248;
}  // namespace RopeAction

namespace RopeRecord {
// Second table.
constexpr int kDive = 34;
// First table, by the quarter of the quadrant angle.
constexpr std::array<int, 4> kSpring{156, 158, 159, 157};
constexpr int kRunningRopeMove = 162;
constexpr int kOutsideRopeMove = 167;
constexpr int kSentBounce = 28;
}  // namespace RopeRecord

constexpr uint16_t kRopeHandlersOutside = 0x2;
constexpr uint32_t kRopeHandlersStateActive = 0x800;
constexpr uint32_t kDiveButton = 0x20;
constexpr uint32_t kAtTheRing = MoveFlag::kOnApron | MoveFlag::kRopeLine;
constexpr float kRopeDepth = 23.5f;
constexpr float kRopeReach = 31.0f;
constexpr float kReboundReach = 27.5f;

// The side whose ropes the wrestler has reached facing them; -1 for none.
int RopeFaced(const WrestlerSlot& s) {
    for (int side = 0; side < 4; ++side) {
        if (NearRopes(s.position, side, kRopeDepth, kRopeReach) && PointsAt(s.facing, side))
            return side;
    }
    return -1;
}

bool PartnerOutside(const WrestlerSlots& slots, int slot) {
    // This must come first, since the next line follows the partner's slot without testing it.
    if (!HasPartner(slots, slot)) return false;
    const WrestlerStatus& partner = *slots.Live(slots.Live(slot)->partner)->status;
    // A partner on the apron or the rope line counts as outside even if its zone does not say so.
    return (partner.zone & kRopeHandlersOutside) || (partner.flags & kAtTheRing);
}

// The rope bounce's record by how much fight is left, with the game's draws in their order.
int BounceRecord(float escape) {
    GameRandom& random = Shell().random;
    if (escape > 7500.0f) {
        // A second draw is made only when the first misses. With even draws, 32 and 31 each come
        // up one time in 16 and 29 the other 14.
        if (random.Next() % 16 == 0) return 32;
        return random.Next() % 15 == 0 ? 31 : 29;
    }
    if (escape > 5000.0f) {
        if (random.Next() % 32 == 0) return 32;
        return random.Next() % 2 == 0 ? 29 : 31;
    }
    // A draw of 6 leaves remainder 2 and gives record 30.
    if (escape > 3000.0f) return 28 + random.Next() % 4;
    if (escape > 1500.0f) return 30 + random.Next() % 2;
    // At 1500 or less the record is fixed and no draw is used.
    return 30;
}

}  // namespace

bool TryDiveToOutside(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !Running(*s->status) || s->heldItem || !(record.held[0] & kDiveButton)) return false;
    if (!PartnerOutside(slots, slot)) return false;
    const int side = RopeFaced(*s);
    // Facing the ropes is not enough; the pad must also push toward that same side.
    if (side < 0 || record.direction != kTowardSide[side]) return false;
    const DescB* dive = SecondTableRecord(*s, RopeRecord::kDive);
    if (!dive) return false;
    WrestlerStatus& status = *s->status;
    status.apronSide = static_cast<int8_t>(side);
    Start(status, RopeAction::kRopeMove, dive);
    // The serial is taken only when the dive is certain, so refused attempts use none up.
    status.pose.attackSerial = Engine().models.NextAttackSerial();
    slots.DropItems(slot, 0.0f);
    return true;
}

bool TryRopeSpring(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !(record.held[0] & kButton1) || record.direction == kNeutral) return false;
    WrestlerStatus& status = *s->status;
    for (int side = 0; side < 4; ++side) {
        // Zone and pad must agree on one side. With two rope bits set, the direction decides
        // between them.
        if (!(status.zone & RopeBit(side)) || record.direction != kTowardSide[side]) continue;
        // The angle to the side picks one of four springs; quarter 2 gives record 159.
        const int quarter = Quarter(QuadrantAngle(*s, side));
        const DescB* spring =
            FirstTableRecord(*s, RopeRecord::kSpring[static_cast<size_t>(quarter)]);
        // A missing record ends the search instead of trying another side.
        if (!spring) return false;
        status.apronSide = static_cast<int8_t>(side);
        Start(status, RopeAction::kRopeMove, spring);
        slots.DropItems(slot, 0.0f);
        return true;
    }
    return false;
}

bool TryRunningRopeMove(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !Running(*s->status) || !(record.held[0] & kButton1) || record.direction == kNeutral)
        return false;
    WrestlerStatus& status = *s->status;
    for (int side = 0; side < 4; ++side) {
        // The side comes from where the run is steering. The pad direction only has to be
        // something other than neutral, so it need not point at the ropes.
        if (!(status.zone & RopeBit(side)) || !PointsAt(status.steering, side)) continue;
        const DescB* move = FirstTableRecord(*s, RopeRecord::kRunningRopeMove);
        if (!move) return false;
        status.apronSide = static_cast<int8_t>(side);
        Start(status, RopeAction::kRopeMove, move);
        return true;
    }
    return false;
}

bool TryRopeBounce(WrestlerSlots& slots, int slot, PadRecord&) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || s->heldItem) return false;
    // The ropes are tested before any record is chosen, so a wrestler away from them costs the
    // generator no draw.
    const int side = RopeFaced(*s);
    if (side < 0) return false;
    WrestlerStatus& status = *s->status;
    // A wrestler whose last action was the sent run always asks for record 28, without a draw;
    // otherwise Escape decides.
    const int n = status.lastAction == RopeAction::kSentRun ? RopeRecord::kSentBounce
                                                            : BounceRecord(status.Escape);
    const DescB* bounce = FirstTableRecord(*s, n);
    if (!bounce) return false;
    status.apronSide = static_cast<int8_t>(side);
    Start(status, RopeAction::kRopeMove, bounce);
    return true;
}

bool TryRunningRebound(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    // Holding button 1 declines the rebound, and that same button is what the running rope move
    // asks for.
    if (!s || !Running(*s->status) || s->heldItem || (record.held[0] & kButton1)) return false;
    for (int side = 0; side < 4; ++side) {
        // The reach is 27.5 here, shorter than the 31 used for dives and bounces.
        if (!NearRopes(s->position, side, kRopeDepth, kReboundReach) ||
            record.direction != kTowardSide[side])
            continue;
        WrestlerStatus& status = *s->status;
        status.apronSide = static_cast<int8_t>(side);
        status.action = RopeAction::kRopeRebound;
        status.reboundByte = 1;
        return true;
    }
    return false;
}

bool TryOutsideRopeMove(WrestlerSlots& slots, int slot, PadRecord&) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return false;
    WrestlerStatus& status = *s->status;
    // The wrestler must be outside and active; the pad is not read at all.
    if (!(status.zone & kRopeHandlersOutside) || !(status.flags2 & kRopeHandlersStateActive))
        return false;
    for (int side = 0; side < 4; ++side) {
        if (!(status.zone & RopeBit(side)) ||
            std::fabs(AlongSide(s->position, side)) > kRopeReach || !PointsAt(s->facing, side, 2))
            continue;
        const DescB* move = FirstTableRecord(*s, RopeRecord::kOutsideRopeMove);
        if (!move) return false;
        // The rope move stands on its side's line.
        status.apronSide = static_cast<int8_t>(side);
        Start(status, RopeAction::kRopeMove, move);
        return true;
    }
    return false;
}

}  // namespace bex
