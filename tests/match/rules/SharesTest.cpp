/*
 * Checks the numbers MatchRules keeps for the on-screen gauges and the facts it sets up for a
 * match. InitShares gives competitors equal shares at the start; UpdateHudRecords then moves each
 * shown slot's share a step towards its part of the momentum in play and refreshes the other gauge
 * fields. SetUpMatchKind derives the sides, the presence of a human and the number in play. The
 * tests set the inputs by hand and call one update at a time, so the expected values are single
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/rules/RulesWorld.h"

namespace bex::test {
namespace {

constexpr uint8_t kSharesSecond = ParticipantFlag::kOutsideRing;
constexpr uint8_t kSharesOut = ParticipantFlag::kOut;

// Slots 0 and 2 fight, slot 1 is a second at ringside.
struct HudWorld : RulesWorld {
    HudWorld() : RulesWorld({0, 1, 2}) {
        Rules().participantFlags[1] = kSharesSecond;
        // A known old share, needed because the update blends the old value with the new.
        for (int slot : {0, 1, 2})
            Rules().perSlot[slot].share = 0.2f;
    }
};

TEST(UpdateHudRecords, SharesFollowTheMomentumInPlayWithAFixedPartForThoseOut) {
    HudWorld w;
    MatchRules& rules = w.Rules();
    w.Status(0).Momentum = 300.0f;
    w.Status(2).Momentum = 100.0f;
    w.Status(1).Momentum = 5000.0f;
    rules.UpdateHudRecords();
    EXPECT_EQ(rules.inPlayCount, 2);
    EXPECT_FLOAT_EQ(rules.gaugeTotal, 20000.0f);
    EXPECT_FLOAT_EQ(rules.gaugeSum, 400.0f) << "the second's momentum is not in play";
    // The new share is 85% of the old plus 15% of a target. Those in play split 1 - 0.075 by
    // momentum: 300 of 400 gives a target of 0.69375 and a share of about 0.274. The second's
    // target is the fixed 0.075, whatever his momentum, and 0.15 * 0.075 is the 0.01125 below.
    EXPECT_FLOAT_EQ(rules.perSlot[0].share, 0.2f * 0.85f + 0.15f * (1 - 0.075f) * 0.75f);
    EXPECT_FLOAT_EQ(rules.perSlot[2].share, 0.2f * 0.85f + 0.15f * (1 - 0.075f) * 0.25f);
    EXPECT_FLOAT_EQ(rules.perSlot[1].share, 0.2f * 0.85f + 0.01125f);
}

TEST(UpdateHudRecords, NoMomentumInPlayLeavesTheSharesFinite) {
    HudWorld w;
    MatchRules& rules = w.Rules();
    // With a sum of 0 there is nothing to divide by; the targets of those in play become 0 and
    // their shares just shrink to 0.17.
    w.Status(0).Momentum = w.Status(2).Momentum = 0.0f;
    rules.UpdateHudRecords();
    EXPECT_EQ(rules.gaugeSum, 0.0f);
    EXPECT_FLOAT_EQ(rules.perSlot[0].share, 0.2f * 0.85f);
    EXPECT_FLOAT_EQ(rules.perSlot[2].share, 0.2f * 0.85f);
    EXPECT_FLOAT_EQ(rules.perSlot[1].share, 0.2f * 0.85f + 0.01125f);
}

TEST(UpdateHudRecords, GaugePartsOpponentAndInputClockOfEachShownSlot) {
    struct Case {
        const char* what;
        int8_t partner;
        uint8_t opponent;
    };
    const Case cases[] = {
        {"the partner", 2, 2},
        {"itself", 0, MatchRules::kNone},
        {"none", -1, MatchRules::kNone},
        {"beyond the slots", 9, MatchRules::kNone},
        {"below the slots", -100, MatchRules::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudWorld w;
        MatchRules& rules = w.Rules();
        w.Status(0).Body = 4000.0f;
        // A negative spirit must show as an empty gauge, not as a negative share.
        w.Status(0).Spirit = -20.0f;
        w.Slot(0).partner = c.partner;
        // A stale value that the update has to overwrite, even when there is no opponent.
        rules.perSlot[0].opponent = 77;
        // The clock drops by 0.01 per update and stops at -1; from -0.995 a full step would reach
        // -1.005.
        rules.perSlot[0].inputClock = -0.995f;
        rules.perSlot[2].inputClock = 1.0f;
        rules.UpdateHudRecords();
        EXPECT_EQ(rules.perSlot[0].shown, 1);
        EXPECT_FLOAT_EQ(rules.perSlot[0].bodyShare, 0.4f);
        EXPECT_EQ(rules.perSlot[0].spiritShare, 0.0f);
        EXPECT_EQ(rules.perSlot[0].opponent, c.opponent);
        EXPECT_EQ(rules.perSlot[0].inputClock, -1.0f);
        EXPECT_FLOAT_EQ(rules.perSlot[2].inputClock, 0.99f);
    }
}

TEST(UpdateHudRecords, EmptyAndWaitingSlotsAreNotShownNorCounted) {
    HudWorld w;
    MatchRules& rules = w.Rules();
    w.Slot(2).waitingOutside = 1;
    // Slot 3 is empty, so a leftover mark from earlier use has to be cleared.
    rules.perSlot[3].shown = 1;
    w.Status(0).Momentum = 50.0f;
    w.Status(2).Momentum = 50.0f;
    rules.UpdateHudRecords();
    EXPECT_EQ(rules.perSlot[2].shown, 0);
    EXPECT_EQ(rules.perSlot[3].shown, 0);
    EXPECT_EQ(rules.inPlayCount, 1);
    EXPECT_FLOAT_EQ(rules.gaugeSum, 50.0f);
    // Even the 85% decay is skipped; it would have left 0.17.
    EXPECT_FLOAT_EQ(rules.perSlot[2].share, 0.2f) << "a waiting slot's share stays";
}

TEST(InitShares, EachCompetitorHoldsAnEqualPart) {
    RulesWorld w({0, 1, 2});
    MatchRules& rules = w.Rules();
    // Slots 0 and 2 are the loaded competitors, which gives a total of 2 * 10000 and a share of
    // 1/2. The share is written by flags, so the empty slots 3 and 5 receive it too, while those
    // out keep their 0.7.
    rules.participantFlags = {0, kSharesOut, 0, 0, kSharesOut, 0};
    rules.perSlot[1].share = rules.perSlot[4].share = 0.7f;
    rules.InitShares();
    EXPECT_EQ(rules.gaugeSum, 20000.0f);
    EXPECT_EQ(rules.gaugeTotal, 20000.0f);
    for (int slot : {0, 2, 3, 5})
        EXPECT_EQ(rules.perSlot[slot].share, 0.5f) << slot;
    EXPECT_EQ(rules.perSlot[1].share, 0.7f);
    EXPECT_EQ(rules.perSlot[4].share, 0.7f);

    // The three loaded men are seconds or out; the count of 0 is treated as 1, which keeps the
    // total above zero.
    rules.participantFlags = {kSharesSecond, kSharesSecond, kSharesOut, 0, 0, 0};
    rules.InitShares();
    EXPECT_EQ(rules.gaugeSum, 10000.0f) << "nobody in play still fills one gauge";
    EXPECT_EQ(rules.gaugeTotal, 10000.0f);
}

TEST(SetUpMatchKind, SidesHumansAndTheNumberInPlay) {
    RulesWorld w({0, 1, 2});
    MatchRules& rules = w.Rules();
    struct Case {
        uint8_t matchType;
        uint8_t twoSided;
    };
    // Types 0, 1, 2 and 13 are two-sided, and 3, 4 and 12 are not.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {12, 0}, {13, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.matchType});
        rules.matchType = c.matchType;
        rules.SetUpMatchKind();
        EXPECT_EQ(rules.twoSided, c.twoSided);
    }
    // Three are loaded and one becomes a second, leaving two in play.
    rules.participantFlags[1] = kSharesSecond;
    rules.SetUpMatchKind();
    EXPECT_EQ(rules.humanPresent, 0);
    EXPECT_EQ(rules.numberInPlay, 2);
    // A pad on a single loaded slot is enough for a human to be present; until here each was on
    // the CPU.
    w.Slot(2).controller = 4;
    rules.SetUpMatchKind();
    EXPECT_EQ(rules.humanPresent, 1);
}

}  // namespace
}  // namespace bex::test
