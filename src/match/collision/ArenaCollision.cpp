#include "match/collision/ArenaCollision.h"

#include <algorithm>
#include <span>

#include "common/Vector.h"
#include "engine/EngineObjects.h"
#include "match/collision/ArenaWalls.h"

namespace bex {

namespace {

using namespace arena_walls;

// A circle centred exactly on a wall has no direction away from it: it goes along the wall's
// left normal (-(z2 - z1), x2 - x1). A wall of no length pushes toward +x.
Vec2 AwayFromWall(Vec2 away, const WallSegment& wall) {
    if (LengthSq(away) > 0.0f) return Normalize(away);
    const Vec2 normal = Normalize(Vec2{-(wall.z2 - wall.z1), wall.x2 - wall.x1});
    return LengthSq(normal) > 0.0f ? normal : Vec2{1.0f, 0.0f};
}

void TestEach(ArenaCollision& arena, std::span<const WallSegment> walls) {
    for (const WallSegment& wall : walls)
        arena.TestWall(wall);
}

}  // namespace

void ArenaCollision::PushOutOfWalls() {
    hitFlags = 0;
    pushX = 0.0f;
    pushZ = 0.0f;
    TestEach(*this, kArenaBounds);
    if (pointZ < 100.0f) {
        if (pointY <= kRopeLimit) TestEach(*this, kRopes);
        const RingQuadrant& quadrant = kRingQuadrants[(pointX >= 0.0f) * 2 + (pointZ >= 0.0f)];
        if (pointY < quadrant.skirtLimit) TestEach(*this, quadrant.skirt);
        TestEach(*this, quadrant.barriers);
        return;
    }
    TestEach(*this, kAisleAndHall);
    if (pointY < kStageLimit) {
        TestEach(*this, kStageFront);
        TestEach(*this, kStageBackSides);
        if (pointY < (pointZ - 100.0f) * 0.125f) TestEach(*this, kRampSides);
        if (pointX < 0.0f) {
            TestEach(*this, kLeftWingWall);
            if (pointY < pointX + 93.0f) TestEach(*this, kLeftWingEdges);
        } else {
            TestEach(*this, kRightWingWall);
            if (pointY < 93.0f - pointX) TestEach(*this, kRightWingEdges);
        }
    }
    // Below the stage limit the back sides were tested above too, and push twice.
    TestEach(*this, kBackRecessFront);
    TestEach(*this, kStageBackSides);
    TestEach(*this, kBackRecessRear);
}

bool ArenaCollision::TestWall(const WallSegment& wall) {
    // Most walls are far from the circle: a box test settles them before the exact contact.
    if (pointX + radius < std::min(wall.x1, wall.x2) ||
        pointX - radius > std::max(wall.x1, wall.x2) ||
        pointZ + radius < std::min(wall.z1, wall.z2) ||
        pointZ - radius > std::max(wall.z1, wall.z2))
        return false;
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {pointX, pointZ, 0.0f};
    toolbox.valueA = radius;
    toolbox.b = {wall.x1, wall.z1, 0.0f};
    toolbox.valueB = wall.x2;
    toolbox.extraB = wall.z2;
    if (!toolbox.CircleSegmentContact()) return false;
    const Vec2 away = AwayFromWall(Vec2{pointX - toolbox.result1, pointZ - toolbox.result2}, wall);
    hitFlags = static_cast<uint16_t>(hitFlags | wall.flags);
    pushX += toolbox.result4 * away.x;
    pushZ += toolbox.result4 * away.y;
    return true;
}

bool ArenaCollision::TestPost(const WallPost& post) {
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {pointX, pointZ, 0.0f};
    toolbox.valueA = radius;
    toolbox.b = {post.x, post.z, 0.0f};
    toolbox.valueB = 0.0f;
    if (!toolbox.CirclesOverlap()) return false;
    // A circle centred on the post goes toward +x.
    const Vec2 offset{pointX - post.x, pointZ - post.z};
    const Vec2 away = LengthSq(offset) > 0.0f ? Normalize(offset) : Vec2{1.0f, 0.0f};
    hitFlags = static_cast<uint16_t>(hitFlags | post.flags);
    pushX += 1.5f * toolbox.overlapDepth * away.x;
    pushZ += 1.5f * toolbox.overlapDepth * away.y;
    return true;
}

}  // namespace bex
