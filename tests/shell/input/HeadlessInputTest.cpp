/*
 * Runs the whole game without a real window or devices and checks that scripted input reaches the
 * pads. Input goes from the ScriptedInput backend through InputDevices to PadState, one step per
 * frame run, so a change shows only after RunFrames. Window events take the same route through the
 * frame loop, and starting and closing the game open and release the devices.
 */
#include <gtest/gtest.h>

#include "shell/input/KeyNames.h"
#include "support/HeadlessGame.h"

namespace bex {

namespace {

TEST(HeadlessInput, ScriptedFramesReachThePads) {
    test::HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    ScriptedInput& input = headless.Platform().input;
    // One queued frame is used per frame run: Return is down in the first and up in the second.
    input.Queue({InputFrame{{Key::kReturn}, {}}, InputFrame{}});
    ASSERT_EQ(headless.RunFrames(1), 1);
    PadState& pads = headless.Game().pads;
    EXPECT_EQ(pads.Held(0), PadBit::kStart);
    EXPECT_EQ(pads.Pressed(0), PadBit::kStart);
    ASSERT_EQ(headless.RunFrames(1), 1);
    EXPECT_EQ(pads.Held(0), PadBit::kNone);
    // Index 1 of held keeps the state of the frame before, so Start is still there after its
    // release.
    EXPECT_EQ(pads.Pad(0).held[1], PadBit::kStart);
}

TEST(HeadlessInput, ControllerDrivesPadOne) {
    test::HeadlessGame headless;
    headless.Platform().input.Plug(0);
    ASSERT_TRUE(headless.Start());
    // Controller button 1 becomes pad button 0, and x = -30000 is far enough to count as left.
    headless.Platform().input.Apply(InputFrame{{}, {ControllerFrame{0, {1}, -30000, 0, 0}}});
    ASSERT_EQ(headless.RunFrames(1), 1);
    EXPECT_EQ(headless.Game().pads.Held(0), PadBit::kLeft | PadBit::kButton0);
    EXPECT_EQ(headless.Game().pads.Pad(0).direction, 4);
}

TEST(HeadlessInput, WindowFocusReachesTheInputDevices) {
    test::HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    ScriptedInput& input = headless.Platform().input;
    InputDevices& devices = headless.Game().app.input;
    input.HoldKeys({Key::kLeft});
    headless.RunFrames(1);
    ASSERT_EQ(devices.Keyboard().keys[Key::kLeft], 1);

    headless.Platform().window.Push(WindowEventType::FocusLost);
    headless.RunFrames(1);
    EXPECT_FALSE(devices.HasFocus());
    EXPECT_FALSE(input.Acquired());
    // The backend still holds the key, so the zero comes from clearing the state on focus loss.
    EXPECT_EQ(devices.Keyboard().keys[Key::kLeft], 0);

    headless.Platform().window.Push(WindowEventType::FocusGained);
    headless.RunFrames(2);
    EXPECT_TRUE(devices.HasFocus());
    EXPECT_TRUE(input.Acquired());
    // Lets go of the left key held since before the focus loss, so that S is the sole input
    // expected below.
    input.HoldKeys({});
    input.HoldKeys({Key::kS});
    headless.RunFrames(1);
    EXPECT_EQ(headless.Game().pads.Held(0), PadBit::kButton0);
}

TEST(HeadlessInput, InputDevicesThatCannotOpenStopTheStart) {
    test::HeadlessGame headless;
    headless.Platform().input.failOpen = true;
    EXPECT_FALSE(headless.Start());
    EXPECT_FALSE(headless.Game().app.input.Initialised());
}

TEST(HeadlessInput, ShutDownReleasesTheDevices) {
    test::HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    headless.RunFrames(2);
    ASSERT_TRUE(headless.Platform().input.IsOpen());
    headless.Close();
    EXPECT_FALSE(headless.Platform().input.IsOpen());
    EXPECT_FALSE(headless.Game().app.input.Initialised());
}

}  // namespace
}  // namespace bex
