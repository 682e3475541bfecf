/*
 * Drives single frames of a game whose frame body the test supplies, and polls input again from
 * inside that body as a long load would. Frame feeds one frame's held keys and returns the button
 * bits that frame saw; the body, when set, runs within it and calls NestedPoll. A press first
 * noticed by a nested poll must stay hidden from the running frame and reach the next one a single
 * time, while held bits change at once. A window close met by a nested poll waits for the frame to
 * finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/input/KeyNames.h"
#include "support/FrameBodyGame.h"

namespace bex {
namespace {

using test::FrameBodyGame;

// An empty key list means S is up for that poll or frame. nestedPolls needs at least one entry,
// because the test reads its last one.
struct EdgeCase {
    std::string name;
    std::vector<uint8_t> heldInFirstFrame;
    std::vector<std::vector<uint8_t>> nestedPolls;
    std::vector<uint8_t> heldInSecondFrame;
    bool secondFrameSeesConfirm;
};

// In the "pressed again" case the frame sees S go down, the first nested poll sees it up and the
// second sees it down. That is a new edge, so the second frame reports confirm although S is up by
// then.
TEST(NestedFrame, PressEdgesOfNestedPollsReachTheNextFrameOnce) {
    const std::vector<EdgeCase> cases = {
        {"pressed and released during the load", {}, {{Key::kS}, {}}, {}, true},
        {"pressed during the load and still held", {}, {{Key::kS}}, {Key::kS}, true},
        {"pressed in several polls of the load", {}, {{Key::kS}, {Key::kS}, {Key::kS}}, {}, true},
        {"seen by the frame and held through the load", {Key::kS}, {{Key::kS}}, {Key::kS}, false},
        {"seen by the frame, released in the load", {Key::kS}, {{}}, {}, false},
        {"seen by the frame, pressed again in the load", {Key::kS}, {{}, {Key::kS}}, {}, true},
        {"untouched", {}, {{}, {}}, {}, false},
    };
    FrameBodyGame world;
    ASSERT_TRUE(world.started);
    PadState& pads = world.Game().pads;
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world, so two empty frames without a body let go of keys the
        // previous case still held.
        world.body = nullptr;
        world.Frame({});
        world.Frame({});
        world.body = [&] {
            // A copy, since the nested polls work on the same pad state.
            const PadRecord before = pads.Pad(0);
            for (const std::vector<uint8_t>& keys : c.nestedPolls)
                world.NestedPoll(keys);
            // The rest of the frame still sees the frame's own edges and history.
            EXPECT_EQ(pads.Pad(0).pressed, before.pressed);
            EXPECT_EQ(pads.Pad(0).newPresses, before.newPresses);
            EXPECT_EQ(pads.Pad(0).held[1], before.held[1]);
            // Held bits follow the pads: a held skip button still ends a movie.
            const bool lastHeld = !c.nestedPolls.back().empty();
            EXPECT_EQ((pads.Held(0) & PadBit::kButton0) != 0, lastHeld);
        };
        const uint32_t first = world.Frame(c.heldInFirstFrame);
        EXPECT_EQ((first & PadBit::kButton0) != 0, !c.heldInFirstFrame.empty());
        world.body = nullptr;
        const uint32_t second = world.Frame(c.heldInSecondFrame);
        EXPECT_EQ((second & PadBit::kButton0) != 0, c.secondFrameSeesConfirm);
        EXPECT_EQ(world.Frame(c.heldInSecondFrame) & PadBit::kButton0, 0u) << "seen once only";
    }
}

TEST(NestedFrame, EscapePressedDuringTheLoadReachesTheNextFrame) {
    FrameBodyGame world;
    ASSERT_TRUE(world.started);
    PadState& pads = world.Game().pads;
    world.Frame({});
    world.body = [&] {
        world.NestedPoll({Key::kEscape});
        world.NestedPoll({});
        EXPECT_FALSE(pads.EscapePressed());
    };
    world.Frame({});
    world.body = nullptr;
    EXPECT_NE(world.Frame({}) & PadBit::kButton1, 0u) << "escape is the menu's back button";
    EXPECT_TRUE(pads.EscapePressed());
    world.Frame({});
    EXPECT_FALSE(pads.EscapePressed());
}

// The close arrives between BeginScene and EndScene, and a second poll follows it. Stopping at
// either poll would leave the scene open and finished false.
TEST(NestedFrame, CloseDuringTheLoadEndsTheRunAfterTheFrame) {
    FrameBodyGame world;
    ASSERT_TRUE(world.started);
    GameContext& game = world.Game();
    world.Frame({});
    bool finished = false;
    world.body = [&] {
        game.graphics.BeginScene();
        world.headless.Platform().window.PostClose();
        world.NestedPoll({});
        world.NestedPoll({});
        game.graphics.EndScene();
        finished = true;
    };
    const int before = world.frames;
    EXPECT_FALSE(world.headless.Step()) << "the run loop ends after this frame";
    EXPECT_EQ(world.frames, before + 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(game.app.GetRunState(), RunState::LoopEnded);
    const RecordingDevice& device = *world.headless.Platform().graphics.lastDevice;
    EXPECT_FALSE(device.inScene);
    EXPECT_EQ(device.CountOf("BeginScene"), device.CountOf("EndScene"));
}

}  // namespace
}  // namespace bex
