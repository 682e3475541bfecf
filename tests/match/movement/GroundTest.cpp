/*
 * Checks how MoveAndCollide settles a wrestler's height on the ground below, with the ring floor
 * at 12 and the hall floor at 0. Each test stands a wrestler in a fresh fixture, runs movement and
 * compares position.y, mostly with liftSpeed beside it. A small gap is eased out with no speed
 * left, a larger one is fallen through with liftSpeed carried from tick to tick, and a flag or a
 * byte can suspend both.
 */
#include <gtest/gtest.h>

#include "match/movement/MovementFixture.h"

namespace bex::test {
namespace {

constexpr uint32_t kGroundLying = 4;

TEST(MovementGround, AWrestlerJustAboveTheGroundClosesAFifthOfTheGapEachTick) {
    MovementFixture m;
    WrestlerSlot& s = m.Stand(0, {0, 12.5f, 0});
    s.liftSpeed = -0.3f;
    for (const float y : {12.4f, 12.32f, 12.256f}) {
        m.Tick(0);
        EXPECT_NEAR(s.position.y, y, 1e-5f);
        EXPECT_EQ(s.liftSpeed, 0.0f);
    }
}

TEST(MovementGround, AWrestlerTwoAboveFallsUnderGravityAndLandsStill) {
    MovementFixture m;
    WrestlerSlot& s = m.Stand(0, {0, 14, 0});
    m.Tick(0);
    EXPECT_NEAR(s.liftSpeed, -0.06f, 1e-6f);
    EXPECT_NEAR(s.position.y, 13.94f, 1e-5f);
    m.Tick(0);
    EXPECT_NEAR(s.liftSpeed, -0.12f, 1e-6f);
    EXPECT_NEAR(s.position.y, 13.82f, 1e-5f);
    int ticks = 2;
    // Gravity is added before the move, so six ticks fall 0.06 * 21 = 1.26 to 12.74. That gap is
    // small enough to ease, so the seventh tick zeroes the speed. The bound of 20 ends the loop if
    // the landing fails.
    while (s.liftSpeed != 0.0f && ticks < 20) {
        m.Tick(0);
        ++ticks;
    }
    EXPECT_EQ(ticks, 7);
    EXPECT_GE(s.position.y, 12.0f);
    EXPECT_LT(s.position.y, 13.0f);
    for (int i = 0; i < 60; ++i)
        m.Tick(0);
    EXPECT_NEAR(s.position.y, 12.0f, 1e-4f);
    EXPECT_EQ(s.liftSpeed, 0.0f);
}

TEST(MovementGround, AFootFindsHigherGroundOnlyUpAStepOfFiveAndNotWhileLying) {
    struct Case {
        const char* name;
        float bodyX;
        float footX;
        float y;
        bool lying;
        float expectedY;
    };
    // Standing 4 below the ring floor closes a fifth of the step, 8 + 0.8. Lying, the foot is left
    // out and gravity gives 8 - 0.06.
    const Case cases[] = {
        // The ring floor (12) under one foot, the hall floor (0) under the body.
        {"step of 12 from the floor", 36, 34, 0, false, 0},
        {"step of 4", 36, 34, 8, false, 8.8f},
        {"step of 4 lying", 36, 34, 8, true, 7.94f},
        {"a lower foot", 34, 36, 12, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementFixture m;
        WrestlerSlot& s = m.Stand(0, {c.bodyX, c.y, 0});
        s.leftFootPoint.x = c.footX;
        if (c.lying) m.Status(0).flags = kGroundLying;
        m.Slots().MoveAndCollide(0);
        EXPECT_NEAR(s.position.y, c.expectedY, 1e-5f);
    }
}

TEST(MovementGround, TheCornerTopAndTheSkipByteHoldTheHeightForOneTick) {
    for (const bool cornerTop : {true, false}) {
        SCOPED_TRACE(cornerTop ? "corner top" : "skip byte");
        MovementFixture m;
        WrestlerSlot& s = m.Stand(0, {0, 30, 0});
        s.liftSpeed = 0.5f;
        if (cornerTop) {
            m.Status(0).flags = MoveFlag::kCornerTop;
        } else {
            s.skipGround = 1;
        }
        m.Tick(0);
        EXPECT_EQ(s.position.y, 30.0f);
        EXPECT_EQ(s.liftSpeed, 0.5f);
        EXPECT_EQ(s.skipGround, 0);
        if (cornerTop) continue;
        m.Tick(0);
        // The byte was spent by the first tick, so this one adds 0.5 - 0.06 = 0.44.
        EXPECT_NEAR(s.position.y, 30.44f, 1e-5f);
    }
}

}  // namespace
}  // namespace bex::test
