/*
 * Runs simulated loads inside a headless game's frame and checks that their progress reports keep
 * the platform serviced without upsetting the frame loop. Each load sits in world.body and moves
 * the fake clock by hand, so the spacing of steps is exact. The cases cover the step rate, a key
 * tapped or held during the load, and a close request with a scene open.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorLoadKeepAlive.h"
#include "shell/input/KeyNames.h"
#include "support/FrameBodyGame.h"

namespace bex::test {
namespace {

constexpr int64_t kMs = 1'000'000;

// Platform steps are counted by the scripted input frames they use up: each poll takes one.
struct StepCounter {
    // Queues 1000 blank frames, far more than 100 progress reports can use, so the drop in queue
    // length is the step count. Frames already queued would spoil it.
    explicit StepCounter(ScriptedInput& input) : input_(input) {
        input_.Queue(std::vector<InputFrame>(kQueued));
    }
    int Steps() const { return static_cast<int>(kQueued - input_.QueuedFrames()); }

    static constexpr size_t kQueued = 1000;

private:
    ScriptedInput& input_;
};

TEST(EditorLoadKeepAlive, StepsAtMostOnceEveryThirtyMilliseconds) {
    struct Case {
        std::string name;
        uint32_t startTickMs;
    };
    // The second starts just before the tick count wraps: the keep-alive must not stall there.
    const std::vector<Case> cases = {{"an ordinary tick", 0},
                                     {"across the wrap", 0xFFFFFFFFu - 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBodyGame world;
        ASSERT_TRUE(world.started);
        FakeClock& clock = world.headless.Platform().clock;
        EditorLoadKeepAlive keepAlive(world.Game());
        // Stays -1 if the body never runs, which fails the lower bound below.
        int steps = -1;
        world.body = [&] {
            if (c.startTickMs) {
                // Unsigned subtraction gives the forward distance. The start, 0xFFFFFFD7, is 41 ms
                // before the tick returns to 0, so the wrap falls inside the 100 ms loop.
                const uint32_t ahead = c.startTickMs - clock.TickMs();
                clock.Advance(int64_t{ahead} * kMs);
            }
            StepCounter counter(world.headless.Platform().input);
            // A loader reporting progress every millisecond for 100 ms.
            for (int ms = 0; ms < 100; ++ms) {
                EditorLoadKeepAlive::OnProgress(&keepAlive);
                clock.Advance(kMs);
            }
            steps = counter.Steps();
        };
        world.Frame({});
        // Reports come at 0 to 99 ms: steps at 0, 30, 60 and 90 make four, or three if the first
        // waits a full interval.
        EXPECT_LE(steps, 4);
        EXPECT_GE(steps, 3) << "the window is kept alive all through the load";
    }
}

TEST(EditorLoadKeepAlive, AConfirmDuringTheLoadIsSeenByTheNextFrameOnce) {
    FrameBodyGame world;
    ASSERT_TRUE(world.started);
    FakeClock& clock = world.headless.Platform().clock;
    EditorLoadKeepAlive keepAlive(world.Game());
    const auto load = [&](const std::vector<std::vector<uint8_t>>& heldPerStep) {
        for (const std::vector<uint8_t>& keys : heldPerStep) {
            world.Hold(keys);
            keepAlive.Progress();
            // A whole interval passes after each entry, so the next Progress() is due for a step
            // and sees its own key state.
            clock.Advance(EditorLoadKeepAlive::kStepMs * kMs);
        }
    };
    world.Frame({});

    // Pressed and let go while the load runs.
    world.body = [&] { load({{Key::kS}, {}}); };
    EXPECT_EQ(world.Frame({}) & PadBit::kButton0, 0u);
    world.body = nullptr;
    EXPECT_NE(world.Frame({}) & PadBit::kButton0, 0u);
    EXPECT_EQ(world.Frame({}) & PadBit::kButton0, 0u);

    // Already seen by the frame that runs the load, and held through it.
    world.body = [&] { load({{Key::kS}, {Key::kS}}); };
    EXPECT_NE(world.Frame({Key::kS}) & PadBit::kButton0, 0u);
    world.body = nullptr;
    EXPECT_EQ(world.Frame({Key::kS}) & PadBit::kButton0, 0u);
}

TEST(EditorLoadKeepAlive, ACloseDuringTheLoadEndsTheRunAfterThatFrame) {
    FrameBodyGame world;
    ASSERT_TRUE(world.started);
    GameContext& game = world.Game();
    EditorLoadKeepAlive keepAlive(game);
    world.Frame({});
    bool drawnToTheEnd = false;
    world.body = [&] {
        game.graphics.BeginScene();
        world.headless.Platform().window.PostClose();
        // Steps the platform while the scene is open; the body must still reach EndScene.
        keepAlive.Progress();
        game.graphics.EndScene();
        drawnToTheEnd = true;
    };
    EXPECT_FALSE(world.headless.Step());
    EXPECT_TRUE(drawnToTheEnd);
    EXPECT_EQ(game.app.GetRunState(), RunState::LoopEnded);
    const RecordingDevice& device = *world.headless.Platform().graphics.lastDevice;
    EXPECT_FALSE(device.inScene);
    EXPECT_EQ(device.CountOf("BeginScene"), device.CountOf("EndScene"));
}

}  // namespace
}  // namespace bex::test
