/*
 * Holds the small shape and direction rules the movement steps share, so that they agree on a
 * wrestler's size, facing and push strength. Apart from KeepFiniteDelta, which may clear the move
 * delta, the functions only compute.
 */
#include "match/movement/MovementShape.h"

#include <cmath>

#include "common/DebugText.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex {

namespace {

constexpr uint32_t kLyingType = 4;
constexpr float kRadius = 2.5f;

}  // namespace

bool IsLying(const WrestlerSlot& s) {
    // Without a status the wrestler counts as not lying.
    return s.status && (s.status->flags & MoveFlag::kTypeMask) == kLyingType;
}

float WrestlerRadius(const WrestlerSlot& s) {
    const float radius = kRadius * s.modelScale;
    return IsLying(s) ? 2.0f * radius : radius;
}

Vec2 Forward(const WrestlerSlot& s) {
    return {-s.facingSin, s.facingCos};
}

float SoftenOverlap(float overlap) {
    // Overlaps are negative here: -2.5 becomes -1.5, while -0.5 stays as it is, so the two parts
    // meet without a jump.
    return overlap < -0.5f ? (overlap + 0.5f) * 0.5f - 0.5f : overlap;
}

Vec2 DirectionOr(Vec2 v, Vec2 fallback) {
    const float length = Length(v);
    return length > 0.0f && std::isfinite(length) ? v * (1.0f / length) : fallback;
}

bool KeepFiniteDelta(WrestlerSlot& s, int slot) {
    const Vec3& d = s.moveDelta;
    if (std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z)) return true;
    DebugLine("MoveAndCollide: slot %d move delta (%g, %g, %g) is not finite; dropped this tick",
              slot, static_cast<double>(d.x), static_cast<double>(d.y), static_cast<double>(d.z));
    // Clears all three components, even if only one was bad.
    s.moveDelta = {};
    return false;
}

}  // namespace bex
