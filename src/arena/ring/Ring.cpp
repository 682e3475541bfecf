#include "arena/ring/Ring.h"

namespace bex {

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
