/*
 * Advances an item by one tick: a resting item leaves early, others turn, move by velocity plus
 * push, and then land, rest or gain fall speed. The wall walk changes position and velocity before
 * the ground test reads them. The path hits come last because they need the displacement that
 * walls and ground really allowed.
 */
#include <algorithm>
#include <cmath>

#include "arena/items/ItemManager.h"
#include "common/Vector.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

// Owner: frame.
namespace bex {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kNoStep = 1.1920929e-7f;
constexpr int kWallSteps = 3;
constexpr float kDefaultWallStep = 3.0f;
constexpr float kWallPushOut = 1.2f;
constexpr float kWallKeep = 0.05f;
constexpr float kLandingSpin = 0.02f;
constexpr float kWearDistance = 5.0f;

// The remainder keeps the sign of its input, so negative angles get one turn added: -1 becomes
// about 5.28.
float WrapAngle(float angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0f ? angle + kTwoPi : angle;
}

}  // namespace

void ItemManager::UpdateItem(ItemInstance& item) {
    const float ground = Match().arenaCollision.GroundHeightAt(item.position.x, item.position.z);
    item.groundHeight = ground;
    // The exact comparison works because landing sets the height to this same ground value.
    if (!item.pushed && item.velocity.y <= 0.0f && item.position.y == ground) {
        item.thrown = false;
        return;
    }
    float angle = item.angle + item.spin;
    // With the spin already added above, a thrown item turns ten times as fast.
    if (item.thrown) angle += 9.0f * item.spin;
    item.SetAngle(WrapAngle(angle));

    const Vec3 start = item.position;
    const Vec3 step = item.velocity + item.push;
    // A push lasts one tick; velocity carries on.
    item.push = {};
    // The pushed flag stays until the path hits below have read it.
    if (item.KindFlags() & ItemKind::kWearsByTravel) {
        item.travelled += Length(step);
        if (item.travelled > kWearDistance && item.Wear(1)) {
            item.pushed = false;
            return;
        }
    }
    item.MoveWithWalls(step);

    const float mass = static_cast<float>(item.header->mass);
    if (item.position.y < ground) {
        item.thrown = false;
        if (LengthSq(item.velocity) > 0.5f) item.PlaySound(1);
        // Light items bounce higher: mass 20 gives a factor of -1, mass 40 gives -0.5. At mass 40
        // a fall of -0.4 rebounds at 0.2, above the limit of 0.1, so the item bounces on at half
        // its sideways speed.
        item.velocity.y = -0.25f / (mass * 0.0125f) * item.velocity.y;
        if (item.velocity.y <= mass * 0.0025f) {
            item.velocity = {};
        } else {
            item.velocity.x *= 0.5f;
            item.velocity.z *= 0.5f;
        }
        item.spin = Shell().random.Next() % 2 == 0 ? kLandingSpin : -kLandingSpin;
        item.position.y = ground;
    } else if (item.position.y == ground && item.velocity.y == 0.0f) {
        item.velocity.x = 0.0f;
        item.velocity.z = 0.0f;
    } else {
        item.velocity.y -= mass * 0.0005f;
    }

    if (item.state != ItemInstance::kHeld && item.parts[0].hasMorphFrame) item.UpdateMatrices();
    AddPathHits(item, item.position - start);
    item.pushed = false;
}

// Walks the step in at most three pieces and stops at the first wall. A step of 10 with pieces of
// 3 therefore moves only 9.
void ItemInstance::MoveWithWalls(const Vec3& step) {
    const float length = Length(step);
    if (length <= kNoStep) return;
    float stepLength = kDefaultWallStep;
    if (header->flags & ItemFlag::kSize1) stepLength = header->size1;
    // With both flags this is the mean of the two sizes; with this one alone, the mean of size 3
    // and the default.
    if (header->flags & ItemFlag::kSize3) stepLength = (stepLength + header->size3) / 2.0f;
    const Vec3 direction = step * (1.0f / length);
    ArenaCollision& arena = Match().arenaCollision;
    float remaining = length;
    for (int n = 0; n < kWallSteps; ++n) {
        position = position + direction * std::min(remaining, stepLength);
        arena.pointX = position.x;
        arena.pointY = position.y;
        arena.pointZ = position.z;
        // The item is as wide as its step: each piece tests what it swept.
        arena.radius = stepLength;
        arena.PushOutOfWalls();
        if (arena.hitFlags != 0) {
            position.x += kWallPushOut * arena.pushX;
            position.z += kWallPushOut * arena.pushZ;
            // The axis with the larger push counts as the one facing the wall: its speed is
            // reversed, the other keeps its sign, and both shrink to a twentieth.
            if (std::fabs(arena.pushZ) < std::fabs(arena.pushX)) {
                velocity.x *= -kWallKeep;
                velocity.z *= kWallKeep;
            } else {
                velocity.x *= kWallKeep;
                velocity.z *= -kWallKeep;
            }
            return;
        }
        remaining -= stepLength;
        if (remaining < 0.0f) return;
    }
}

}  // namespace bex
