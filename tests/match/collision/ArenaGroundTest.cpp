/*
 * Looks up the arena's ground height at points on and around the ring, ramp, stage and wings. Each
 * point goes through both GroundHeight, which works on the stored point, and GroundHeightAt, which
 * returns the height.
 */
#include <gtest/gtest.h>

#include "match/collision/ArenaCollision.h"

namespace bex::test {
namespace {

TEST(ArenaGround, HeightOfRingRampStageAndWings) {
    struct Case {
        float x, z, height;
    };
    // The ramp's heights fit (z - 100) / 8: z 200 gives 12.5 and z 260 gives 20.
    const Case cases[] = {
        {0, 0, 12},
        {35, -35, 12},  // the ring's edge is part of it
        {36, 0, 0},
        {0, 100, 0},
        {0, 180, 10},
        {0, 260, 20},  // the ramp's top end, before
                       // the stage rule
        {25, 200, 12.5f},
        {26, 200, 0},
        {0, 300, 20},
        {72, 400, 20},
        {73, 270, 20},
        {80, 270, 13},
        {-80, 270, 13},
        {-93, 280, 0},
        {80, 290, 0},
        {94, 270, 0},
        {50, 50, 0},
        {0, -200, 0},
    };
    ArenaCollision arena;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.z << ")");
        arena.pointX = c.x;
        // Far above every surface, so the result must not depend on the point's own height.
        arena.pointY = 99.0f;
        arena.pointZ = c.z;
        arena.GroundHeight();
        EXPECT_FLOAT_EQ(arena.groundHeight, c.height);
        EXPECT_FLOAT_EQ(arena.GroundHeightAt(c.x, c.z), c.height);
    }
}

}  // namespace
}  // namespace bex::test
