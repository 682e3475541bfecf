/*
 * Checks how a circle around a point is pushed out of the arena's walls and posts. PushOutOfWalls
 * clears the old result, picks the walls that apply at the point and height, and collects hit
 * flags and a push in x and z. TestWall and TestPost are also called directly for the contacts
 * where the centre lies on the wall or post.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameContext.h"
#include "match/collision/ArenaCollision.h"
#include "platform/null/NullPlatform.h"

namespace bex::test {
namespace {

// The walls are tested through the game's shared geometry toolbox.
struct ArenaFixture {
    // Declared in this order because the game is built from the platform's services, and arena
    // refers into the game through Match().
    NullPlatform platform;
    GameContext game{platform.Services()};
    ArenaCollision& arena = Match().arenaCollision;

    void Place(float x, float y, float z, float radius) {
        arena.pointX = x;
        arena.pointY = y;
        arena.pointZ = z;
        arena.radius = radius;
    }
};

TEST(ArenaWalls, PushOutOfTheWallsThatApplyAtThePointAndHeight) {
    struct Case {
        const char* what;
        float x, y, z, radius;
        uint16_t flags;
        float pushX, pushZ;
    };
    // The push is the radius minus the distance to the wall. In the first case the rope at x 31 is
    // 1 away from x 30, so a radius of 2 gives a push of 1 toward -x. On the aisle, walls on both
    // sides push by 1 and cancel out, which leaves the flags set with no push.
    const Case cases[] = {
        {"rope at its height limit", 30, 25.1f, 0, 2, 0x3, -1, 0},
        {"over the ropes", 30, 30, 0, 2, 0, 0, 0},
        {"+x +z skirt below its lower limit", 33, 10.5f, 33, 1.5f, 0x3, -0.5f, -0.5f},
        {"+x +z skirt passed at 11.5", 33, 11.5f, 33, 1.5f, 0, 0, 0},
        {"-x +z skirt at 11.5", -33, 11.5f, 33, 1.5f, 0x3, 0.5f, -0.5f},
        {"+x -z skirt at 11.5", 33, 11.5f, -33, 1.5f, 0x3, -0.5f, 0.5f},
        {"arena bound", 159, 0, 0, 2, 0x3, -1, 0},
        {"clear of every wall", 100, 0, -50, 2, 0, 0, 0},
        // Round the ring only the quadrant's aisle wall is tested; on the aisle both are.
        {"ring side of z 100", 0, 0, 99.5f, 41, 0x3, -1, 0},
        {"aisle at z 100", 0, 0, 100, 41, 0x3, 0, 0},
        {"ramp side below the ramp", 27, 5, 200, 3, 0x3, 1, 0},
        {"ramp side above the ramp", 27, 13, 200, 3, 0, 0, 0},
        {"wing edge below the wing", 80, 5, 282, 3, 0x3, 0, 1},
        {"wing edge above the wing", 80, 14, 282, 3, 0, 0, 0},
        {"stage back side below 19 pushes twice", -100, 0, 302, 3, 0x3, 0, 2},
        {"stage back side at 19 pushes once", -100, 19, 302, 3, 0x3, 0, 1},
    };
    ArenaFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.Place(c.x, c.y, c.z, c.radius);
        // The result of an earlier test is not carried over.
        f.arena.hitFlags = 0x8;
        f.arena.pushX = 50.0f;
        f.arena.pushZ = 50.0f;
        f.arena.PushOutOfWalls();
        EXPECT_EQ(f.arena.hitFlags, c.flags);
        EXPECT_FLOAT_EQ(f.arena.pushX, c.pushX);
        EXPECT_FLOAT_EQ(f.arena.pushZ, c.pushZ);
    }
}

TEST(ArenaWalls, CentreOnTheWallIsPushedAlongTheWallsLeftNormal) {
    struct Case {
        WallSegment wall;
        float x, z, pushX, pushZ;
    };
    // With the distance at 0 the push is the full radius, and the order of the end points decides
    // the side: a wall running toward +z pushes to -x, one running toward +x pushes to +z.
    const Case cases[] = {
        {{31, -31, 31, 31, 0x3}, 31, 0, -2, 0},
        {{31, -31, 31, 31, 0x3}, 31, 31, -2, 0},  // on an end point
        {{-31, 31, 31, 31, 0x3}, 0, 31, 0, 2},
    };
    ArenaFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.z << ")");
        f.Place(c.x, 0, c.z, 2);
        // Cleared by hand, because TestWall is called without PushOutOfWalls.
        f.arena.hitFlags = 0;
        f.arena.pushX = 0.0f;
        f.arena.pushZ = 0.0f;
        EXPECT_TRUE(f.arena.TestWall(c.wall));
        EXPECT_EQ(f.arena.hitFlags, 0x3);
        EXPECT_FLOAT_EQ(f.arena.pushX, c.pushX);
        EXPECT_FLOAT_EQ(f.arena.pushZ, c.pushZ);
    }
}

TEST(ArenaWalls, PostPushesOneAndAHalfTimesTheOverlap) {
    struct Case {
        float x, z;
        bool touched;
        float pushX, pushZ;
    };
    // At x 11 the centre is 1 from the post, the overlap is 2 - 1 = 1 and the push 1.5. A centre
    // on the post has no direction of its own, so the full overlap of 2 gives 3 along +x. Just
    // touching counts as a hit with no push.
    const Case cases[] = {
        {11, 2, true, 1.5f, 0}, {14, 2, false, 0, 0}, {12, 2, true, 0, 0},  // touching: no depth
        {10, 2, true, 3, 0},  // on the post: pushed toward +x
        {10, 3, true, 0, 1.5f},
    };
    ArenaFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.z << ")");
        f.Place(c.x, 0, c.z, 2);
        f.arena.hitFlags = 0;
        // Starts at 1 rather than 0, so a post that overwrites the push instead of adding to it
        // would show.
        f.arena.pushX = 1.0f;
        f.arena.pushZ = 1.0f;
        EXPECT_EQ(f.arena.TestPost({10, 2, 0x3}), c.touched);
        EXPECT_EQ(f.arena.hitFlags, c.touched ? 0x3 : 0);
        // A post adds to the push already there.
        EXPECT_FLOAT_EQ(f.arena.pushX, 1.0f + c.pushX);
        EXPECT_FLOAT_EQ(f.arena.pushZ, 1.0f + c.pushZ);
    }
}

}  // namespace
}  // namespace bex::test
