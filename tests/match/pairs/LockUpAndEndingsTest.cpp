/*
 * Checks which action and which numbered record each half of a pair gets when a lock-up is
 * resolved or when a pin or grapple is released or finished. Pair puts slots 0 and 2 into a hold,
 * one call on Slots() changes it, and the action and move of both are read back. Partners play
 * neighbouring records, so the second half's number is the first's plus one. When the records
 * needed are missing, a lock-up stays as it was, while an ending makes both halves let go.
 */
#include <gtest/gtest.h>

#include "match/pairs/PairWorld.h"

namespace bex::test {
namespace {

// Read from the flags of the slot handed to ResolveLockUp. When set, slot 2 wins and slot 0 loses.
constexpr uint32_t kLoses = 0x10000;

TEST(ResolveLockUp, TheVariantChoosesTheBlockAndTheLoserFlagTheHalves) {
    struct Case {
        uint32_t flags;
        int base;
    };
    // Without 0x200, bits 0x20000 and 0x40000 choose among four blocks. With 0x200, 0x40000 no
    // longer matters: 0x200 and 0x40200 both give 256. The winner plays base + 2 and the loser
    // base + 3, so flags 0x20000 give records 50 and 51.
    const Case cases[] = {{0, 0},       {0x20000, 48},  {0x40000, 76},  {0x60000, 168},
                          {0x200, 256}, {0x20200, 284}, {0x40200, 256}, {0x60200, 284}};
    for (const Case& c : cases) {
        for (const bool loses : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.flags << (loses ? " loses" : ""));
            PairWorld w;
            w.Pair(25, w.Base(51), 24, w.Base(50), true);
            w.Status(0).flags = c.flags | (loses ? kLoses : 0);
            ASSERT_TRUE(w.Slots().ResolveLockUp(0));
            const int winner = loses ? 2 : 0;
            const int loser = 2 - winner;
            EXPECT_EQ(w.Status(winner).action, 26);
            EXPECT_EQ(w.Status(winner).move, w.Third(c.base + 2));
            EXPECT_EQ(w.Status(loser).action, 27);
            EXPECT_EQ(w.Status(loser).move, w.Third(c.base + 3));
        }
    }
}

TEST(ResolveLockUp, ChangesNothingWithoutBothHalvesOrAPartner) {
    struct Case {
        const char* name;
        size_t thirdRecords;
        uint32_t flags;
        int8_t partner;
    };
    // Flags 0x200 choose base 256, so the halves are 258 and 259. A table of 259 records ends at
    // 258, which leaves only the loser's half missing. The last case has both records but names
    // slot 0 as its own partner.
    const Case cases[] = {{"loser's half past the end", 259, 0x200, 2},
                          {"both past the end", 200, 0x200, 2},
                          {"no partner", 470, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairWorld w(datakit::MatchMoveHeaders(c.thirdRecords));
        w.Pair(25, w.Base(51), 24, w.Base(50), true);
        w.Status(0).flags = c.flags;
        w.Slot(0).partner = c.partner;
        EXPECT_FALSE(w.Slots().ResolveLockUp(0));
        EXPECT_EQ(w.Status(0).action, 25);
        EXPECT_EQ(w.Status(2).action, 24);
        EXPECT_EQ(w.Status(0).move, w.Base(51));
        EXPECT_EQ(w.Status(2).move, w.Base(50));
    }
}

// The rules call these with the attacker first; slot 0 here plays the record named.
TEST(PairEndings, ReleaseAndFinishRecordsByTheRecordPlayed) {
    struct Case {
        const char* name;
        bool finish;
        bool pairRecord;
        int record;
        int own;
        int partner;
    };
    const int t = datakit::kMatchThrowRecord;
    // Base record 136 has endings of its own, and other base records share a second set: even 137
    // releases to 148, not 138. A pair record's endings lie relative to itself, at +2 for a
    // release and +6 for a finish.
    const Case cases[] = {
        {"release from the pin", false, false, 136, 138, 139},
        {"finish from the pin", true, false, 136, 144, 145},
        {"release from another base move", false, false, 137, 148, 149},
        {"finish from another base move", true, false, 107, 154, 155},
        {"release from a pair record", false, true, t, t + 2, t + 3},
        {"finish from a pair record", true, true, t, t + 6, t + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairWorld w;
        const auto record = [&](int n) { return c.pairRecord ? w.Third(n) : w.Base(n); };
        w.Pair(42, record(c.record), 43, record(c.record + 1), true);
        if (c.finish) {
            w.Slots().StartFallFinish(0, 2);
        } else {
            w.Slots().StartRelease(0, 2);
        }
        for (int n : {0, 2}) {
            EXPECT_EQ(w.Status(n).action, 247);
            // A lastAction of 255 differs from the action, so the next tick counts as the first
            // one of 247.
            EXPECT_EQ(w.Status(n).lastAction, 255);
        }
        EXPECT_EQ(w.Status(0).move, record(c.own));
        EXPECT_EQ(w.Status(2).move, record(c.partner));
    }
}

TEST(PairEndings, WithoutTheRecordsBothLetGo) {
    PairWorld w(datakit::MatchMoveHeadersEndingInGrapple());
    const int last = datakit::kMatchThrowRecord;
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish);
        // The table stops at this record, so neither +2 nor +6 exists. The pair is set up again on
        // each pass because the previous ending left both halves in action 0.
        w.Pair(26, w.Third(last), 27, w.Third(last - 1), true);
        if (finish) {
            w.Slots().StartFallFinish(0, 2);
        } else {
            w.Slots().StartRelease(0, 2);
        }
        for (int n : {0, 2}) {
            EXPECT_EQ(w.Status(n).action, 0);
            EXPECT_EQ(w.Status(n).lastAction, 255);
        }
        EXPECT_EQ(w.Status(0).move, w.Third(last));
    }
}

}  // namespace
}  // namespace bex::test
