/*
 * Drives the scripted input device and checks the key events and controller states it reports.
 * Events come from comparing the keys held now with those held before, and they wait until they
 * are read. The fixture opens and acquires the device before each test, because key events can be
 * read only while it is acquired.
 */
#include "platform/null/ScriptedInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace bex {

namespace {

std::vector<KeyEvent> Read(ScriptedInput& input) {
    std::vector<KeyEvent> events;
    EXPECT_TRUE(input.ReadKeyEvents(events));
    return events;
}

class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(input.Open());
        input.Acquire();
    }
    ScriptedInput input;
};

// Key 2 is held in the first two frames, so the second poll reports only the release of key 1. The
// fourth poll finds the queue empty, the last frame stays in force and nothing changes.
TEST_F(ScriptedInputTest, QueuedFramesApplyOnePerPollAndTheLastStays) {
    input.Queue({InputFrame{{1, 2}, {}}, InputFrame{{2}, {}}, InputFrame{}});
    input.Poll();
    EXPECT_EQ(Read(input), (std::vector<KeyEvent>{{1, true}, {2, true}}));
    input.Poll();
    EXPECT_EQ(Read(input), (std::vector<KeyEvent>{{1, false}}));
    input.Poll();
    EXPECT_EQ(Read(input), (std::vector<KeyEvent>{{2, false}}));
    EXPECT_EQ(input.QueuedFrames(), 0u);
    input.Poll();
    EXPECT_TRUE(Read(input).empty());
}

// The press of key 5 is not reported even after acquiring again, yet the key counts as held, so
// letting go of it still gives a release.
TEST_F(ScriptedInputTest, KeysChangedWhileUnacquiredAreLost) {
    input.Unacquire();
    input.HoldKeys({5});
    std::vector<KeyEvent> events;
    EXPECT_FALSE(input.ReadKeyEvents(events));
    input.Acquire();
    EXPECT_TRUE(Read(input).empty());
    input.HoldKeys({});
    EXPECT_EQ(Read(input), (std::vector<KeyEvent>{{5, false}}));
}

TEST_F(ScriptedInputTest, FramesReleaseControllersTheyDoNotName) {
    input.Plug(1);
    input.Plug(2);
    input.HoldButtons(2, {4});
    // Frames number buttons from 1 and the state from 0, so buttons 1 and 16 show up at 0 and 15.
    // Controller 2 is not named here and must lose its held button 4.
    input.Apply(InputFrame{{}, {ControllerFrame{1, {1, 16, 17}, 100, -200, 300}}});
    ControllerState state;
    ASSERT_TRUE(input.ReadController(1, state));
    EXPECT_TRUE(state.buttons[0]);
    EXPECT_TRUE(state.buttons[15]);
    EXPECT_EQ(state.axes[0], 100);
    EXPECT_EQ(state.axes[1], -200);
    EXPECT_EQ(state.axes[2], 300);
    ASSERT_TRUE(input.ReadController(2, state));
    for (bool held : state.buttons)
        EXPECT_FALSE(held);
}

// Controller 4 was plugged in before 2 and must be listed first again when it returns, now with
// its new button count and axes.
TEST_F(ScriptedInputTest, ReplugKeepsTheEnumerationPlace) {
    input.Plug(4);
    input.Plug(2);
    const uint32_t generation = input.ControllerGeneration();
    input.Unplug(4);
    EXPECT_NE(input.ControllerGeneration(), generation);
    std::vector<ControllerInfo> listed;
    input.ListControllers(listed);
    ASSERT_EQ(listed.size(), 1u);
    ControllerState state;
    EXPECT_FALSE(input.ReadController(4, state));
    EXPECT_FALSE(input.ReacquireController(4));
    input.Plug(4, 8, ControllerAxis::kX);
    input.ListControllers(listed);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].id, 4);
    EXPECT_EQ(listed[0].buttonCount, 8);
    EXPECT_EQ(listed[0].presentAxes, ControllerAxis::kX);
    EXPECT_TRUE(input.ReadController(4, state));
}

}  // namespace
}  // namespace bex
