/*
 * Checks how the rules find out who is left, mark winners and losers, and turn those marks into a
 * result, a bell, stage calls and one log line. Most tests write participantFlags and team by
 * hand, call one step and compare all six slots, so a mark on a wrong or empty slot shows up. The
 * flags are the shared state: the counting and marking steps change them, DecideResult reads them
 * and freezes the figures of that moment, and the next UpdateEndDelay writes the line.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "match/rules/RefereeWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

namespace PF = ParticipantFlag;
using Flags = std::array<uint8_t, 6>;
constexpr uint32_t kSingles = RuleFlag::kNoCountOut;
constexpr uint32_t kTag = RuleFlag::kNoCountOut | RuleFlag::kPartnerMode;

TEST(CountRemaining, TheOneLeftWinsWithTheTeam) {
    RefereeWorld w(kSingles, {0, 1, 2});
    MatchRules& r = w.Rules();
    // Slots 0 and 1 share team 0 against slot 2. The empty slots 3 to 5 carry team byte 0 as well,
    // which the last check relies on.
    r.team = {0, 0, 2, 0, 0, 0};
    EXPECT_EQ(r.CountRemaining(), 3);
    EXPECT_EQ(r.winnerSlot, MatchRules::kNone);

    r.participantFlags = {PF::kOut, 0, PF::kOutsideRing | PF::kLost, 0, 0, 0};
    EXPECT_EQ(r.CountRemaining(), 1);
    EXPECT_EQ(r.winnerSlot, 1);
    // Slot 0 is out but shares the win as the mate of slot 1, and keeps its kOut bit. Slots 3 to 5
    // have the same team byte and stay 0, as nobody is in them.
    EXPECT_EQ(r.participantFlags, (Flags{PF::kOut | PF::kWinnerMate, PF::kWinner,
                                         PF::kOutsideRing | PF::kLost, 0, 0, 0}));
}

TEST(CountRemaining, UnderTagRulesOnlyLegalMenCount) {
    RefereeWorld w(kTag, {0, 1, 2});
    MatchRules& r = w.Rules();
    // Slots 0 and 2 have no flag against them, yet without kLegal they are not counted, which
    // leaves slot 1 as the winner.
    r.participantFlags = {0, PF::kLegal, 0, 0, 0, 0};
    EXPECT_EQ(r.CountRemaining(), 1);
    EXPECT_EQ(r.winnerSlot, 1);
}

// Team bytes are any byte: each value is a team of its own, however large.
TEST(CountTeamsRemaining, CountsEveryTeamByteAndMarksTheLastTeam) {
    struct Case {
        const char* what;
        uint32_t rules;
        Flags team;
        Flags flags;
        int teams;
        Flags after;
        uint8_t winner;
    };
    // With one team left, its members get kWinner, or kWinnerMate when they are outside the ring
    // or, under tag rules, not the legal man. In the row of 6s the third man's kLost is replaced
    // by kWinner, not added to. A loser who is out gains kLost unless kFallLoser already marks
    // him. The winner slot is filled in under tag rules and stays kNone in the singles rows.
    const Case cases[] = {
        {"three teams", kSingles, {0, 1, 2}, {}, 3, {}, MatchRules::kNone},
        {"teams past the windows", kSingles, {7, 200, 255}, {}, 3, {}, MatchRules::kNone},
        {"two out, a high team left",
         kSingles,
         {9, 200, 255},
         {PF::kOut, 0, PF::kOut | PF::kFallLoser},
         1,
         {PF::kOut | PF::kLost, PF::kWinner, PF::kOut | PF::kFallLoser},
         MatchRules::kNone},
        {"one team of high bytes",
         kSingles,
         {6, 6, 6},
         {0, PF::kOutsideRing, PF::kLost},
         1,
         {PF::kWinner, PF::kOutsideRing | PF::kWinnerMate, PF::kWinner},
         MatchRules::kNone},
        {"tag: legal man wins, mates share",
         kTag,
         {0, 0, 1},
         {PF::kWinnerMate, PF::kLegal, PF::kLost | PF::kOut},
         1,
         {PF::kWinnerMate, PF::kLegal | PF::kWinner, PF::kLost | PF::kOut},
         1},
        {"tag: a mate before the legal man",
         kTag,
         {3, 3, 4},
         {0, PF::kLegal, PF::kOut},
         1,
         {PF::kWinnerMate, PF::kLegal | PF::kWinner, PF::kOut | PF::kLost},
         1},
    };
    RefereeWorld w(kSingles, {0, 1, 2});
    // The reference is taken once and used across each Restart, so Restart has to reset the rules
    // in place.
    MatchRules& r = w.Rules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart(c.rules);
        r.team = c.team;
        r.participantFlags = c.flags;
        EXPECT_EQ(r.CountTeamsRemaining(), c.teams);
        // While several teams are left the call must leave the flags as they were, so those rows
        // compare with their own input.
        EXPECT_EQ(r.participantFlags, c.teams == 1 ? c.after : c.flags);
        EXPECT_EQ(r.winnerSlot, c.winner);
    }
}

TEST(RecordElimination, NewestFirstEachOnceTheOldestDropsOut) {
    RefereeWorld w(kSingles);
    MatchRules& r = w.Rules();
    // The second 2 is a repeat, and 7 and -1 name no slot, so all three are ignored. The list
    // grows at the front: 2, then 0 2, then 1 0 2, up to 5 4 3 1 0 2.
    for (int slot : {2, 0, 2, 7, -1, 1, 3, 4, 5})
        r.RecordElimination(slot);
    EXPECT_EQ(r.eliminations, (Flags{5, 4, 3, 1, 0, 2}));
    // Repeats of the oldest entry and of a middle one do not move them to the front.
    r.RecordElimination(2);
    r.RecordElimination(4);
    EXPECT_EQ(r.eliminations, (Flags{5, 4, 3, 1, 0, 2}));
}

TEST(MarkOthersLost, OnlyTheUndecidedLose) {
    RefereeWorld w(kSingles, {0, 1, 2, 3, 4});
    MatchRules& r = w.Rules();
    r.team = {0, 0, 1, 1, 0, 1};
    r.participantFlags = {0, PF::kWinner, PF::kFallLoser, PF::kOut, PF::kOutsideRing, 0};
    // The mates have to be marked first: slot 0 has no flag yet, so MarkOthersLost would take him
    // for undecided. After this call slots 0 and 4 are covered by the win of slot 1, and slot 3 is
    // the one left to gain kLost. Slot 5 is empty and keeps 0.
    r.MarkWinnerTeam();
    r.MarkOthersLost();
    EXPECT_EQ(r.participantFlags,
              (Flags{PF::kWinnerMate, PF::kWinner, PF::kFallLoser, PF::kOut | PF::kLost,
                     PF::kOutsideRing | PF::kWinnerMate, 0}));
}

TEST(DecideResult, ResultsGaugesBellAndWinnerCalls) {
    RefereeWorld w(kSingles, {0, 1, 2, 3});
    MatchRules& r = w.Rules();
    r.matchClock = 1234.0f;
    r.participantFlags = {PF::kWinner, PF::kWinnerMate, PF::kLost, PF::kOutsideRing, 0, 0};
    w.Status(0).Body = 321.0f;
    w.Status(2).Body = -5.0f;
    r.DecideResult();
    EXPECT_EQ(r.decided, 1);
    // Winner and mate both give 1, a loser 2, and slot 3, who is neither, gives 4; empty slots
    // stay 0.
    EXPECT_EQ(r.result, (Flags{1, 1, 2, 4, 0, 0}));
    EXPECT_EQ(r.gaugeAtDecision[0], 321.0f);
    // Body is copied as it is, without being clamped at zero.
    EXPECT_EQ(r.gaugeAtDecision[2], -5.0f);
    EXPECT_EQ(r.gaugeAtDecision[4], 0.0f);
    EXPECT_EQ(r.clockAtDecision, 1234.0f);
    EXPECT_EQ(r.ruleWordAtDecision, kSingles);
    EXPECT_EQ(w.TakePlayed(), (Played{{1, 60}}));
    EXPECT_EQ(w.stageCalls,
              (std::vector<std::string>{"PlayWinnerTheme", "AnnounceWinner", "Play 120"}));
}

TEST(DecideResult, NobodyLeftOrTimeUpGetsNoWinnerCalls) {
    struct Case {
        const char* what;
        uint8_t timeState;
        uint8_t flags;
        uint8_t kind;
        int bellDelay;
    };
    // With everyone out the kind becomes kCountOut and the bell waits 120 instead of 60. For time
    // up DecideResult leaves kPinfall as the kind.
    for (const Case& c : {Case{"nobody left", 0, PF::kOut, ResultKind::kCountOut, 120},
                          Case{"time up", 0x01, 0, ResultKind::kPinfall, 60}}) {
        SCOPED_TRACE(c.what);
        RefereeWorld w(kSingles);
        w.Rules().timeState = c.timeState;
        w.Rules().participantFlags = {c.flags, 0, c.flags, 0, 0, 0};
        w.Rules().DecideResult();
        EXPECT_EQ(w.Rules().resultKind, c.kind);
        EXPECT_EQ(w.TakePlayed(), (Played{{1, c.bellDelay}}));
        EXPECT_TRUE(w.stageCalls.empty());
    }
}

// The first pass of the referee after the decision writes one log line: how the match was
// decided and when, and each wrestler's outcome, the damage its blows took and the moves it
// started; the next passes write nothing, and the next match starts its figures afresh.
TEST(DecisionLine, OneLinePerMatchWithEachWrestlersFigures) {
    struct Case {
        const char* what;
        uint8_t timeState;
        Flags flags;
        uint8_t kind;
        float clock;
        std::string line;
    };
    // The line shows the clock at 60 units to the second with the fraction cut: 3725 / 60 is
    // 62.08, so 01:02, and 59 is still 00:00. Damage is rounded to the nearest whole number,
    // 1234.4 to 1234 and 250.6 to 251. In the two rows without a winner kLost reads as "drew".
    const Case cases[] = {
        {"a pinfall",
         0,
         {PF::kFallLoser, 0, PF::kWinner, 0, 0, 0},
         ResultKind::kPinfall,
         3725.0f,
         "Match decided by pinfall at 01:02: slot 0 \"A\" (pad 1) lost, took 1234 damage, "
         "started 4 moves; slot 2 \"B\" (CPU) won, took 251 damage, started 7 moves"},
        {"time up",
         0x01,
         {PF::kLost, 0, PF::kLost, 0, 0, 0},
         ResultKind::kTimeUp,
         36000.0f,
         "Match decided by time-up at 10:00: slot 0 \"A\" (pad 1) drew, took 1234 damage, "
         "started 4 moves; slot 2 \"B\" (CPU) drew, took 251 damage, started 7 moves"},
        {"both counted out",
         0,
         {PF::kOut | PF::kLost, 0, PF::kOut | PF::kLost, 0, 0, 0},
         ResultKind::kCountOut,
         59.0f,
         "Match decided by count-out at 00:00: slot 0 \"A\" (pad 1) drew, took 1234 damage, "
         "started 4 moves; slot 2 \"B\" (CPU) drew, took 251 damage, started 7 moves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefereeWorld w(kSingles);
        MatchRules& r = w.Rules();
        w.Slot(0).controller = 1;
        r.movesStarted = {4, 0, 7, 0, 0, 0};
        r.damageTaken = {1234.4f, 0.0f, 250.6f, 0.0f, 0.0f, 0.0f};
        r.timeState = c.timeState;
        r.participantFlags = c.flags;
        r.matchClock = c.clock;
        DebugCapture debug;
        r.UpdateEndDelay();
        EXPECT_TRUE(debug.lines.empty()) << "a line before the decision";
        r.DecideResult();
        // DecideResult does not set kTimeUp by itself, so the kind is put in place before the pass
        // that writes the line.
        r.resultKind = c.kind;
        r.UpdateEndDelay();
        r.UpdateEndDelay();
        EXPECT_EQ(debug.lines, std::vector<std::string>{c.line});

        w.Restart(kSingles);
        EXPECT_EQ(r.movesStarted, (std::array<uint32_t, 6>{}));
        EXPECT_EQ(r.damageTaken, (std::array<float, 6>{}));
        r.participantFlags = c.flags;
        r.DecideResult();
        r.UpdateEndDelay();
        // The capture spans both matches, so the count is the first line plus the new one.
        EXPECT_EQ(debug.lines.size(), 2u) << "the next match's decision writes its own line";
    }
}

}  // namespace
}  // namespace bex::test
