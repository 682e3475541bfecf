/*
 * Runs the pin count of MatchRules frame by frame through RefereeWorld. Pin puts two slots into
 * the pinning and pinned actions, Frame moves the clock by 18 ms and runs the referee's steps, and
 * the tests read the pin state, the sounds and the result. Finding the pin takes one frame of its
 * own before the count advances. The count grows by 0.06 per millisecond, or 1.08 per normal
 * frame.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "common/OptionFlags.h"
#include "match/rules/RefereeWorld.h"

namespace bex::test {
namespace {

// Count-out and time limit are switched off so that a decision in these tests comes from the pin.
constexpr uint32_t kPins = RuleFlag::kPinfalls | RuleFlag::kNoCountOut | RuleFlag::kNoTimeLimit;
// The period of a 32-bit millisecond tick.
constexpr int64_t kTickWrapMs = int64_t{1} << 32;

// The pin is found in the first frame; the count then needs 167 frames of 18 ms. The tick's
// 32-bit wrap in the middle of a count must not change that.
TEST(UpdatePinCount, CountsToThreeAndScoresTheFall) {
    // -1 runs without a wrap. With 1500 the tick wraps about halfway, as 167 frames of 18 ms take
    // 3006 ms.
    for (const int64_t msBeforeWrap : {int64_t{-1}, int64_t{1500}}) {
        SCOPED_TRACE(msBeforeWrap);
        RefereeWorld w(kPins);
        if (msBeforeWrap > 0) {
            const int64_t now = w.world.headless.Platform().clock.Nanoseconds() / 1000000;
            w.AdvanceMs(kTickWrapMs - msBeforeWrap - now);
        }
        // Read before the pin, because the new pin takes the old counter as its serial and then
        // moves the counter on, modulo 256.
        const uint8_t counter = w.Rules().pinCounter;
        w.Pin(0, 2);
        w.Frame();
        EXPECT_EQ(w.Rules().pinState, 0x01);
        EXPECT_EQ(w.Rules().pinSerial, counter);
        EXPECT_EQ(w.Rules().pinCounter, static_cast<uint8_t>(counter + 1));

        Played played;
        std::vector<int> stageFrames;
        for (int frame = 1; frame <= 167; ++frame) {
            // Checked before each frame, so the decision has to fall in frame 167 and no earlier.
            EXPECT_FALSE(w.Rules().decided) << frame;
            const uint8_t stage = w.Rules().pinStage;
            w.Frame();
            if (w.Rules().pinStage != stage) stageFrames.push_back(frame);
            // The first pass also collects what the frame that found the pin played, since nothing
            // drained the list before.
            for (const auto& p : w.TakePlayed())
                played.push_back(p);
        }
        // At 1.08 per frame the count is 60.48 after 56 frames, 120.96 after 112 and 180.36 after
        // 167, while one frame earlier it is still below 60, 120 and 180.
        EXPECT_EQ(stageFrames, (std::vector<int>{56, 112, 167}));
        EXPECT_EQ(
            played,
            (Played{{247, 0}, {248, 0}, {250, 10}, {114, 25}, {114, 40}, {104, 25}, {1, 60}}));
        const MatchRules& r = w.Rules();
        EXPECT_EQ(r.decided, 1);
        EXPECT_EQ(r.resultKind, ResultKind::kPinfall);
        EXPECT_EQ(r.winnerSlot, 0);
        EXPECT_EQ(r.result[0], 1);
        EXPECT_EQ(r.result[2], 2);
        EXPECT_EQ(r.participantFlags[0], ParticipantFlag::kWinner);
        EXPECT_EQ(r.participantFlags[2], ParticipantFlag::kFallLoser);
        EXPECT_EQ(r.eliminations[0], 2);
        EXPECT_EQ(r.pinState, 0x02 | 0x04);
        EXPECT_EQ(w.trace, (std::vector<SeamCall>{{"StartFallFinish", 0}, {"StartFallFinish", 2}}));
    }
}

TEST(UpdatePinCount, ABrokenPinIsANearFallFrom162) {
    struct Case {
        float count;
        bool nearFall;
    };
    RefereeWorld w(kPins);
    for (const Case c : {Case{161.9f, false}, Case{162.0f, true}}) {
        SCOPED_TRACE(c.count);
        w.Restart(kPins);
        w.Pin(0, 2);
        w.Frame();
        // The count is written directly instead of running about 150 frames up to it.
        w.Rules().pinCount = c.count;
        // Standing the pinned man up breaks the pin, although the pinner keeps his action.
        w.Status(2).action = 0;
        w.TakePlayed();
        // The breaking frame adds nothing before the near-fall check: another 1.08 would lift
        // 161.9 past 162 and fail the first case.
        w.Frame();
        EXPECT_EQ(w.Rules().pinState, c.nearFall ? 0x04 | 0x08 : 0x04);
        EXPECT_EQ(w.Rules().pinFade, 1.0f);
        const Played nearFall{{249, 5}, {110, 25}};
        EXPECT_EQ(w.TakePlayed(), c.nearFall ? nearFall : Played{});
        EXPECT_FALSE(w.Rules().decided);
    }
}

TEST(UpdatePinCount, NothingIsCountedWithoutPinfalls) {
    RefereeWorld w(kPins & ~RuleFlag::kPinfalls);
    w.Pin(0, 2);
    // 300 frames are 5400 ms, well beyond the 3006 ms a full count takes.
    for (int frame = 0; frame < 300; ++frame)
        w.Frame();
    EXPECT_EQ(w.Rules().pinState, 0);
    EXPECT_EQ(w.Rules().pinCount, 0.0f);
    EXPECT_FALSE(w.Rules().decided);
    EXPECT_TRUE(w.TakePlayed().empty());
}

TEST(UpdatePinCount, OneFallDecidesAtOnceWithoutTheCount) {
    RefereeWorld w(kPins);
    w.world.Game().app.flags.debugOptions |= DebugOption::kOneFall;
    w.Pin(0, 2);
    w.Frame();
    EXPECT_EQ(w.Rules().decided, 1);
    EXPECT_EQ(w.Rules().winnerSlot, 0);
    // The pin stays on after the decision; these frames show that it is neither counted nor scored
    // again.
    for (int frame = 0; frame < 200; ++frame)
        w.Frame();
    EXPECT_EQ(w.TakePlayed(), (Played{{1, 60}}));
}

TEST(UpdatePinCount, ASlowFrameAdvancesTheCountBy64MsAtMost) {
    RefereeWorld w(kPins);
    w.Pin(0, 2);
    w.Frame();
    w.AdvanceMs(1000);
    // Called directly rather than through Frame, which would move the clock another 18 ms.
    // Uncapped, 1000 ms would add 60 to the count; the cap makes it 3.84.
    w.Rules().UpdatePinCount();
    EXPECT_EQ(w.Rules().pinElapsed, 64u);
    EXPECT_FLOAT_EQ(w.Rules().pinCount, 64 * 0.06f);
}

TEST(UpdatePinCount, UnderEliminationAFallDecidesOnlyWhenOneIsLeft) {
    RefereeWorld w(kPins | RuleFlag::kElimination, {0, 2, 4});
    w.Pin(0, 2);
    // Running to the limit of 200 means no decision, though the fall is scored on the way. The
    // pinned man is out by then, so the rest of the pin adds no second fall to the trace.
    EXPECT_EQ(w.FramesToDecision(200), 200);
    const MatchRules& r = w.Rules();
    EXPECT_EQ(r.participantFlags[2], ParticipantFlag::kOut | ParticipantFlag::kLost);
    EXPECT_EQ(r.eliminations[0], 2);
    EXPECT_EQ(r.winnerSlot, MatchRules::kNone);
    EXPECT_EQ(w.trace, (std::vector<SeamCall>{{"StartFallFinish", 0}, {"StartFallFinish", 2}}));

    // Slot 2 leaves the pinned action before slot 0 is paired with slot 4.
    w.Status(2).action = 0;
    w.Pin(0, 4);
    EXPECT_LT(w.FramesToDecision(200), 200);
    EXPECT_EQ(r.resultKind, ResultKind::kPinfall);
    EXPECT_EQ(r.participantFlags[4], ParticipantFlag::kOut | ParticipantFlag::kFallLoser);
    EXPECT_EQ(r.winnerSlot, 0);
    EXPECT_EQ(r.participantFlags[0], ParticipantFlag::kWinner);
    // The newest elimination comes first: 4 is put ahead of 2.
    EXPECT_EQ((std::array<uint8_t, 3>{r.eliminations[0], r.eliminations[1], r.eliminations[2]}),
              (std::array<uint8_t, 3>{4, 2, MatchRules::kNone}));
    EXPECT_EQ((std::array<uint8_t, 3>{r.result[0], r.result[2], r.result[4]}),
              (std::array<uint8_t, 3>{1, 2, 2}));
}

TEST(UpdatePinCount, TheTeamsAndTheFlagsDecideWhoCanPin) {
    struct Case {
        const char* what;
        uint32_t rules;
        uint8_t pinnerFlags;
        uint8_t pinnedFlags;
        uint16_t pinnerZone;
        bool sameTeam;
        bool counts;
    };
    // Under this rule the cases need flag 0x01 on both men for a pin to count.
    constexpr uint32_t kTag = RuleFlag::kPartnerMode;
    const Case cases[] = {
        {"plain", kPins, 0, 0, 1, false, true},
        {"teammates", kPins, 0, 0, 1, true, false},
        {"pinner a second", kPins, 0x02, 0, 1, false, false},
        {"pinned out", kPins, 0, 0x40, 1, false, false},
        {"outside, falls in ring", kPins | RuleFlag::kFallsInRing, 0, 0, 2, false, false},
        {"outside, falls anywhere", kPins | RuleFlag::kFallsAnywhere, 0, 0, 2, false, true},
        {"tag, both legal", kPins | kTag, 0x01, 0x01, 1, false, true},
        {"tag, pinned not legal", kPins | kTag, 0x01, 0, 1, false, false},
    };
    RefereeWorld w(kPins);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart(c.rules);
        // The changes follow Restart, which clears the flags and puts each man in the ring on his
        // own team.
        w.Pin(0, 2);
        w.Rules().participantFlags[0] = c.pinnerFlags;
        w.Rules().participantFlags[2] = c.pinnedFlags;
        w.Status(0).zone = c.pinnerZone;
        if (c.sameTeam) w.Rules().team[2] = w.Rules().team[0];
        w.Frame();
        // One frame is enough, since a pin that counts sets state 0x01 in the frame that finds it.
        EXPECT_EQ(w.Rules().pinState == 0x01, c.counts);
    }
}

}  // namespace
}  // namespace bex::test
