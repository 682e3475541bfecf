/*
 * Pushes one wrestler away from the others it overlaps by changing its move delta alone; the other
 * wrestler's record is only read. Distances are taken between the probe points, without the
 * pending delta, so corrections made in this loop don't affect later tests.
 */
#include "match/movement/MovementShape.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

// Another wrestler's body counts this far out per unit of its scale.
constexpr float kOtherRadius = 3.0f;
constexpr float kCollideWrestlersLyingShare = 0.25f;
constexpr float kPushShare = 0.4f;

}  // namespace

bool WrestlerSlots::CollideWrestlers(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live) return true;
    WrestlerSlot& s = *live;
    const float radius = WrestlerRadius(s);
    const bool lying = IsLying(s);
    for (int other = 0; other < kSlots; ++other) {
        const WrestlerSlot& o = slots[other];
        if (other == slot || !o.InUse() || o.waitingOutside) continue;
        const Vec3 between = o.probePoint - s.probePoint;
        const float d = Length(between) - (kOtherRadius * o.modelScale + radius);
        if (!(d < 0.0f)) continue;
        const Vec2 n = DirectionOr({between.x, between.z}, Forward(s));
        // The share is negative and n points at the other wrestler, so this pushes away: an
        // overlap of -1 softens to -0.75 and gives -0.3.
        float share = SoftenOverlap(d) * kPushShare;
        if (lying) share *= kCollideWrestlersLyingShare;
        s.moveDelta.x += n.x * share;
        s.moveDelta.z += n.y * share;
    }
    return true;
}

}  // namespace bex
