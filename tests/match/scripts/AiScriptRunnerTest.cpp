/*
 * Runs small hand-built cell grids through the script runner one tick at a time and checks where
 * the cursor rests, what budget and variables remain and what reached the pad record. Each tick
 * goes through RunnerWorld, which makes a fresh record and adds one to the budget before a single
 * run. Loading another grid with Use replaces the script and its state but leaves the random
 * generator running, so tests that predict draws copy the generator before the tick and replay it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/GameRandom.h"
#include "match/control/Steering.h"
#include "match/scripts/RunnerWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using datakit::FpuCell;
using datakit::FpuScript;

// Steps follow a numeric keypad with y growing downward: 6 adds one to x, 2 adds one to y, and 5
// leaves the cursor in place.
constexpr uint8_t kStay = 5;
constexpr uint8_t kRight = 6;
constexpr uint8_t kDown = 2;

// Conditions and variable steps: cost nothing.
constexpr FpuCell kAddOne = {8, kStay, kStay, 0, 1, 1};

FpuCell Wait(int ticks, uint8_t next = kStay) {
    return {0, next, kStay, ticks, 0, 0};
}

TEST(AiScriptRunner, AMissingScriptFileLeavesTheWrestlerStanding) {
    ActionWorld w;
    DebugCapture debug;
    WrestlerLoadRequest request = w.world.Request(4);
    request.scriptName = "Missing.fpu";
    w.world.Load(request);
    EXPECT_EQ(w.Slot(4).script, nullptr);
    EXPECT_TRUE(debug.Mentions("LoadFPU"));
    w.Status(4).action = 0;
    w.Status(4).move = w.Base(5);
    // The slot has no script at this point, so the control step must get by without one; the
    // action stays at 0.
    w.Slots().ControlByCpu(4);
    EXPECT_EQ(w.Status(4).action, 0);
}

TEST(AiScriptRunner, AWaitOfThreeStepsOnInTheThirdTick) {
    FpuScript source = EvenScript(2, 1);
    source.At(0, 0) = Wait(3, kRight);
    RunnerWorld w(source);
    w.Tick();
    w.Tick();
    EXPECT_EQ(w.Cursor(), std::make_pair(0, 0));
    // The wait spends nothing until the budget covers it whole: two ticks save up 2, then the
    // third makes 3 and all of it is spent at once.
    EXPECT_EQ(w.script->tickBudget, 2);
    w.Tick();
    EXPECT_EQ(w.Cursor(), std::make_pair(1, 0));
    EXPECT_EQ(w.script->tickBudget, 0);
    // The idle cell presses nothing.
    EXPECT_EQ(w.record.held[0], PadBit::kNone);
    EXPECT_EQ(w.record.direction, 5);
}

TEST(AiScriptRunner, AConditionStepsByItsAnswerAndAnUnfinishedActionEndsTheTick) {
    struct Case {
        const char* what;
        FpuCell first;
        std::pair<int, int> cursor;
    };
    const Case cases[] = {
        {"true condition: next", {9, kRight, kDown, 0, 0, 1}, {1, 0}},
        {"false condition: alternative", {9, kRight, kDown, 0, 0, 0}, {0, 1}},
        {"unfinished action stays", {38, kRight, kDown, 2, 0, 0}, {0, 0}},
        {"finished action: next", {38, kRight, kDown, 0, 0, 0}, {1, 0}},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FpuScript source = EvenScript(2, 2);
        source.At(0, 0) = c.first;
        w.Use(source);
        // Budget enough for several cells: only the unfinished action ends the run early.
        w.script->tickBudget = 4;
        w.Tick();
        EXPECT_EQ(w.Cursor(), c.cursor);
    }
    // With 9 preset the tick starts at 10, yet the unfinished action drops all of it instead of
    // saving it, and the adding cell to its right is never reached.
    FpuScript source = EvenScript(2, 1);
    source.At(0, 0) = {38, kRight, kStay, 2, 0, 0};
    source.At(1, 0) = kAddOne;
    w.Use(source);
    w.script->tickBudget = 9;
    w.Tick();
    EXPECT_EQ(w.script->tickBudget, 0);
    EXPECT_EQ(w.script->variables[0], 0);
}

TEST(AiScriptRunner, ACursorSteppedOffTheGridRestartsAtTheOrigin) {
    struct Case {
        uint8_t next;
        std::pair<int, int> offGrid;
    };
    // A 1 x 1 grid: every step leaves it, below 0 wrapping to 255.
    const Case cases[] = {{8, {0, 255}},   {4, {255, 0}}, {6, {1, 0}},   {2, {0, 1}}, {0, {0, 1}},
                          {7, {255, 255}}, {9, {1, 255}}, {1, {255, 1}}, {3, {1, 1}}};
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.next));
        FpuScript source = EvenScript(1, 1);
        source.At(0, 0) = {16, c.next, kStay, 8, 0, 0};  // presses up, costs a tick
        w.Use(source);
        w.Tick();
        EXPECT_EQ(w.Cursor(), c.offGrid);
        w.record.held[0] = 0;
        // The cursor is still off the grid here. The grid's one cell is (0, 0), so a press of up
        // in this tick proves that the run restarted there, after which the same step leaves the
        // grid again.
        w.Tick();
        EXPECT_EQ(w.record.held[0], PadBit::kUp);
        EXPECT_EQ(w.Cursor(), c.offGrid);
    }
}

TEST(AiScriptRunner, ARunStopsAfter1001CellsOrBackAtItsStartCell) {
    // (0, 0) leads into a loop between (1, 0) and (2, 0) that never comes back.
    FpuScript loop = EvenScript(3, 1);
    loop.At(0, 0) = {3, kRight, kStay, 0, 0, 0};
    loop.At(1, 0) = {8, kRight, kStay, 0, 1, 1};
    // Both directions are left, so the answer of the condition cannot change the path.
    loop.At(2, 0) = {9, 4, 4, 0, 2, 0};
    RunnerWorld w(loop);
    w.Tick();
    // 1001 cells: the start cell, then 500 pairs.
    EXPECT_EQ(w.script->variables[0], 500);
    // None of these cells costs a tick, so the one tick of budget is still there when the cell
    // limit stops the run.
    EXPECT_EQ(w.script->tickBudget, 1);

    FpuScript circle = EvenScript(2, 1);
    circle.At(0, 0) = {8, kRight, kStay, 0, 1, 1};
    circle.At(1, 0) = {9, 4, 4, 0, 2, 0};
    w.Use(circle);
    w.Tick();
    // Coming back to (0, 0) ends the run after one round, so the add happens once.
    EXPECT_EQ(w.script->variables[0], 1);
    EXPECT_EQ(w.Cursor(), std::make_pair(0, 0));
}

TEST(AiScriptRunner, ABudgetNeverSpentWrapsAndSkipsATick) {
    FpuScript source = EvenScript(1, 1);
    source.At(0, 0) = kAddOne;
    RunnerWorld w(source);
    // Each run adds once and returns to its start cell with the budget unspent. The budget climbs
    // to 255, the 256th tick wraps it to 0, and a run without budget executes nothing, which
    // leaves 255 adds.
    for (int tick = 0; tick < 256; ++tick)
        w.Tick();
    EXPECT_EQ(w.script->variables[0], 255);
    EXPECT_EQ(w.script->tickBudget, 0);
}

TEST(AiScriptRunner, AnUnknownOpcodeIsReportedOnceAndStepsByTheNextDirection) {
    const uint8_t unknown[] = {2,  7,   10,  24,  31,  40,  47,  54,  63,  65,
                               79, 105, 112, 143, 176, 191, 198, 223, 235, 255};
    RunnerWorld w;
    for (uint8_t opcode : unknown) {
        SCOPED_TRACE(static_cast<int>(opcode));
        // A 1 x 1 scene script: the next direction leaves it to the right, the alternative
        // downward.
        w.script.reset(LoadFPU("MoveHome.fpu"));
        ASSERT_NE(w.script, nullptr);
        w.Cell(0, 0) = {opcode, kRight, kDown, 0, 0, 0, 0};
        w.script->tickBudget = 1;
        // Capture starts after the load, so the one line counted below comes from the cell alone.
        DebugCapture debug;
        EXPECT_TRUE(w.Ready().ExecuteCell());
        EXPECT_EQ(w.Cursor(), std::make_pair(1, 0));
        ASSERT_EQ(debug.lines.size(), 1u);
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", opcode);
        EXPECT_TRUE(debug.Mentions(std::string("FPU Unknown Type -> ") + hex)) << debug.lines[0];
        EXPECT_TRUE(debug.Mentions("MoveHome.fpu")) << debug.lines[0];
    }
}

TEST(AiScriptRunner, DifficultyShiftsTheReversalGuardAndPressDraws) {
    struct Case {
        int8_t level;
        uint8_t reaction;
        uint8_t press;
        int divisor;
        int guardBelow;
        int pressBelow;
    };
    // The divisor fits reaction + 4 * level, the guard bound 255 * level / 100, and the press
    // bound adds press to that; each is at least 1. Level -25 with press 100 gives 100 - 63 = 37,
    // and level 50 with reaction 200 gives a divisor of 200 + 200 = 400.
    const Case cases[] = {
        {25, 0, 0, 100, 63, 63},   {-25, 99, 0, 1, 1, 1},    {-25, 0, 100, 1, 1, 37},
        {0, 0, 0, 1, 1, 1},        {0, 40, 200, 40, 1, 200}, {50, 200, 255, 400, 127, 382},
        {-25, 200, 10, 100, 1, 1},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " reaction "
                                        << int{c.reaction} << " press " << int{c.press});
        w.Restart();
        w.script->reaction = c.reaction;
        w.script->press = c.press;
        Match().scripts.difficulty = c.level;
        for (int tick = 0; tick < 200; ++tick) {
            GameRandom expected = Shell().random;
            // Cleared so that a 1 seen after the tick comes from this tick's draw.
            w.Status(0).guardByte = 0;
            w.Tick();
            // The draws have to be replayed in the runner's order: reversal, guard, press. With a
            // divisor of 1 the quotient can reach 2549, which the byte stores as 245.
            const int reversal = (expected.Next() % 2550) / c.divisor;
            EXPECT_EQ(w.Status(0).reversalByte, static_cast<uint8_t>(reversal));
            // A draw modulo 255 is 0 to 254, so a bound of 1 passes only on 0 and a bound of 382
            // always passes.
            EXPECT_EQ(w.Status(0).guardByte, expected.Next() % 255 < c.guardBelow ? 1 : 0);
            EXPECT_EQ(w.record.newPresses, expected.Next() % 255 < c.pressBelow ? 1 : 0);
            ASSERT_EQ(Shell().random.State(), expected.State());
        }
    }
}

TEST(AiScriptRunner, InALockUpTheScriptMayMirrorAPadPartner) {
    struct Case {
        const char* what;
        int32_t action;
        int8_t level;
        uint8_t partnerController;
        bool mirrored;
    };
    const Case cases[] = {
        {"lock-up 25, sure chance, pad partner", 25, 100, 1, true},
        {"lock-up 29", 29, 100, 1, true},
        {"standing", 0, 100, 1, false},
        {"level 0 never mirrors", 25, 0, 1, false},
        {"computer partner", 25, 100, 5, false},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        Match().scripts.difficulty = c.level;
        w.Status(0).action = c.action;
        w.Slot(2).controller = c.partnerController;
        PadRecord& pad = Shell().pads.Pad(0);
        for (int k = 0; k < kPadHistory; ++k) {
            // The pressed words differ in every frame, so equality below means the whole history
            // was copied, not just the current frame.
            pad.held[k] = 0x10 | (0x20u << (k % 4));
            pad.pressed[k] = 0x80u + k;
        }
        GameRandom before = Shell().random;
        w.Tick();
        EXPECT_EQ(w.record.held == pad.held && w.record.pressed == pad.pressed, c.mirrored);
        if (c.mirrored) {
            EXPECT_EQ(w.record.direction, 6);
        }
        // The lock-up chance is one more draw, made only in a lock-up.
        for (int i = 0; i < (c.action ? 4 : 3); ++i)
            before.Next();
        // Level 0 and a computer partner rule out mirroring but not the fourth draw.
        EXPECT_EQ(Shell().random.State(), before.State());
    }
}

TEST(AiScriptRunner, TheHeldDirectionGivesTheCodeTheSteeringAndTheLastHeldWord) {
    RunnerWorld w;
    for (int code = 1; code <= 9; ++code) {
        SCOPED_TRACE(code);
        FpuScript source = EvenScript(1, 1);
        source.At(0, 0) = {16, kStay, kStay, code, 0, 0};
        w.Use(source);
        // A stale value, so that the tick itself has to write the steering, for code 5 too.
        w.Status(0).steering = 9.0f;
        w.Tick();
        EXPECT_EQ(w.record.direction, code);
        EXPECT_FLOAT_EQ(w.Status(0).steering, SteeringOfDirection(static_cast<uint8_t>(code)));
        EXPECT_EQ(w.script->lastHeld, w.record.held[0]);
    }
}

}  // namespace
}  // namespace bex::test
