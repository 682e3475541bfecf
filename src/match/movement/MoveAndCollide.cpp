/*
 * Carries out one wrestler's movement for a tick. Root motion, or for the defender of a pair the
 * offset to its attacker, goes into moveDelta; the collision steps then correct that delta in
 * turn, the height is settled, and only then is the delta added to the position. Walls come last
 * among the collisions, so they also check what the items, corners and other wrestlers have
 * pushed.
 */
#include <cmath>

#include "match/MatchObjects.h"
#include "match/actions/ActionSupport.h"
#include "match/movement/MovementShape.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kGravity = 0.06f;
// A foot finds higher ground only up a step this high.
constexpr float kMaxStep = 5.0f;
// Within this of the ground a wrestler settles on it instead of falling.
constexpr float kSettleGap = 1.0f;
constexpr float kSettleShare = 0.2f;

// Looks up the ground below the point's place after the move. The query goes through the shared
// arena object and overwrites its pointX and pointZ.
float GroundAt(ArenaCollision& arena, const Vec3& point, const Vec3& delta) {
    arena.pointX = point.x + delta.x;
    arena.pointZ = point.z + delta.z;
    arena.GroundHeight();
    return arena.groundHeight;
}

void SettleOrFall(WrestlerSlot& s, bool lying) {
    ArenaCollision& arena = Match().arenaCollision;
    const float y = s.position.y;
    float ground = GroundAt(arena, s.bodyPoint, s.moveDelta);
    if (!lying) {
        // A foot can only raise the ground found under the body, never lower it. Lying wrestlers
        // use the body point alone.
        for (const Vec3* foot : {&s.leftFootPoint, &s.rightFootPoint}) {
            const float height = GroundAt(arena, *foot, s.moveDelta);
            if (height > ground && height - y <= kMaxStep) ground = height;
        }
    }
    // At y 10 over ground at 9.5 the wrestler settles to 9.9, a fifth of the gap per call. Ground
    // above y also lands here, so steps are climbed in the same gradual way.
    if (y - kSettleGap < ground) {
        s.liftSpeed = 0.0f;
        s.position.y = y + kSettleShare * (ground - y);
    } else {
        // The speed changes before the height does, so a fall starts in this very tick.
        s.liftSpeed -= kGravity * FrameDelta();
        s.position.y = y + s.liftSpeed * FrameDelta();
    }
}

}  // namespace

void WrestlerSlots::MoveAndCollide(int slot) {
    // Traced although built: the update tests read the tick's order from it.
    Trace("MoveAndCollide", slot);
    WrestlerSlot* live = Live(slot);
    if (!live) return;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;

    PoseBlock& pose = status.pose;
    if (pose.rootDrive) {
        // Turns the root motion from the wrestler's own axes to the world's; rootDeltaZ runs along
        // Forward.
        s.moveDelta.x += s.facingCos * pose.rootDeltaX - s.facingSin * pose.rootDeltaZ;
        s.moveDelta.z += s.facingCos * pose.rootDeltaZ + s.facingSin * pose.rootDeltaX;
        pose.rootX = 0.0f;
        pose.rootZ = 0.0f;
    }
    WrestlerSlot* attacker = IsPairDefender(slot) ? &slots[s.partner] : nullptr;
    if (attacker) {
        // Replaces the horizontal delta, root motion included, so that the defender lands on its
        // attacker's spot.
        s.moveDelta.x = attacker->position.x - s.position.x;
        s.moveDelta.z = attacker->position.z - s.position.z;
    }
    KeepFiniteDelta(s, slot);

    CollideItems(slot);
    if (!s.noWallCollision) CollideCornersAndApron(slot);
    if (!s.noWrestlerPush) CollideWrestlers(slot);
    if (!s.noWallCollision) CollideWalls(slot);

    // skipGround lasts one tick and is cleared below, so the corner top has to set it again each
    // time.
    if (status.flags & MoveFlag::kCornerTop) s.skipGround = 1;
    if (s.skipGround) {
        s.skipGround = 0;
    } else {
        SettleOrFall(s, IsLying(s));
    }

    s.position = s.position + s.moveDelta;
    // Built from bodyPoint, which drops the shifts CollideWalls made to probePoint.
    s.probePoint = s.bodyPoint + s.moveDelta;
    if (const WrestlerSlot* partner = Live(s.partner)) {
        s.partnerDistance =
            std::hypot(s.bodyPoint.x - partner->bodyPoint.x, s.bodyPoint.z - partner->bodyPoint.z);
    }
    if (attacker) {
        // The attacker takes over the defender's corrected place, so a wall that stops one stops
        // both.
        attacker->position.x = s.position.x;
        attacker->position.z = s.position.z;
    }
}

}  // namespace bex
