/*
 * Covers the bookkeeping of the camera flashes without drawing them. Frame turns the current
 * interval into a threshold and fades the live slots, ShouldFlash compares a random number with
 * that threshold, and Add writes a flash into the next slot of a ring and may start a fog hold.
 * Many expectations mirror the shell's random generator with a second one, so they depend on the
 * exact number and order of draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "FlashesWorld.h"
#include "common/GameRandom.h"
#include "common/OptionFlags.h"

namespace bex::test {
namespace {

class CameraFlashesTest : public ::testing::Test {
protected:
    FlashesWorld world;
    CameraFlashes& flashes = world.Flashes();
};

TEST_F(CameraFlashesTest, TheThresholdFollowsTheIntervalTheBurstAndTheDensity) {
    struct Case {
        int base;
        int burstInterval;
        int burstTicks;
        float density;
        uint8_t enabled;
        int threshold;
    };
    // The density multiplies the whole-number quotient and the result is cut again: 32767 / 4000
    // is 8, and 8 x 1.58 = 12.6 gives 12.
    const Case cases[] = {
        {300, 0, 0, 1.0f, 1, 109},  // 32767 / 300 as integers first
        {4000, 0, 0, 1.0f, 1, 8},
        {0, 0, 0, 1.0f, 0, 0},
        {-5, 0, 0, 1.0f, 0, 0},
        {4000, 0, 0, std::sqrt(2.5f), 1, 12},  // 8 x 1.58
        {300, 1000, 2, 1.0f, 1, 32},
        {1000, 0, 2, 1.0f, 0, 0},  // a burst of interval 0 turns flashes off while it lasts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " burst " << c.burstInterval);
        // Clears what the last case left, above all burst ticks that would otherwise hide this
        // case's base interval.
        flashes.Reset();
        flashes.baseInterval = c.base;
        flashes.StartBurst(c.burstInterval, c.burstTicks);
        flashes.density = c.density;
        flashes.Frame();
        EXPECT_EQ(flashes.enabled, c.enabled);
        EXPECT_EQ(flashes.threshold, c.threshold);
        // The density holds for one frame: Frame uses it and puts it back to 1, so a caller has to
        // set it again for the next.
        EXPECT_EQ(flashes.density, 1.0f);
        EXPECT_EQ(flashes.burstTicks, c.burstTicks > 0 ? c.burstTicks - 1 : 0);
    }
}

TEST_F(CameraFlashesTest, ABurstRunsOutToTheBaseInterval) {
    flashes.SetPreset(5);
    flashes.SetBurst(2);
    EXPECT_EQ(flashes.burstTicks, 90);
    std::vector<int> thresholds;
    // One frame more than the 90 ticks of the burst. The tick is counted down after the interval
    // is chosen, so frames 0 to 89 use 1000 and frame 90 is the first to use 300.
    for (int i = 0; i < 91; ++i) {
        flashes.Frame();
        thresholds.push_back(flashes.threshold);
    }
    EXPECT_EQ(thresholds.front(), 32767 / 1000);
    EXPECT_EQ(thresholds[89], 32767 / 1000);
    EXPECT_EQ(thresholds[90], 32767 / 300);
}

TEST_F(CameraFlashesTest, PresetsOutsideTheTableMeanOff) {
    // These are the values on either side of the table, and 65536, which would turn into the valid
    // preset 0 if it were cut to 16 bits.
    for (int preset : {-1, 6, 65536}) {
        SCOPED_TRACE(preset);
        flashes.SetPreset(3);
        flashes.SetPreset(preset);
        EXPECT_EQ(flashes.baseInterval, 0);
        flashes.SetBurst(preset);
        EXPECT_EQ(flashes.burstInterval, 0);
        EXPECT_EQ(flashes.burstTicks, 0);
    }
    for (int preset = 0; preset < CameraFlashes::kPresets; ++preset) {
        flashes.SetBurst(preset);
        EXPECT_EQ(flashes.burstInterval, CameraFlashes::kIntervals[preset]);
        EXPECT_EQ(flashes.burstTicks, CameraFlashes::kBurstTicks[preset]);
    }
}

TEST_F(CameraFlashesTest, AFlashStartsWhenTheNextRandomNumberIsWithinTheThreshold) {
    // A fresh generator starts where the shell's does after a reset, so its first number is the
    // one that ShouldFlash will draw.
    GameRandom mirror;
    const int first = mirror.Next();
    struct Case {
        uint8_t enabled;
        int threshold;
        bool flashes;
        bool draws;
    };
    // The comparison includes the threshold itself: the first number is 41, so 41 flashes and 40
    // does not. When disabled, no number is taken at all.
    const Case cases[] = {{1, first, true, true},
                          {1, first - 1, false, true},
                          {1, 32767, true, true},
                          {0, 32767, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        Shell().random.Reset();
        flashes.enabled = c.enabled;
        flashes.threshold = c.threshold;
        EXPECT_EQ(flashes.ShouldFlash(), c.flashes);
        // The state is 1 after a reset, so any other value means that a number was drawn.
        EXPECT_EQ(Shell().random.State() != 1u, c.draws);
    }
}

TEST_F(CameraFlashesTest, AddFillsTheSlotsInTurnAndThe41stReusesTheFirst) {
    world.Fog().hold = 3;  // no hold draws: the slots alone
    for (int i = 0; i < CameraFlashes::kSlots; ++i)
        flashes.Add(static_cast<float>(i), 0.0f, 0.0f);
    EXPECT_EQ(flashes.nextSlot, 0);
    EXPECT_EQ(flashes.slots[39].position.x, 39.0f);
    // Leaves traces of an old flash in slot 0, so that the checks below show Add overwriting them
    // when the ring comes round.
    flashes.slots[0].visible = 1;
    flashes.slots[0].level = 0.2f;
    flashes.Add(3.0f, 4.0f, 0.0f);
    const CameraFlashes::Slot& slot = flashes.slots[0];
    EXPECT_EQ(flashes.nextSlot, 1);
    EXPECT_EQ(slot.position.x, 3.0f);
    EXPECT_EQ(slot.live, 1);
    EXPECT_EQ(slot.visible, 0);
    EXPECT_EQ(slot.level, 1.0f);
    // A flash faces the arena's origin: minus (3, 4, 0) divided by its length of 5.
    EXPECT_FLOAT_EQ(slot.direction.x, -0.6f);
    EXPECT_FLOAT_EQ(slot.direction.y, -0.8f);
    EXPECT_EQ(slot.direction.z, 0.0f);

    // At the arena's origin there is no direction to face: straight down the z axis.
    flashes.Add(0.0f, 0.0f, 0.0f);
    const Vec3 d = flashes.slots[1].direction;
    EXPECT_EQ(d.x, 0.0f);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_EQ(d.z, -1.0f);
}

TEST_F(CameraFlashesTest, WithFlashesSwitchedOffTheIndexStillAdvances) {
    Shell().app.flags.gameOptions = GameOption::kCameraFlashesOff;
    for (int i = 0; i < 5; ++i)
        flashes.Add(10.0f, 20.0f, 30.0f);
    // The slot index moves on as if the flashes had been added, but no slot goes live, no hold
    // starts and no random number is spent.
    EXPECT_EQ(flashes.nextSlot, 5);
    for (const CameraFlashes::Slot& slot : flashes.slots)
        EXPECT_EQ(slot.live, 0);
    EXPECT_EQ(world.Fog().hold, 0);
    EXPECT_EQ(Shell().random.State(), 1u);
}

TEST_F(CameraFlashesTest, OneFlashInEightStartsAHoldOfOneToThreeFrames) {
    // The shell's generator is not reset here, so the fixture has to supply it in its starting
    // state for the two to run in step.
    GameRandom mirror;
    std::set<int> holds;
    int started = 0;
    const int adds = 800;
    for (int i = 0; i < adds; ++i) {
        // A running hold would stop Add from drawing, and the mirror would fall out of step.
        world.Fog().hold = 0;
        flashes.Add(1.0f, 2.0f, 3.0f);
        int expected = 0;
        // The second number is drawn only when the low three bits of the first are 0. Drawing it
        // every time would shift all later results.
        if ((mirror.Next() & 7) == 0) expected = mirror.Next() % 3 + 1;
        // An assertion, because after one mismatch the two generators would disagree for the rest
        // of the loop.
        ASSERT_EQ(world.Fog().hold, expected) << "add " << i;
        if (expected) {
            ++started;
            holds.insert(expected);
        }
    }
    EXPECT_EQ(holds, (std::set<int>{1, 2, 3}));
    // 100 starts are expected from 800 adds, give or take 25.
    EXPECT_NEAR(started, adds / 8, adds / 32);

    // While a hold runs no flash draws for a new one.
    world.Fog().hold = 2;
    const uint32_t state = Shell().random.State();
    flashes.Add(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(world.Fog().hold, 2);
    EXPECT_EQ(Shell().random.State(), state);
}

TEST_F(CameraFlashesTest, LiveFlashesFadeByTheFrameDeltaAndFreeBelowZero) {
    world.PlaceFlash(0, Vec3{0, 0, 1});
    world.PlaceFlash(1, Vec3{0, 0, 1}, 0.1f);
    Shell().frame.delta = 1.0f;
    // A level falls by 0.08 per unit of delta. Slot 1 goes 0.1, 0.02, -0.06 and is freed in the
    // second frame; slot 0 still has 0.04 after twelve and is freed by the thirteenth.
    for (int i = 0; i < 12; ++i)
        flashes.Frame();
    EXPECT_NEAR(flashes.slots[0].level, 1.0f - 12 * 0.08f, 1e-5f);
    EXPECT_EQ(flashes.slots[0].live, 1);
    EXPECT_EQ(flashes.slots[1].live, 0);
    EXPECT_EQ(flashes.slots[1].visible, 0);
    flashes.Frame();
    EXPECT_EQ(flashes.slots[0].live, 0);
    EXPECT_EQ(flashes.slots[0].visible, 0);

    world.PlaceFlash(2, Vec3{0, 0, 1});
    Shell().frame.delta = 4.0f;
    flashes.Frame();
    EXPECT_NEAR(flashes.slots[2].level, 1.0f - 4 * 0.08f, 1e-5f);
    // The frame delta belongs to the shared shell, so it is put back for whatever runs next.
    Shell().frame.delta = 1.0f;
}

}  // namespace
}  // namespace bex::test
