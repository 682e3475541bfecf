/*
 * Covers the two calls that put a pair onto its records. StartPairMove gives the attacker a record
 * and the defender the one after it, and brings both to the defender's place. EndPairMove follows
 * the next link of the attacker's record and, depending on the class found there, starts a new
 * move, enters the pin or returns to the lock-up. Where no playable pair of records results, both
 * calls let the defender go and leave the attacker's record alone.
 */
#include <gtest/gtest.h>

#include "match/pairs/PairWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kPairMovesPairHalf = 0x20000000;
// Both bits are set in the defender's flags2 when it is let go.
constexpr uint32_t kReleased = 0x1 | 0x4;
constexpr int kThrow = datakit::kMatchThrowRecord;
constexpr int kPinThrow = datakit::kMatchPinThrowRecord;
constexpr int kHold = datakit::kMatchHoldRecord;
constexpr int kPin = datakit::kMatchPinRecord;

TEST(StartPairMove, BothHalvesStartAtTheDefendersOrigin) {
    PairWorld w;
    struct Case {
        const char* name;
        const DescB* record;
        const DescB* half;
    };
    for (const Case& c : {Case{"base move", w.Base(50), w.Base(51)},
                          Case{"grapple", w.Third(kThrow), w.Third(kThrow + 1)}}) {
        SCOPED_TRACE(c.name);
        w.Pair(26, nullptr, 27, nullptr, true);
        w.Slot(2).position = {4, 12, -6};
        w.Slot(2).facing = 2;
        // The attacker starts somewhere else, so the later position check proves that it is the
        // one moved.
        w.Slot(0).position = {9, 13, 9};
        w.Status(2).flags2 = 0x2000;
        w.Status(0).pose.placementSet = 0;
        ASSERT_TRUE(w.Slots().StartPairMove(0, 2, c.record));
        EXPECT_EQ(w.Status(0).move, c.record);
        EXPECT_EQ(w.Status(2).move, c.half);
        EXPECT_EQ(w.Status(0).pose.motionTime, 0);
        EXPECT_TRUE(w.Status(0).flags & kPairMovesPairHalf);
        EXPECT_TRUE(w.Status(2).flags & kPairMovesPairHalf);
        EXPECT_EQ(w.Status(2).flags2 & 0x2000, 0u);
        EXPECT_EQ(w.Slot(0).position, (Vec3{4, 12, -6}));
        EXPECT_EQ(w.Slot(0).facing, 2);
        // Starting a move doesn't touch the action. Changing that is left to EndPairMove.
        EXPECT_EQ(w.Status(2).action, 27);
    }
}

// A missing defender half acts as an empty next link: the defender is let go, nothing starts.
TEST(StartPairMove, WithoutPartnersOrADefenderHalfTheDefenderIsLetGo) {
    struct Case {
        const char* name;
        bool endingInGrapple;
        int8_t attackerPartner;
        int record;
    };
    // In the first case the attacker is its own partner. In the last, the record exists but the
    // table ends with it, so there is nothing for the defender to play.
    const Case cases[] = {
        {"not partners", false, 0, kThrow},
        {"attacker attends to another", false, 4, kThrow},
        {"no record", false, 2, -1},
        {"a strike", false, 2, -2},
        {"last record of the table", true, 2, kThrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairWorld w(c.endingInGrapple ? datakit::MatchMoveHeadersEndingInGrapple()
                                      : datakit::MatchMoveHeaders());
        const DescB* record = c.record == -1   ? nullptr
                              : c.record == -2 ? w.Named("NAtk_N")
                                               : w.Third(c.record);
        // Records 5 and 6 serve as markers: if either half still has its own afterwards, no move
        // was started on it.
        w.Pair(26, w.Base(5), 27, w.Base(6), true);
        w.Slot(0).partner = c.attackerPartner;
        EXPECT_FALSE(w.Slots().StartPairMove(0, 2, record));
        EXPECT_EQ(w.Status(2).action, 0);
        EXPECT_EQ(w.Status(2).flags2 & kReleased, kReleased);
        EXPECT_EQ(w.Status(0).move, w.Base(5));
        EXPECT_EQ(w.Status(2).move, w.Base(6));
    }
}

TEST(EndPairMove, FollowsTheAttackerRecordsNextLinkByItsClass) {
    struct Case {
        const char* name;
        int attack;
        int32_t attackAction;
        int32_t defendAction;
        int nextAttack;
        float escape;
    };
    // Escape returns to 10000 when the link leads to a new class and otherwise keeps its 300, as
    // in the hold that links to itself.
    const Case cases[] = {
        {"throw into a hold: a new class", kThrow, 26, 27, kHold, 10000},
        {"a hold into itself", kHold, 26, 27, kHold, 300},
        {"throw into the pin", kPinThrow, 42, 43, kPin, 10000},
        {"another class plays the record again", kThrow - 1, 26, 27, kThrow - 1, 300},
    };
    auto tables = datakit::MatchMoveHeaders();
    // Gives the last case a link to a record of class 32. The link is not followed, and the pair
    // starts its present record again.
    datakit::MatchMoveRecord(tables, "T429").next = "T440";
    datakit::MatchMoveRecord(tables, "T440").classByte = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairWorld w(tables);
        w.Pair(26, w.Third(c.attack), 27, w.Third(c.attack + 1), true);
        w.Status(2).Escape = 300;
        // A time other than 0 makes the restart visible, even where the record stays the same.
        At(w, 2, 19);
        w.Slots().EndPairMove(0, 2);
        EXPECT_EQ(w.Status(0).move, w.Third(c.nextAttack));
        EXPECT_EQ(w.Status(2).move, w.Third(c.nextAttack + 1));
        EXPECT_EQ(w.Status(2).pose.motionTime, 0);
        EXPECT_EQ(w.Status(0).action, c.attackAction);
        EXPECT_EQ(w.Status(2).action, c.defendAction);
        EXPECT_EQ(w.Status(2).Escape, c.escape);
        // The pin's actions begin as if their first tick had run, so no first-tick handler chooses
        // records over the ones just set.
        if (c.attackAction == 42) {
            EXPECT_EQ(w.Status(0).lastAction, 42) << "no first tick";
            EXPECT_EQ(w.Status(2).lastAction, 43);
        }
    }
}

