/*
 * Drives the opening bell and the time limit of MatchRules tick by tick and checks the state they
 * leave behind. A test sets fields of the rules in a RulesWorld, calls one update method a known
 * number of times, then reads back state bits, fades and clocks. Sounds collect in the world until
 * TakePlayed, so an exact list after several ticks also shows that nothing rang twice. The two
 * updates share the running field: the bell sets it, and the time limit does nothing without it.
 */
#include <gtest/gtest.h>

#include "match/rules/RulesWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using SePlays = std::vector<SoundManager::SePlay>;

// The bell also writes its one log line, which tells a road playing in a window that the fight
// is on.
TEST(UpdateStartBell, RunsShowsRingsThenFadesOutToDone) {
    RulesWorld w;
    MatchRules& rules = w.Rules();
    DebugCapture debug;
    int running = 0, shown = 0, rung = 0, done = 0, logged = 0;
    // The variables below keep the first frame on which their condition held, with 0 meaning not
    // yet, so frames count from 1. The fade should end near frame 31 + 200 = 231; the ticks left
    // up to 300 show that clock and bell then stay still.
    for (int frame = 1; frame <= 300; ++frame) {
        rules.UpdateStartBell();
        if (!running && rules.running) running = frame;
        if (!shown && (rules.startState & 0x1)) shown = frame;
        if (!rung && !w.played.empty()) rung = frame;
        if (!logged && !debug.lines.empty()) logged = frame;
        if (!done && (rules.startState & 0x4)) done = frame;
    }
    EXPECT_EQ(running, 11) << "after the clock passes 10";
    EXPECT_EQ(shown, 31);
    EXPECT_EQ(rung, 41);
    EXPECT_EQ(logged, 41);
    EXPECT_EQ(debug.lines, std::vector<std::string>{"Match started: the bell"});
    // 0.005 a tick: 200 ticks, give or take the rounding of 200 float steps.
    EXPECT_NEAR(done - shown, 200, 1);
    // The shown bit 0x1 is cleared when the fade ends, while 0x2 and 0x4 remain.
    EXPECT_EQ(rules.startState, 0x6);
    EXPECT_EQ(rules.startClock, static_cast<float>(done - 1)) << "the clock stops once done";
    EXPECT_EQ(w.TakePlayed(), (SePlays{{1, 0}}));
}

TEST(UpdateStartBell, AClockAlreadyPastTheBellDoesEverythingAtOnce) {
    RulesWorld w;
    MatchRules& rules = w.Rules();
    rules.startClock = 999.0f;
    rules.UpdateStartBell();
    EXPECT_EQ(rules.running, 1);
    // One call crosses all the thresholds, but the fade still starts from full, so 0x4 is not set
    // yet.
    EXPECT_EQ(rules.startState, 0x3);
    EXPECT_EQ(rules.startFade, 1.0f);
    EXPECT_EQ(w.TakePlayed(), (SePlays{{1, 0}}));
}

// Running under the rule word's time limit, two frames short of it.
struct TimedMatch : RulesWorld {
    explicit TimedMatch(uint32_t limitBit, float limit) {
        Rules().ruleWord = (Rules().ruleWord & ~RuleFlag::kNoTimeLimit) | limitBit;
        Rules().running = 1;
        // The first update brings the clock to limit - 1, the second to the limit itself. Whole
        // numbers of this size are exact in a float, so plain equality works on the clock.
        Rules().matchClock = limit - 2.0f;
        // Slot 0 starts as a winner to show that time up adds kLost and keeps the flags already
        // there.
        Rules().participantFlags = {ParticipantFlag::kWinner, 0, 0, 0, 0, 0};
    }
};

TEST(UpdateTimeLimit, TimeUpAtTheLimitMarksEveryoneLostAndRingsOnce) {
    struct Case {
        uint32_t bit;
        float limit;
    };
    // Minutes as ticks, at 60 ticks a second: 10 * 60 * 60 = 36000.
    const Case cases[] = {{RuleFlag::kTimeLimit10, 36000},
                          {RuleFlag::kTimeLimit20, 72000},
                          {RuleFlag::kTimeLimit30, 108000},
                          {RuleFlag::kTimeLimit60, 216000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        TimedMatch w(c.bit, c.limit);
        MatchRules& rules = w.Rules();
        rules.UpdateTimeLimit();
        EXPECT_EQ(rules.timeState, 0) << "a tick short";
        rules.UpdateTimeLimit();
        EXPECT_EQ(rules.timeState, 0x3);
        EXPECT_EQ(rules.timeFade, 1.0f);
        EXPECT_EQ(rules.resultKind, ResultKind::kTimeUp);
        EXPECT_EQ(rules.participantFlags[0], ParticipantFlag::kWinner | ParticipantFlag::kLost);
        for (int slot = 1; slot < MatchRules::kSlots; ++slot)
            EXPECT_EQ(rules.participantFlags[slot], ParticipantFlag::kLost) << slot;
        EXPECT_EQ(rules.decided, 1);
        // The match is decided by now, so this tick must add no third sound.
        rules.UpdateTimeLimit();
        EXPECT_EQ(w.TakePlayed(), (SePlays{{253, 10}, {1, 60}}))
            << "the time bell, then the decision's";
    }
}

TEST(UpdateTimeLimit, TheClockRunsOnlyWhileRunningUndecidedAndWithALimit) {
    struct Case {
        const char* what;
        uint32_t limitBit;
        uint8_t running, decided;
        float clockAfter;
    };
    // Without a limit bit the clock still advances, 35998 + 2 = 36000, yet reaching that number
    // decides nothing.
    const Case cases[] = {
        {"not running", RuleFlag::kTimeLimit10, 0, 0, 35998},
        {"decided", RuleFlag::kTimeLimit10, 1, 1, 35998},
        {"no time limit", 0, 1, 0, 36000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimedMatch w(c.limitBit, 36000);
        MatchRules& rules = w.Rules();
        rules.running = c.running;
        rules.decided = c.decided;
        rules.UpdateTimeLimit();
        rules.UpdateTimeLimit();
        EXPECT_EQ(rules.matchClock, c.clockAfter);
        EXPECT_EQ(rules.timeState, 0);
        EXPECT_EQ(rules.participantFlags[1], 0);
        EXPECT_TRUE(w.TakePlayed().empty());
    }
}

TEST(UpdateTimeLimit, TheTimeUpDisplayFadesByAThousandthATick) {
    RulesWorld w;
    MatchRules& rules = w.Rules();
    rules.running = 1;
    rules.decided = 1;
    rules.timeState = 0x3;
    rules.timeFade = 0.0025f;
    // The fade scales with the frame's delta: 0.0025 - 2 * 0.001 leaves 0.0005. The next tick
    // would go below zero, so it stops at exactly 0 and clears 0x1. Being decided does not halt
    // this fade.
    w.world.Game().frame.delta = 2.0f;
    rules.UpdateTimeLimit();
    EXPECT_EQ(rules.timeState, 0x3);
    EXPECT_FLOAT_EQ(rules.timeFade, 0.0005f);
    rules.UpdateTimeLimit();
    EXPECT_EQ(rules.timeState, 0x2);
    EXPECT_EQ(rules.timeFade, 0.0f);
}

}  // namespace
}  // namespace bex::test
