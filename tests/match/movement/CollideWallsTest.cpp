/*
 * Checks how a wrestler's movement delta is tested against the walls before it becomes a new
 * position. MoveAndCollide runs the whole step and changes the position, while CollideWalls alone
 * leaves its result in moveDelta. The cases cover deltas that are not finite, the ropes with and
 * without wall collision, and lengths or scales that are awkward for stepping along the path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "match/movement/MovementFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CollideWalls, ANonFiniteDeltaIsDroppedForTheTickWithOneLine) {
    // One bad component is enough to drop the whole delta, whichever axis it is on.
    const Vec3 deltas[] = {{kNaN, 0, 0}, {kInf, 0, 0}, {0, -kInf, 0}, {0, 0, kNaN}};
    for (const bool noWalls : {false, true}) {
        for (const Vec3& delta : deltas) {
            SCOPED_TRACE(testing::Message() << delta.x << ", " << delta.y << ", " << delta.z
                                            << (noWalls ? " without walls" : ""));
            MovementFixture m;
            WrestlerSlot& s = m.Stand(0, {5, 12, 5});
            // The delta has to be dropped on both paths, since a wrestler who passes walls would
            // otherwise take the NaN straight into the position.
            s.noWallCollision = noWalls ? 1 : 0;
            s.moveDelta = delta;
            DebugCapture debug;
            m.Slots().MoveAndCollide(0);
            EXPECT_EQ(s.position.x, 5.0f);
            EXPECT_EQ(s.position.y, 12.0f);
            EXPECT_EQ(s.position.z, 5.0f);
            EXPECT_EQ(s.moveDelta, Vec3{});
            ASSERT_EQ(debug.lines.size(), 1u);
            EXPECT_TRUE(debug.Mentions("slot 0"));
        }
    }
}

TEST(CollideWalls, TheRopesHoldAWrestlerUnlessItsMovePassesWalls) {
    struct Case {
        bool noWalls;
        float x;
        bool touched;
    };
    // From x = 27 a step of 2.5 would put the body (radius 2.5) 1 into the ropes at x = 31.
    const Case cases[] = {{false, 28.5f, true}, {true, 29.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noWalls ? "passing walls" : "held by walls");
        MovementFixture m;
        WrestlerSlot& s = m.Stand(0, {27, 12, 0});
        s.noWallCollision = c.noWalls ? 1 : 0;
        s.moveDelta = {2.5f, 0, 0};
        m.Slots().MoveAndCollide(0);
        EXPECT_NEAR(s.position.x, c.x, 1e-4f);
        EXPECT_NEAR(s.probePoint.x, c.x, 1e-4f);
        EXPECT_EQ((m.Status(0).flags2 & 0x10) != 0, c.touched);
    }
}

// These deltas are finite, so they are not dropped. Squaring 3e38 overflows a float, which makes
// the length infinite, and a scale of 0 or below gives no usable step size; the end point must be
// asked about all the same.
TEST(CollideWalls, TheWallsAreAskedUpToTheDeltasEndHoweverLongTheDeltaOrSmallTheStep) {
    struct Case {
        const char* name;
        float scale;
        Vec3 delta;
    };
    const Case cases[] = {
        {"huge delta", 1.0f, {1e30f, 0, 0}},
        {"delta too long to measure", 1.0f, {3e38f, 0, 3e38f}},
        {"scale 0", 0.0f, {3, 0, 4}},
        {"scale 0, no delta", 0.0f, {}},
        {"negative scale", -1.0f, {3, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementFixture m;
        WrestlerSlot& s = m.Stand(0, {5, 12, 5});
        s.modelScale = c.scale;
        s.moveDelta = c.delta;
        ArenaCollision& arena = m.f.Match().arenaCollision;
        // A point no case reaches, so the values read back come from a query made by this call.
        // The arena keeps the last point asked about.
        arena.pointX = arena.pointZ = -999.0f;
        m.Slots().CollideWalls(0);
        EXPECT_EQ(arena.pointX, 5 + c.delta.x);
        EXPECT_EQ(arena.pointZ, 5 + c.delta.z);
        EXPECT_EQ(s.moveDelta, c.delta);
    }
}

}  // namespace
}  // namespace bex::test