TEST(EndPairMove, AnEmptyOrUnplayableNextLinkLetsTheDefenderGo) {
    struct Case {
        const char* name;
        bool endingInGrapple;
        int attack;
    };
    // In the short set the pin throw's link is left out, and T428 is linked to the last record.
    const Case cases[] = {{"no link", false, 2}, {"defender half past the end", true, 428}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tables = c.endingInGrapple ? datakit::MatchMoveHeadersEndingInGrapple()
                                        : datakit::MatchMoveHeaders();
        datakit::MatchMoveRecord(tables, "T428").next = "T430";
        datakit::MatchMoveRecord(tables, "T430").classByte = 6;
        PairWorld w(tables);
        w.Pair(26, w.Third(c.attack), 27, w.Third(c.attack + 1), true);
        w.Slots().EndPairMove(0, 2);
        EXPECT_EQ(w.Status(2).action, 0);
        EXPECT_EQ(w.Status(2).flags2 & kReleased, kReleased);
        // Only the defender is let go here. The attacker keeps its action and record until its own
        // handler acts.
        EXPECT_EQ(w.Status(0).action, 26);
        EXPECT_EQ(w.Status(0).move, w.Third(c.attack));
    }
}

TEST(EndPairMove, ASetMaskOfTwelveReturnsBothToTheLockUpAsTheyAre) {
    PairWorld w;
    const int r = datakit::kMatchLockUpReturnRecord;
    w.Pair(26, w.Third(r), 27, w.Third(r + 1), true);
    // Bit 0x40000 selects lock-up block 70, which is expected in hitFlags below.
    w.Status(2).flags = 0x40000;
    At(w, 0, 12);
    At(w, 2, 19);
    w.Slots().EndPairMove(0, 2);
    EXPECT_EQ(w.Status(0).action, 24);
    // With lastAction equal to the action, the lock-up's first tick is skipped and no new approach
    // starts.
    EXPECT_EQ(w.Status(0).lastAction, 24);
    EXPECT_EQ(w.Status(2).action, 25);
    EXPECT_EQ(w.Status(2).lastAction, 25);
    EXPECT_EQ(w.Status(2).hitFlags, 70u);
    EXPECT_EQ(w.Status(0).move, w.Third(r));
    EXPECT_EQ(w.Status(2).move, w.Third(r + 1));
    // The different times 12 and 19 both survive, which shows that neither motion is restarted or
    // matched to the other.
    EXPECT_EQ(w.Status(0).pose.motionTime, 12);
    EXPECT_EQ(w.Status(2).pose.motionTime, 19);
}

TEST(EndPairMove, NotPartnersLetsTheDefenderGo) {
    PairWorld w;
    w.Pair(26, w.Third(kThrow), 27, w.Third(kThrow + 1), true);
    // Slot 0 now names itself, so the link of its record is not followed.
    w.Slot(0).partner = 0;
    w.Slots().EndPairMove(0, 2);
    EXPECT_EQ(w.Status(2).action, 0);
    EXPECT_EQ(w.Status(2).flags2 & kReleased, kReleased);
}

}  // namespace
}  // namespace bex::test
