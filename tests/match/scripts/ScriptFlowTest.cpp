/*
 * Tests the script cells run by RunFlowOpcode: waits, steps and tests on script variables, and the
 * chance cell. The bool a call returns carries the meaning: for a wait, true ends it; for a test,
 * it is the answer. Each table row restarts the RunnerWorld, sets up its state and then runs one
 * cell. Where a draw matters, a copy of the shell's generator predicts it, and comparing the two
 * states shows whether the cell drew exactly as often as expected.
 */
#include <gtest/gtest.h>

#include <climits>

#include "common/GameRandom.h"
#include "engine/motion/MotionHeaders.h"
#include "match/scripts/RunnerWorld.h"
#include "match/scripts/ScriptOpcodes.h"

namespace bex::test {
namespace {

AiScriptCell FlowCell(uint8_t opcode, int32_t p1, int32_t p2 = 0, int32_t p3 = 0) {
    return {opcode, 5, 5, 0, p1, p2, p3};
}

// Calls the cell until it finishes (at most limit calls); how many calls it took.
int CallsToFinish(RunnerWorld& w, const AiScriptCell& cell, int limit = 100) {
    // Fetched once, before the loop, so all calls go to the same runner and the wait's counter can
    // build up between them.
    AiScriptRunner& runner = w.Ready();
    for (int call = 1; call <= limit; ++call) {
        if (RunFlowOpcode(runner, cell)) return call;
    }
    // Expected counts start at 1, so -1 can't match one: a wait that doesn't end fails the
    // comparison instead of hanging the test.
    return -1;
}

TEST(ScriptFlow, ARandomWaitStartsItsCounterByADrawWhenItCan) {
    struct Case {
        int32_t p1;
        int32_t p2;
        bool draws;
    };
    // A draw needs P2 above P1. With 10, 10 and 20, 10 the counter starts at 0 and takes 11 calls
    // to pass 10; INT_MIN as P2 is passed at once, so one call is enough.
    const Case cases[] = {
        {2, 10, true}, {-5, 0, true}, {10, 10, false}, {20, 10, false}, {INT_MAX, INT_MIN, false},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1 << ", " << c.p2);
        w.Restart();
        GameRandom expected = Shell().random;
        // The draw is reduced by P2 - P1, but P1 is not added back. For 2 and 10, a remainder of 3
        // modulo 8 starts the counter at 3, and the wait takes 10 - 3 + 1 = 8 calls. The
        // subtraction is done in 64 bits so that it can't overflow.
        const int start = c.draws ? static_cast<int>(expected.Next() % (int64_t{c.p2} - c.p1)) : 0;
        // Finished once the counter passes P2.
        const int calls = std::max(1, c.p2 - start + 1);
        EXPECT_EQ(CallsToFinish(w, FlowCell(4, c.p1, c.p2)), calls);
        EXPECT_EQ(Shell().random.State(), expected.State());
    }
}

TEST(ScriptFlow, StrikeWaitsHoldTheCellUntilTheWindowTime) {
    DescB strike;
    strike.kind = 1;
    strike.values[1] = 5;  // active window start
    strike.values[2] = 8;  // active window end
    // Has the same window times as the strike, so only its kind can make the wait end at once.
    DescB grapple = strike;
    grapple.kind = 2;
    struct Case {
        const char* what;
        uint8_t opcode;
        const DescB* move;
        float motionTime;
        int calls;
    };
    // P1 is 2 in each row, so a wait that holds ends on the third call, when its counter passes 2;
    // the motion time doesn't move between calls. Opcode 5 looks at the window start and opcode 6
    // at its end: time 6 is past 5 but short of 8. A time equal to the start still holds.
    const Case cases[] = {
        {"no move", 5, nullptr, 0, 1},
        {"not a strike", 5, &grapple, 0, 1},
        {"window start already passed", 5, &strike, 6, 1},
        {"at the window start: limit 2", 5, &strike, 5, 3},
        {"window end ahead", 6, &strike, 6, 3},
        {"window end passed", 6, &strike, 8.5f, 1},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        w.Status(0).move = c.move;
        w.Status(0).pose.motionTime = c.motionTime;
        EXPECT_EQ(CallsToFinish(w, FlowCell(c.opcode, 2)), c.calls);
    }
}

TEST(ScriptFlow, VariableStepsWrapAndRefuseWhatCannotBeDone) {
    struct Case {
        const char* what;
        int32_t index;
        int32_t op;
        int32_t operand;
        int32_t before;
        int32_t after;
        int draws;
    };
    // Results wrap to 32 bits: 65536 * 65536 is 2^32, which leaves 0. INT_MIN / -1 doesn't fit an
    // int and is undefined in C++, so the cell can't simply divide; it must give INT_MIN, and 0
    // for the remainder. A zero operand leaves the 9 as it was.
    const Case cases[] = {
        {"set", 3, 0, 7, 1, 7, 0},
        {"add wraps", 3, 1, 1, INT_MAX, INT_MIN, 0},
        {"subtract wraps", 3, 2, 1, INT_MIN, INT_MAX, 0},
        {"multiply wraps", 3, 3, 65536, 65536, 0, 0},
        {"divide truncates", 3, 4, 2, -7, -3, 0},
        {"divide INT_MIN by -1", 3, 4, -1, INT_MIN, INT_MIN, 0},
        {"divide by 0", 3, 4, 0, 9, 9, 0},
        {"remainder", 3, 5, 4, -7, -3, 0},
        {"remainder of INT_MIN by -1", 3, 5, -1, INT_MIN, 0, 0},
        {"remainder by 0", 3, 5, 0, 9, 9, 0},
        {"random step by 0", 3, 6, 0, 9, 9, 0},
        {"index 10", 10, 0, 7, 1, 1, 0},
        {"index -1", -1, 1, 7, 1, 1, 0},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart();
        w.script->variables.fill(1);
        // A row with an index outside 0..9 watches slot 3 instead, which must keep its 1.
        const int slot = c.index >= 0 && c.index < 10 ? c.index : 3;
        w.script->variables[static_cast<size_t>(slot)] = c.before;
        const uint32_t state = Shell().random.State();
        EXPECT_TRUE(RunFlowOpcode(w.Ready(), FlowCell(8, c.index, c.op, c.operand)));
        EXPECT_EQ(w.script->variables[static_cast<size_t>(slot)], c.after);
        for (int i = 0; i < 10; ++i) {
            if (i != slot) {
                EXPECT_EQ(w.script->variables[static_cast<size_t>(i)], 1) << i;
            }
        }
        // No row may draw, not even the random step, because its operand is 0.
        EXPECT_EQ(Shell().random.State(), state);
    }
    // Copied before the call, so it yields the number the cell is about to draw. Op 99 is taken as
    // a random step too, and a negative operand still draws.
    GameRandom expected = Shell().random;
    RunFlowOpcode(w.Ready(), FlowCell(8, 0, 99, -10));
    EXPECT_EQ(w.script->variables[0], expected.Next() % -10);
}

TEST(ScriptFlow, VariableTestsReadAMissingVariableAsZero) {
    struct Case {
        int32_t index;
        int32_t op;
        int32_t value;
        bool answer;
    };
    const Case cases[] = {
        {0, 0, 4, true},  {0, 0, 5, false},  {0, 1, 5, true},       {0, 1, 4, false},
        {0, 2, 5, true},  {0, 2, 6, false},  {0, -3, 6, false},     {10, 0, 0, false},
        {10, 1, 0, true}, {-1, 2, 1, false}, {INT_MIN, 0, 1, true},
    };
    RunnerWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " op " << c.op << " " << c.value);
        w.Restart();
        // Filling with 5 tells a missing variable from a stored one: index 10 with op 0 and value
        // 0 must answer false, as 0 against 0 does, while a stray 5 would differ from 0 and answer
        // true.
        w.script->variables.fill(5);
        EXPECT_EQ(RunFlowOpcode(w.Ready(), FlowCell(9, c.index, c.op, c.value)), c.answer);
    }
}

TEST(ScriptFlow, AChanceDrawsOnlyWhenItCanDivide) {
    RunnerWorld w;
    const uint32_t state = Shell().random.State();
    // The answer is false even though a remainder of 0 would reach a P1 of -5: with P2 at 0 the
    // cell gives up before drawing.
    EXPECT_FALSE(RunFlowOpcode(w.Ready(), FlowCell(64, -5, 0)));
    EXPECT_EQ(Shell().random.State(), state);
    for (int32_t p2 : {1, 7, 100, -100, INT_MIN}) {
        for (int32_t p1 : {0, 3, 50}) {
            GameRandom expected = Shell().random;
            // True once the remainder reaches P1. With P2 = 1 the remainder is 0, so P1 = 0
            // answers true while 3 and 50 answer false.
            const bool answer = expected.Next() % p2 >= p1;
            EXPECT_EQ(RunFlowOpcode(w.Ready(), FlowCell(64, p1, p2)), answer) << p1 << " " << p2;
            EXPECT_EQ(Shell().random.State(), expected.State());
        }
    }
}

}  // namespace
}  // namespace bex::test
