/*
 * Checks how pad presses change the values of a rule panel. Tests write a pad's press word by
 * hand, or let the world's frames fill it, then draw with input; the draw reads the pad, steps the
 * current row and queues cue 9. GetValues and SelectCues then show the result. SelectCues empties
 * the sound queue, so it counts what came since the last time the queue was taken.
 */
#include <string>

#include "RulePanelFixture.h"
#include "frontend/FrontendObjects.h"

namespace bex::test {
namespace {

constexpr uint32_t kLeft = PadBit::kLeft;
constexpr uint32_t kRight = PadBit::kRight;

TEST_F(RulePanelTest, APressStepsTheCurrentRowAcrossTheScreenAndPlaysCue9) {
    struct Case {
        int row;
        int8_t from;
        uint32_t press;
        int8_t to;
    };
    // In values a step is one down for left and one up for right, round the row: in row 1, 1 goes
    // left to 0, and 0 goes left to 4. A row of two values swaps either way.
    const Case cases[] = {
        // Row 1 shows 1, 2, 3, 4, 0 from left to right.
        {1, 1, kLeft, 0},
        {1, 0, kRight, 1},
        {1, 0, kLeft, 4},
        {1, 4, kRight, 0},
        {1, 3, kLeft, 2},
        // Row 2 shows 1, 2, 0.
        {2, 0, kRight, 1},
        {2, 1, kRight, 2},
        {2, 2, kRight, 0},
        {2, 2, kLeft, 1},
        {2, 1, kLeft, 0},
        {2, 0, kLeft, 2},
        // Left is tested first.
        {2, 1, kLeft | kRight, 0},
        {0, 0, kLeft, 1},
        {0, 1, kRight, 0},
        {3, 1, kLeft, 0},
        {4, 0, kRight, 1},
        {5, 1, kRight, 0},
        {6, 0, kLeft, 1},
        {7, 1, kLeft, 0},
        // A value outside its row comes back into it.
        {1, 9, kLeft, 4},
        {1, -2, kRight, 0},
        {2, 5, kLeft, 2},
        {2, -1, kRight, 0},
        {0, 3, kRight, 0},
        {7, -4, kLeft, 0},
    };
    panel.SetPlayer(0);
    for (const Case& c : cases) {
        const std::string what = "row " + std::to_string(c.row) + " from " +
                                 std::to_string(c.from) + " press " + std::to_string(c.press);
        // The first value stays 0 unless the case sets it, because hardcore rules hold rows 2 and
        // 6 at 0 and their steps would not show.
        RuleValues values = {0, 1, 1, 1, 1, 1, 1, 1};
        values[static_cast<size_t>(c.row)] = c.from;
        panel.SetValues(values);
        panel.SetRow(c.row);
        PressOnly(0, c.press);
        DrawWithInput();
        RuleValues out{};
        panel.GetValues(out);
        EXPECT_EQ(out[static_cast<size_t>(c.row)], c.to) << what;
        EXPECT_EQ(SelectCues(), 1) << what;
    }
}

TEST_F(RulePanelTest, NoStepWithoutAFreshPressOnAnOpenRowFromADrivingPad) {
    struct Case {
        const char* what;
        int player;
        bool lock;
        bool input;
        uint32_t press;
    };
    const Case cases[] = {
        {"locked row", 0, true, true, kLeft},
        {"no driving pad", RulePanel::kNoPad, false, true, kLeft},
        {"input off", 0, false, false, kRight},
        {"auto-repeat only", 0, false, true, PadBit::Repeat(kLeft) | PadBit::Repeat(kRight)},
        {"other buttons", 0, false, true, PadBit::kUp | PadBit::kButton0},
        {"a pad beyond the four", -3, false, true, kLeft},
    };
    for (const Case& c : cases) {
        // A new panel starts with open rows and the initial values, so a lock from one case does
        // not reach the next.
        RulePanel other;
        ASSERT_TRUE(other.Init());
        other.SetRow(1);
        other.SetPlayer(c.player);
        if (c.lock) other.LockAllRows();
        // The press is on every pad, so a case stays unstepped for its own reason and not because
        // the panel read an idle pad.
        for (int pad = 0; pad < PadState::kPads; ++pad)
            PressOnly(pad, c.press);
        other.Draw(Matrix::Identity(), c.input);
        RuleValues out{};
        other.GetValues(out);
        EXPECT_EQ(out, (RuleValues{0, 1, 1, 1, 1, 1, 1, 1})) << c.what;
        EXPECT_EQ(SelectCues(), 0) << c.what;
    }
}

TEST_F(RulePanelTest, AHeldLeftStepsOncePerPress) {
    // Past the new title's opening movies, which read the pads inside their frames.
    world.RunFrames(2);
    panel.SetPlayer(0);
    panel.SetRow(1);
    world.Press(MenuButton::kLeft, 60);
    for (int frame = 0; frame < 60; ++frame) {
        // The world's frame fills the press words, so it has to come before the draw that reads
        // them.
        world.Frame();
        DrawWithInput();
    }
    // Let go for a frame, then pressed again.
    world.Press(MenuButton::kLeft);
    for (int frame = 0; frame < 3; ++frame) {
        world.Frame();
        DrawWithInput();
    }
    RuleValues out{};
    panel.GetValues(out);
    // 1 -> 0 -> 4.
    EXPECT_EQ(out[TimeLimit], 4);
    EXPECT_EQ(SelectCues(), 2);
}

TEST_F(RulePanelTest, DrivingPad4FollowsWhicheverPadIsActive) {
    for (int pad = 0; pad < PadState::kPads; ++pad)
        Shell().pads.Pad(pad).connected = 1;
    panel.SetRow(2);
    // Pad 0 reports a press edge but holds nothing; pad 2 is the one in use.
    PressOnly(0, kRight);
    PadRecord& active = Shell().pads.Pad(2);
    active.held[0] = kLeft;
    active.direction = MenuInput::kLeft;
    PressOnly(2, kLeft);
    ASSERT_EQ(Frontend().menuInput.GetActivePad(), 2);
    // SetPlayer has not been called, so the panel follows the active pad: row 2 goes left from 1
    // to 0.
    DrawWithInput();
    RuleValues out{};
    panel.GetValues(out);
    EXPECT_EQ(panel.inputPad, 2);
    EXPECT_EQ(out[CountOut], 0);

    // A driving pad of its own is read whatever pad is active.
    panel.SetPlayer(0);
    // Pad 2 still has its left press, which would turn 0 into 2; pad 0's right press gives 1.
    DrawWithInput();
    panel.GetValues(out);
    EXPECT_EQ(panel.inputPad, 0);
    EXPECT_EQ(out[CountOut], 1);
}

}  // namespace
}  // namespace bex::test
