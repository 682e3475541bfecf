#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/screens/MainMenuFixture.h"

namespace bex::test {
namespace {

using MainMenuPress = MainMenuFixture;

constexpr double kTickSeconds = 0.018;

// The plate the carousel stands on after each frame, while the frames run.
struct PlateWatch {
    std::vector<int> steps;  // the frame counted in ticks when the plate changed
    int ticks = 0;
    int last = -1;
};

// Frames of a fixed number of ticks, Down held for the given time (rounded up to whole frames)
// and then let go until the plates stand still.
PlateWatch HoldDown(FrontEndWorld& world, MainMenuScreen& main, int ticksPerFrame, double seconds) {
    world.frameDelta = static_cast<float>(ticksPerFrame);
    world.frameNs = ticksPerFrame * FrontEndWorld::kFrameNs;
    const int holdFrames =
        static_cast<int>(std::ceil(seconds / (kTickSeconds * ticksPerFrame) - 1e-9));
    PlateWatch watch;
    watch.last = main.plates->GetCurrent();
    world.Press(MenuButton::kDown, holdFrames);
    const int frames = holdFrames + 60 / ticksPerFrame + 2;
    for (int f = 0; f < frames; ++f) {
        world.Frame();
        if (main.plates->GetCurrent() != watch.last) {
            watch.steps.push_back(watch.ticks);
            watch.last = main.plates->GetCurrent();
        }
        watch.ticks += ticksPerFrame;
    }
    return watch;
}

TEST_F(MainMenuPress, AShortPressMovesOnePlateHoweverManyTicksAFrameHolds) {
    ToModeChoice();
    for (int ticksPerFrame = 1; ticksPerFrame <= 4; ++ticksPerFrame) {
        ASSERT_TRUE(W().RunUntil([&] { return Main().plates->scrollClock == 0.0f; }));
        const PlateWatch watch = HoldDown(W(), Main(), ticksPerFrame, 0.1);
        EXPECT_EQ(watch.steps.size(), 1u) << ticksPerFrame << " ticks a frame";
    }
}

TEST_F(MainMenuPress, AHeldDirectionRepeatsOnlyFromThirtyTicks) {
    ToModeChoice();
    for (int ticksPerFrame = 1; ticksPerFrame <= 4; ++ticksPerFrame) {
        ASSERT_TRUE(W().RunUntil([&] { return Main().plates->scrollClock == 0.0f; }));
        const PlateWatch watch = HoldDown(W(), Main(), ticksPerFrame, 1.0);
        ASSERT_GE(watch.steps.size(), 2u) << ticksPerFrame << " ticks a frame";
        // The first plate moves at once (its step ends a scroll later); the repeat starts once
        // the direction has been held for thirty ticks.
        EXPECT_LT(watch.steps[0], 30) << ticksPerFrame << " ticks a frame";
        EXPECT_GE(watch.steps[1], 30) << ticksPerFrame << " ticks a frame";
    }
}

}  // namespace
}  // namespace bex::test
