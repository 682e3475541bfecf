#include "match/collision/ArenaCollision.h"

namespace bex {

namespace {

float HeightAt(float x, float z) {
    // The ring floor.
    if (-35.0f <= x && x <= 35.0f && -35.0f <= z && z <= 35.0f) return 12.0f;
    // The aisle ramp, from 0 at z 100 up to the stage's 20 at z 260.
    if (-25.0f <= x && x <= 25.0f && 100.0f <= z && z <= 260.0f) return (z - 100.0f) * 0.125f;
    if (z >= 260.0f) {
        if (-73.0f < x && x < 73.0f) return 20.0f;
        if (x < -93.0f || x > 93.0f || z > 280.0f) return 0.0f;
        // The wings slope from the stage's 20 at |x| 73 down to the floor at |x| 93.
        return x < 0.0f ? 93.0f + x : 93.0f - x;
    }
    return 0.0f;
}

}  // namespace

void ArenaCollision::GroundHeight() {
    groundHeight = HeightAt(pointX, pointZ);
}

float ArenaCollision::GroundHeightAt(float x, float z) {
    groundHeight = HeightAt(x, z);
    return groundHeight;
}

}  // namespace bex
