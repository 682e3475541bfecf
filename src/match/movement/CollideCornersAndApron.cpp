#include <algorithm>
#include <array>

#include "match/MatchObjects.h"
#include "match/movement/MovementShape.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

// The four corner posts, in corner-byte order.
constexpr std::array<Vec2, 4> kCornerPoints = {Vec2{-31.0f, 31.0f}, Vec2{31.0f, 31.0f},
                                               Vec2{31.0f, -31.0f}, Vec2{-31.0f, -31.0f}};
// How far from the post a wrestler keeps, beyond its radius.
constexpr float kCornerClearance = 6.0f;
constexpr float kLyingShare = 0.25f;

// The apron strip runs between the ropes and the barrier, for bodies at ring height.
constexpr float kApronLow = 11.0f;
constexpr float kApronHigh = 24.3f;
constexpr float kRopes = 31.0f;
constexpr float kApronOuter = 40.0f;
constexpr float kApronNudge = 0.1f;

// The nudge along one axis that keeps a point on the apron strip moving outward.
float ApronNudge(float along, float across) {
    if (!(across > -kApronOuter && across < kApronOuter)) return 0.0f;
    if (along > -kApronOuter && along < -kRopes) return -kApronNudge;
    if (along > kRopes && along < kApronOuter) return kApronNudge;
    return 0.0f;
}

}  // namespace

bool WrestlerSlots::CollideCornersAndApron(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live) return true;
    WrestlerSlot& s = *live;
    const MatchRules& rules = Match().rules;
    const float radius = WrestlerRadius(s);
    const bool lying = IsLying(s);
    for (size_t k = 0; k < kCornerPoints.size(); ++k) {
        if (!rules.IsCornerTaken(static_cast<int>(k))) continue;
        const Vec2 at = {s.probePoint.x + s.moveDelta.x, s.probePoint.z + s.moveDelta.z};
        const Vec2 toCorner = kCornerPoints[k] - at;
        const float p = Length(toCorner) - (radius + kCornerClearance);
        if (!(p < 0.0f)) continue;
        const Vec2 n = DirectionOr(toCorner, Forward(s));
        float move = std::max(p, -1.0f);
        if (lying) move *= kLyingShare;
        s.moveDelta.x += n.x * move;
        s.moveDelta.z += n.y * move;
    }

    if (s.position.y >= kApronLow && s.position.y <= kApronHigh) {
        const float x = s.probePoint.x + s.moveDelta.x;
        const float z = s.probePoint.z + s.moveDelta.z;
        s.moveDelta.x += ApronNudge(x, z);
        s.moveDelta.z += ApronNudge(z, x);
    }
    return true;
}

}  // namespace bex
