/*
 * Runs the count against a wrestler outside the ring and checks when it ends, who loses by it and
 * what keeps it from starting. The timed tests put slot 0 outside, let FramesToDecision step the
 * match until it is decided or the frame limit is used up, then read the flags, the cues and
 * countOutState. That state reads 0x01 while counting, 0x02 | 0x04 once the count has decided the
 * match, and 0x04 alone when the match goes on.
 */
#include <gtest/gtest.h>

#include "match/rules/RefereeWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kBase = RuleFlag::kPinfalls | RuleFlag::kNoTimeLimit;
constexpr int kTenSeconds = 556;  // frames of 18 ms
constexpr int kTwentySeconds = 1112;

// Slot 0 stands outside the ring, slot 2 inside.
RefereeWorld& OneOutside(RefereeWorld& w) {
    w.Status(0).zone = 2;
    return w;
}

TEST(UpdateCountOut, TheSlowingCountReachesItsLimitLate) {
    struct Case {
        uint32_t rule;
        int notBefore;
        int minFrames;
        int maxFrames;
    };
    // The 600 count arrives after about 16 s of counting, the 1200 count after about 32 s.
    for (const Case c : {Case{RuleFlag::kCountOut600, kTenSeconds, 880, 910},
                         Case{RuleFlag::kCountOut1200, kTwentySeconds, 1780, 1810}}) {
        SCOPED_TRACE(c.rule);
        RefereeWorld w(kBase | c.rule);
        OneOutside(w);
        // Getting the limit back means the frames ran out; state 0x01 below confirms that the
        // count is still running after 556 x 18 ms, about 10 s.
        EXPECT_EQ(w.FramesToDecision(c.notBefore), c.notBefore);
        EXPECT_EQ(w.Rules().countOutState, 0x01);
        // The second call carries on from the first, so the two add up: 880 to 910 frames are 15.8
        // to 16.4 s.
        const int frames = c.notBefore + w.FramesToDecision(3000);
        EXPECT_EQ(w.Rules().decided, 1);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
    }
}

TEST(UpdateCountOut, TheOneOutsideLosesByCountOut) {
    RefereeWorld w(kBase | RuleFlag::kCountOut600);
    OneOutside(w);
    w.FramesToDecision(1000);
    const MatchRules& r = w.Rules();
    EXPECT_EQ(r.resultKind, ResultKind::kCountOut);
    EXPECT_EQ(r.countOutState, 0x02 | 0x04);
    EXPECT_EQ(r.participantFlags[0], ParticipantFlag::kLost | ParticipantFlag::kOut);
    EXPECT_EQ(r.participantFlags[2], ParticipantFlag::kWinner);
    EXPECT_EQ(r.winnerSlot, 2);
    EXPECT_EQ(r.eliminations[0], 0);
    Played expected;
    for (int n = 0; n < 10; ++n)
        expected.push_back({258 + n, 0});
    expected.insert(expected.end(), {{1, 60}, {254, 60}, {118, 75}});
    EXPECT_EQ(w.TakePlayed(), expected);
}

TEST(UpdateCountOut, NoCountWhileAPinCountsOrWithoutTheRule) {
    for (const bool pinCounting : {true, false}) {
        SCOPED_TRACE(pinCounting);
        RefereeWorld w(kBase | (pinCounting ? RuleFlag::kCountOut600 : RuleFlag::kNoCountOut));
        OneOutside(w);
        if (pinCounting) w.Rules().pinState = 0x01;
        // Calling UpdateCountOut alone keeps the other checks from changing the pinState set by
        // hand.
        for (int frame = 0; frame < 100; ++frame)
            w.Rules().UpdateCountOut();
        EXPECT_EQ(w.Rules().countOutState, 0);
    }
}

// With three left, the one counted out is out and the other two fight on.
TEST(UpdateCountOut, UnderEliminationTheMatchGoesOnWhileTwoAreLeft) {
    RefereeWorld w(kBase | RuleFlag::kCountOut600 | RuleFlag::kElimination, {0, 2, 4});
    OneOutside(w);
    // The 600 count is over by frame 910, so 1000 undecided frames mean it ended without deciding
    // the match.
    EXPECT_EQ(w.FramesToDecision(1000), 1000);
    EXPECT_EQ(w.Rules().participantFlags[0], ParticipantFlag::kLost | ParticipantFlag::kOut);
    EXPECT_EQ(w.Rules().countOutState, 0x04);
    EXPECT_EQ(w.Rules().participantFlags[2], 0);
}

}  // namespace
}  // namespace bex::test
