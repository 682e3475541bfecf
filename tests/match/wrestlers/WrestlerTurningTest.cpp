/*
 * Exercises UpdateTurning on bare slots. A call picks a target, either the partner's direction or
 * wantedFacing, and moves the facing toward it the short way by one step. It returns true while
 * the turn goes on, and false once the target is reached or the partner is too close.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameRandom.h"
#include "match/wrestlers/SlotFixture.h"

namespace bex::test {
namespace {

constexpr float kTwoPi = 6.2831855f;

TEST(UpdateTurning, TurnsByTheRateOfTheActionAndFlags) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    struct Case {
        int32_t action;
        uint32_t flags;
        float wanted;
        float rate;
    };
    // The rates are 10, 2 and 1.25 degrees in radians. With both action 28 and flag 0x100 the
    // action's 2 degrees win, and flag 0x400 with action 3 keeps the full rate.
    const Case cases[] = {
        {0, 0, 2.0f, 0.17453294f},        {0, 0, 0.0f, -0.17453294f},
        {28, 0, 2.0f, 0.034906585f},      {0, 0x100, 2.0f, 0.021816617f},
        {28, 0x100, 0.0f, -0.034906585f}, {3, 0x400, 2.0f, 0.17453294f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " flags " << c.flags);
        s.status->action = c.action;
        s.status->flags = c.flags;
        s.facing = 1.0f;
        s.wantedFacing = c.wanted;
        EXPECT_TRUE(f.Slots().UpdateTurning(0));
        EXPECT_FLOAT_EQ(s.facing, 1.0f + c.rate);
        EXPECT_FLOAT_EQ(s.facingSin, std::sin(s.facing));
        EXPECT_FLOAT_EQ(s.facingCos, std::cos(s.facing));
    }
}

TEST(UpdateTurning, SnapsToTheTargetAcrossTheWrapAndStops) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    // Across the wrap the gap is only 0.1, less than one step of 0.1745, so the facing lands
    // exactly on the target instead of passing it.
    s.facing = 0.05f;
    s.wantedFacing = kTwoPi - 0.05f;
    EXPECT_FALSE(f.Slots().UpdateTurning(0));
    EXPECT_FLOAT_EQ(s.facing, kTwoPi - 0.05f);
    // Already there: the step overshoots at once.
    EXPECT_FALSE(f.Slots().UpdateTurning(0));
    EXPECT_FLOAT_EQ(s.facing, kTwoPi - 0.05f);
}

TEST(UpdateTurning, FacesThePartnerUnlessTooCloseOrLocked) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    WrestlerSlot& other = f.Fill(1);
    s.partner = 1;
    s.bodyPoint = {0, 12, 0};
    // This value would turn the facing up from 0, so the drop below 2 pi shows that the partner's
    // direction was used.
    s.wantedFacing = 3.0f;

    // Minus the heading toward +x is 3 pi / 2: the short way down from 0.
    other.bodyPoint = {10, 12, 0};
    s.facing = 0.0f;
    EXPECT_TRUE(f.Slots().UpdateTurning(0));
    EXPECT_FLOAT_EQ(s.facing, kTwoPi - 0.17453294f);

    // At 2.9 apart the facing stays put, and wantedFacing does not step in for the partner.
    other.bodyPoint = {2.9f, 12, 0};
    s.facing = 1.0f;
    EXPECT_FALSE(f.Slots().UpdateTurning(0));
    EXPECT_EQ(s.facing, 1.0f);

    // The lock turns toward the wanted facing for this tick only.
    s.facingLock = 1;
    EXPECT_TRUE(f.Slots().UpdateTurning(0));
    EXPECT_FLOAT_EQ(s.facing, 1.0f + 0.17453294f);
    EXPECT_EQ(s.facingLock, 0);
}

TEST(UpdateTurning, TheFacingStaysWithinOneTurn) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    WrestlerSlot& other = f.Fill(1);
    GameRandom random;
    auto draw = [&random](float low, float high) {
        return low + (high - low) * static_cast<float>(random.Next()) / 32767.0f;
    };
    for (int step = 0; step < 10000; ++step) {
        // Partner 0 is the slot itself, so the draws mix turning toward the other wrestler with
        // turning toward wantedFacing.
        s.partner = static_cast<int8_t>(random.Next() % 2);
        s.facingLock = static_cast<uint8_t>(random.Next() % 2);
        s.status->action = random.Next() % 4 == 0 ? 28 : 0;
        // The target may lie several turns away on either side, so the range must hold for
        // unwrapped input too.
        s.wantedFacing = draw(-20.0f, 20.0f);
        other.bodyPoint = {draw(-50.0f, 50.0f), 12, draw(-50.0f, 50.0f)};
        // Between these reseeds each result is the next call's input, which lets an error add up
        // over 100 steps.
        if (step % 100 == 0) s.facing = draw(0.0f, kTwoPi);
        f.Slots().UpdateTurning(0);
        ASSERT_GE(s.facing, 0.0f) << step;
        ASSERT_LT(s.facing, kTwoPi) << step;
    }
}

}  // namespace
}  // namespace bex::test
