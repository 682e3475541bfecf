#include "match/collision/ArenaCollision.h"

#include <cmath>

namespace bex {

// Seam: until the arena's shape is built the ground is the ring floor inside the apron edge
// and the hall floor elsewhere, and no wall holds anyone.
void ArenaCollision::GroundHeight() {
    groundHeight = std::fabs(pointX) <= 35.0f && std::fabs(pointZ) <= 35.0f ? 12.0f : 0.0f;
}

float ArenaCollision::GroundHeightAt(float x, float z) {
    const float keepX = pointX, keepZ = pointZ;
    pointX = x;
    pointZ = z;
    GroundHeight();
    pointX = keepX;
    pointZ = keepZ;
    return groundHeight;
}

void ArenaCollision::PushOutOfWalls() {
    hitFlags = 0;
    pushX = 0.0f;
    pushZ = 0.0f;
}

bool ArenaCollision::TestWall(const WallSegment&) {
    return false;
}

bool ArenaCollision::TestPost(const WallPost&) {
    return false;
}

}  // namespace bex
