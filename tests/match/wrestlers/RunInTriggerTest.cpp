/*
 * Tests when a waiting wrestler's trigger puts it in the run-in queue. A trigger holds three
 * condition words: the bits of one word must all come true, though not at the same time, while any
 * one finished word is enough. Words are evaluated at every 61st check, and met bits are cleared
 * in place, so the trigger itself remembers its progress. Queueing also needs room, which a full
 * queue or an entering group denies until a later evaluation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "match/wrestlers/RunInWorld.h"

namespace bex::test {
namespace {

// A value of 255 marks a free place in the queue.
constexpr std::array<uint8_t, 4> kNobody = {255, 255, 255, 255};

TEST(RunInTrigger, AFirstWordOfZeroQueuesAtTheFirstCheck61TicksAfterLoading) {
    RunInWorld r;
    RunInTrigger& trigger = r.LoadWaiting(1, 0, {0, kUnused, kUnused});
    for (int tick = 1; tick <= 60; ++tick) {
        r.Slots().UpdateAll();
        ASSERT_EQ(r.RunIn().pending, 0) << tick;
    }
    // The 61st tick evaluates the word, sets tickCounter back to 0 and counts one check. Queueing
    // only starts the delay, so inProgress is still 0.
    r.Slots().UpdateAll();
    EXPECT_EQ(r.RunIn().pending, 1);
    EXPECT_EQ(r.RunIn().inProgress, 0);
    EXPECT_EQ(r.RunIn().queue, (std::array<uint8_t, 4>{1, 255, 255, 255}));
    EXPECT_GE(r.RunIn().delay, 600.0f);
    EXPECT_LT(r.RunIn().delay, 3600.0f);
    EXPECT_EQ(trigger.tickCounter, 0);
    EXPECT_EQ(trigger.checkCounter, 1);
}

TEST(RunInTrigger, MetBitsStayClearedUntilTheRestComeTrue) {
    RunInWorld r;
    // Two conditions in one word: 0x1 wants a clock of at least 1800, and 0x20 is unmet at a Body
    // of 500 and met at 0.
    RunInTrigger& trigger = r.LoadWaiting(1, 0, {0x21, kUnused, kUnused});
    Match().rules.matchClock = 2000.0f;
    r.w.Status(0).Body = 500.0f;
    r.Check(61);
    // The clock bit is gone and 0x20 is left, so from here on the word waits for Body alone.
    EXPECT_EQ(trigger.conditions[0], 0x20);
    EXPECT_FALSE(r.Queued(1));

    r.w.Status(0).Body = 0.0f;
    // The tick counter started over at the last evaluation, so another 60 checks do nothing and
    // the 61st decides.
    r.Check(60);
    EXPECT_FALSE(r.Queued(1));
    r.Check(1);
    EXPECT_TRUE(r.Queued(1));
    EXPECT_EQ(trigger.conditions[0], 0);
}

TEST(RunInTrigger, EachConditionBitTestsItsOwnFact) {
    struct Case {
        const char* what;
        std::array<int32_t, 3> words;
        std::function<void(RunInWorld&)> set;
        bool queued;
        // What conditions[0] must hold after the check: 0 if the word was finished, otherwise the
        // bits still waiting.
        int32_t firstLeft;
    };
    // These helpers return lambdas that hold their arguments by value, since they run later,
    // inside the case loop. Because they capture, the table needs std::function instead of a
    // function pointer.
    auto clock = [](float t) { return [t](RunInWorld&) { Match().rules.matchClock = t; }; };
    auto body = [](float v) { return [v](RunInWorld& r) { r.w.Status(0).Body = v; }; };
    auto momentum = [](float v) { return [v](RunInWorld& r) { r.w.Status(0).Momentum = v; }; };
    auto logged = [](const char* name) {
        return [name](RunInWorld&) { Match().rules.LogMove(0, name, 1, 1); };
    };
    auto at = [](float x, float z) {
        return [x, z](RunInWorld& r) { r.w.Slot(0).bodyPoint = {x, 12.0f, z}; };
    };
    auto action = [](int32_t a) { return [a](RunInWorld& r) { r.w.Status(0).action = a; }; };
    // The check counter is 7 at the check: EX move 7, dive 1, item attack 7 ("I1AtkV").
    const Case cases[] = {
        {"clock 1800", {0x1, kUnused, kUnused}, clock(1800), true, 0},
        {"clock short of 1800", {0x1, kUnused, kUnused}, clock(1799), false, 0x1},
        {"clock 36000", {0x10, kUnused, kUnused}, clock(36000), true, 0},
        {"Body 1000", {0x40, kUnused, kUnused}, body(1000), true, 0},
        {"Body 1001", {0x40, kUnused, kUnused}, body(1001), false, 0x40},
        {"Momentum 1000", {0x400, kUnused, kUnused}, momentum(1000), true, 0},
        {"Momentum 15000", {0x1000, kUnused, kUnused}, momentum(15000), true, 0},
        {"Momentum 14999", {0x1000, kUnused, kUnused}, momentum(14999), false, 0x1000},
        {"EX move 7", {0x8000, kUnused, kUnused}, logged("CBThrEX_A"), true, 0},
        {"another EX move", {0x8000, kUnused, kUnused}, logged("NCGrp_EX"), false, 0x8000},
        {"dive 1", {0x10000, kUnused, kUnused}, logged("TDiv_D1"), true, 0},
        {"item attack 7", {0x20000, kUnused, kUnused}, logged("I1AtkV"), true, 0},
        {"item attack 1", {0x20000, kUnused, kUnused}, logged("I0AtkV"), false, 0x20000},
        {"stage corner", {0x40000, kUnused, kUnused}, at(70, 300), true, 0},
        {"past the stage", {0x40000, kUnused, kUnused}, at(70.5f, 300), false, 0x40000},
        {"near side", {0x80000, kUnused, kUnused}, at(-40, -100), true, 0},
        {"left aisle", {0x100000, kUnused, kUnused}, at(-25, 180), true, 0},
        {"right aisle", {0x200000, kUnused, kUnused}, at(120, 260), true, 0},
        {"stunned", {0x400000, kUnused, kUnused}, action(12), true, 0},
        {"action 41", {0x800000, kUnused, kUnused}, action(41), true, 0},
        {"action 42", {0x800000, kUnused, kUnused}, action(42), false, 0x800000},
        {"the first unmet bit stops the word", {0x41, kUnused, kUnused}, clock(2000), false, 0x40},
        {"a bit no condition names", {0x1000000, kUnused, kUnused}, clock(2000), false, 0x1000000},
        {"the next word", {0x20, 0x1, kUnused}, clock(2000), true, 0x20},
        {"no word used", {kUnused, kUnused, kUnused}, clock(2000), false, kUnused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunInWorld r;
        // Body starts high so that 0x20 and 0x40 stay unmet unless a case lowers it.
        r.w.Status(0).Body = 10000.0f;
        r.w.Status(0).Momentum = 10000.0f;
        RunInTrigger& trigger = r.LoadWaiting(1, 0, c.words);
        // The evaluation adds one, giving the 7 that the move cases of the table rely on.
        trigger.checkCounter = 6;
        c.set(r);
        r.Check(61);
        EXPECT_EQ(r.Queued(1), c.queued);
        EXPECT_EQ(trigger.conditions[0], c.firstLeft);
    }
}

// 6 and 255 lie past the last slot, and 4 is a slot with nobody in it. The 200 checks would cover
// three evaluations, yet the tick counter does not even start.
TEST(RunInTrigger, ATargetOutsideTheSixSlotsOrEmptyIsNoTarget) {
    for (uint8_t target : {6, 255, 4}) {
        SCOPED_TRACE(static_cast<int>(target));
        RunInWorld r;
        RunInTrigger& trigger = r.LoadWaiting(1, target, {0, kUnused, kUnused});
        r.Check(200);
        EXPECT_EQ(r.RunIn().pending, 0);
        EXPECT_EQ(r.RunIn().queue, kNobody);
        EXPECT_EQ(trigger.tickCounter, 0);
    }
}

// Conditions that come true while there is no room stay met; the wrestler queues at the first
// later check with room.
TEST(RunInTrigger, AWrestlerWithoutRoomQueuesAtTheFirstLaterCheck) {
    struct Case {
        const char* what;
        std::vector<int> group;
        int late;
        float delay;
        // Always a multiple of 61, as queueing happens only at an evaluation. The first group is
        // in after tick 121, so the evaluation at 122 succeeds. The second is in after tick 320,
        // so the one at 305 is too early and the next comes at 366.
        int queuedAt;
    };
    const Case cases[] = {
        // The group enters in tick 1 and until tick 121.
        {"while a run-in enters", {1}, 3, 1.0f, 122},
        // Four wait until tick 200 and enter until tick 320.
        {"while four are queued", {1, 3, 4, 5}, 2, 200.0f, 366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunInWorld r;
        for (int slot : c.group)
            r.LoadWaiting(slot, 0, {0, kUnused, kUnused});
        r.Check(61);
        ASSERT_TRUE(r.Queued(c.group.back()));
        r.RunIn().delay = c.delay;
        Match().rules.matchClock = 2000.0f;
        // The second case reuses slot 2, which the kit has already filled, so the slot is emptied
        // before the waiting wrestler is loaded into it.
        r.Slots().UnloadWrestler(c.late);
        RunInTrigger& trigger = r.LoadWaiting(c.late, 0, {0x1, kUnused, kUnused});
        int tick = 0;
        while (!r.Queued(c.late) && tick < 1000) {
            ++tick;
            // Run-ins are updated before the check, so room that opens in a tick can be used in
            // that same tick.
            r.Slots().UpdateRunIns();
            r.Check(1);
            if (tick == 61) {
                EXPECT_FALSE(r.Queued(c.late));
                // The condition was met and cleared at the first evaluation, so only the missing
                // room holds the wrestler back.
                EXPECT_EQ(trigger.conditions[0], 0);
            }
        }
        EXPECT_EQ(tick, c.queuedAt);
        EXPECT_EQ(r.RunIn().queue[0], c.late);
        EXPECT_EQ(r.RunIn().pending, 1);
        EXPECT_EQ(r.RunIn().inProgress, 0);
    }
}

}  // namespace
}  // namespace bex::test
