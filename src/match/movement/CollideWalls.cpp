/*
 * Sweeps a wrestler's circle along its move delta and corrects the delta wherever the arena
 * reports a wall. A pass samples points from the start to the end of the move and stops at the
 * first hit; the next pass then sweeps the corrected path. It ends with the first pass that hits
 * nothing, or after kMaxPasses.
 */
#include <cmath>

#include "match/MatchObjects.h"
#include "match/movement/MovementShape.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int kMaxPasses = 100;
// A delta longer than the arena is tested at no more points than one across it would be.
constexpr float kMaxSteps = 128.0f;
constexpr float kStep = 3.0f;
constexpr float kLyingStep = 4.5f;
constexpr uint32_t kCollideWallsTouchedWall = 0x10;

}  // namespace

bool WrestlerSlots::CollideWalls(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live) return true;
    WrestlerSlot& s = *live;
    if (!KeepFiniteDelta(s, slot)) return true;
    ArenaCollision& arena = Match().arenaCollision;
    const float step = (IsLying(s) ? kLyingStep : kStep) * s.modelScale;
    const float lowest = LowestPoint(slot);
    const float radius = WrestlerRadius(s);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // A copy, because the pushes below change moveDelta while this pass still samples the old
        // path.
        const Vec3 d = s.moveDelta;
        // A step of 0 or below (scale 0) tests the two ends only.
        int m = 0;
        if (step > 0.0f) {
            const float steps = std::floor(std::hypot(d.x, d.z) / step);
            // With scale 1 a standing wrestler moving 10 units gets floor(10 / 3) = 3, so k runs
            // from 0 to 4 and the samples lie 2.5 apart.
            m = static_cast<int>(steps < kMaxSteps ? steps : kMaxSteps);
        }
        bool pushed = false;
        for (int k = 0; k <= m + 1 && !pushed; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(m + 1);
            arena.pointX = s.probePoint.x + t * d.x;
            arena.pointY = lowest + t * d.y;
            arena.pointZ = s.probePoint.z + t * d.z;
            arena.radius = radius;
            arena.PushOutOfWalls();
            if (arena.hitFlags == 0) continue;
            // The start point moves along with the delta; MoveAndCollide sets probePoint anew from
            // bodyPoint afterwards.
            s.probePoint.x += arena.pushX;
            s.probePoint.z += arena.pushZ;
            s.moveDelta.x += arena.pushX;
            s.moveDelta.z += arena.pushZ;
            s.status->flags2 |= kCollideWallsTouchedWall;
            pushed = true;
        }
        if (!pushed) break;
    }
    return true;
}

}  // namespace bex
