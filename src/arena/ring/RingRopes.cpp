#include "arena/ring/Ring.h"

namespace bex {

// Not built yet: the ropes only keep the scene's overrides.
void Ring::UpdateRope(int /*rope*/) {}

void Ring::PushRopes(float /*x*/, float /*y*/, float /*z*/, float /*radius*/) {}

void Ring::Bounce(float /*strength*/) {}

void Ring::ShakeRopes(float /*strength*/) {}

void Ring::SetRopeOverride(int point, const Vec3& offset) {
    if (point < 0 || point >= kRopePoints) return;
    ropeOverrides[static_cast<size_t>(point)] = offset;
    ropeOverridden[static_cast<size_t>(point)] = 1;
}

void Ring::ResetRopes() {
    ropeOverrides = {};
    ropeOverridden = {};
}

}  // namespace bex
