/*
 * Tests the cells that write pad input, through RunPressOpcode or whole script ticks, and the
 * HeadingBits helper that turns an angle into direction bits. The checks read the record's held
 * and pressed words at index 0, the current frame, and index 3, three frames back. A cell may
 * write one or both, and some of the bits already there have to survive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/MathConstants.h"
#include "match/scripts/RunnerWorld.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"

namespace bex::test {
namespace {

using datakit::FpuCell;
using datakit::FpuScript;

AiScriptCell PressCell(uint8_t opcode, int32_t p1, int32_t p2 = 0) {
    return {opcode, 5, 5, 0, p1, p2, 0};
}

// The whole first cell is replaced before its next field is set; the other way round, the
// assignment would overwrite that field.
FpuScript OneCellThenWait(const FpuCell& first) {
    FpuScript source = EvenScript(2, 1);
    source.At(0, 0) = first;
    source.At(0, 0).next = 6;
    return source;
}

// With a limit of 2, ticks 1 and 2 keep the cursor on the cell and tick 3 moves it on. The tick
// that leaves still presses 0x41.
TEST(ScriptPresses, TheLockUpInputHoldsItsCellForTheLimit) {
    RunnerWorld w(OneCellThenWait({38, 6, 5, 2, 0, 0}));
    for (int tick = 1; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        w.Tick();
        EXPECT_EQ(w.record.held[0], 0x41u);
        EXPECT_EQ(w.record.pressed[0], 0x41u);
        EXPECT_EQ(w.record.held[3], PadBit::kNone);
        EXPECT_EQ(w.Cursor(), std::make_pair(tick == 3 ? 1 : 0, 0));
    }
    // Limit 0 finishes on the first call; 36 presses three frames back only.
    w.Use(OneCellThenWait({36, 6, 5, 0, 0, 0}));
    w.Tick();
    EXPECT_EQ(w.Cursor(), std::make_pair(1, 0));
    EXPECT_EQ(w.record.held[0], PadBit::kNone);
    EXPECT_EQ(w.record.held[3], 0x41u);
}

TEST(ScriptPresses, ACommandWithADirectionGoesIntoFramesZeroAndThree) {
    struct Case {
        int32_t button;
        uint32_t bits;
        // Three frames back the held direction (right) stays for buttons 6 and 7.
        uint32_t frame3;
    };
    // Keypad 8 gives 0x02 and the button adds its own bits, so button 1 makes 0x42. Buttons 6 and
    // 7 add two bits each, 0x60 and 0xA0. Numbers outside 0..7 leave the direction alone.
    const Case cases[] = {
        {0, 0x22, 0x22},     {1, 0x42, 0x42}, {2, 0x82, 0x82}, {3, 0x102, 0x102}, {4, 0x802, 0x802},
        {5, 0x1002, 0x1002}, {6, 0x62, 0x72}, {7, 0xA2, 0xB2}, {8, 0x02, 0x02},   {-1, 0x02, 0x02},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        w.Restart();
        AiScriptRunner& runner = w.Ready();
        // Seeds an old direction, 0x10, and an unrelated button, 0x100. In frame 0 the direction
        // must give way to 0x02 while the button stays, so button 0 ends as 0x122.
        w.record.held[0] = w.record.pressed[0] = 0x10 | 0x100;
        w.record.held[3] = w.record.pressed[3] = 0x10;
        // Keypad 8 is also the limit: eight calls keep the cell, the ninth leaves.
        for (int call = 1; call <= 8; ++call)
            EXPECT_FALSE(RunPressOpcode(runner, PressCell(39, 8, c.button)));
        EXPECT_TRUE(RunPressOpcode(runner, PressCell(39, 8, c.button)));
        EXPECT_EQ(w.record.held[0], c.bits | 0x100);
        EXPECT_EQ(w.record.pressed[0], c.bits | 0x100);
        EXPECT_EQ(w.record.held[3], c.frame3);
        EXPECT_EQ(w.record.pressed[3], c.frame3);
    }
}

TEST(ScriptPresses, AKeypadPressGoesThreeFramesBackOnlyWhenAsked) {
    RunnerWorld w;
    AiScriptRunner& runner = w.Ready();
    EXPECT_TRUE(RunPressOpcode(runner, PressCell(16, 9, 0)));
    EXPECT_EQ(w.record.held[0], 0x12u);
    EXPECT_EQ(w.record.held[3], PadBit::kNone);
    EXPECT_TRUE(RunPressOpcode(runner, PressCell(16, 1, 1)));
    // 0x0C replaces the 0x12 of the call before; merging the two would give 0x1E.
    EXPECT_EQ(w.record.held[0], 0x0Cu);
    EXPECT_EQ(w.record.held[3], 0x0Cu);
    // Keypad 5 has no direction, so frame 0 ends up empty even when the press is asked for.
    EXPECT_TRUE(RunPressOpcode(runner, PressCell(16, 5, 1)));
    EXPECT_EQ(w.record.held[0], PadBit::kNone);
}

TEST(ScriptPresses, ATurnFromThePartnerIsPressedAsItsHeading) {
    struct Case {
        const char* what;
        // The partner's body point relative to the wrestler's.
        float dx;
        float dz;
        int32_t keypad;
        uint32_t bits;
    };
    // The keypad is read relative to the line to the partner: 8 and 5 go toward him, 2 goes away,
    // and 4 and 6 turn left and right. With the partner at +x, "ahead" therefore becomes 0x10
    // instead of 0x02.
    const Case cases[] = {
        {"toward, partner at +z", 0, 10, 5, 0x02},
        {"toward, partner at +x", 10, 0, 8, 0x10},
        {"away", 0, 10, 2, 0x04},
        {"a quarter turn left", 0, 10, 4, 0x08},
        {"a quarter turn right", 0, 10, 6, 0x10},
        {"diagonal 7", 0, 10, 7, 0x0A},
        {"diagonal 9", 0, 10, 9, 0x12},
        {"diagonal 1", 0, 10, 1, 0x0C},
        {"diagonal 3", 0, 10, 3, 0x14},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        // Away from the origin, so a heading taken from the partner's absolute position instead of
        // the difference would show up.
        w.Slot(0).bodyPoint = {3, 22, -4};
        w.Slot(2).bodyPoint = {3 + c.dx, 22, -4 + c.dz};
        AiScriptRunner& runner = w.Ready();
        EXPECT_TRUE(RunPressOpcode(runner, PressCell(19, c.keypad, 1)));
        EXPECT_EQ(w.record.held[0], c.bits);
        EXPECT_EQ(w.record.held[3], c.bits);
    }
    // Without a partner nothing is pressed.
    w.Slot(0).partner = 0;
    EXPECT_TRUE(RunPressOpcode(w.Ready(), PressCell(19, 5, 1)));
    EXPECT_EQ(w.record.held[0], PadBit::kNone);
}

TEST(ScriptPressing, HeadingBitsChangeAtEachSixteenthOfATurn) {
    // The headings run from +z through -x, -z and +x. The first entry is repeated at the end so
    // that bits[i + 1] also works for the last boundary, where the circle closes.
    const uint32_t bits[] = {0x02, 0x0A, 0x08, 0x0C, 0x04, 0x14, 0x10, 0x12, 0x02};
    EXPECT_EQ(HeadingBits(0.0f), 0x02u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Boundaries lie at odd multiples of a sixteenth turn, 22.5 degrees, then 67.5 and so on.
        // The boundary itself belongs to the next sector: just below 22.5 degrees gives 0x02,
        // exactly there 0x0A.
        const float boundary = kPi / 8.0f * static_cast<float>(2 * i + 1);
        EXPECT_EQ(HeadingBits(std::nextafter(boundary, 0.0f)), bits[i]);
        EXPECT_EQ(HeadingBits(boundary), bits[i + 1]);
    }
    EXPECT_EQ(HeadingBits(std::nextafter(kTwoPi, 0.0f)), 0x02u);
}

}  // namespace
}  // namespace bex::test
