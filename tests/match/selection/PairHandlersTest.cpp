/*
 * Checks the selection rows in which two wrestlers are bound together: pins, holds and lock-ups. A
 * test puts slots 0 and 2 into matching actions and moves, sets the values that decide the
 * outcome, and calls Select for one of them. That single call has to update both slots, or neither
 * when a needed record does not exist. A true result does not prove that a move started, since a
 * row also returns true to keep the wrestler where it is, so the tests compare actions and moves
 * too.
 */
#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/selection/SelectionWorld.h"

namespace bex::test {
namespace {

// Slot 2 pinned by slot 0, its Escape run out.
void Pinned(SelectionWorld& w, const DescB* pinner, const DescB* pinned) {
    w.In(0, 42, pinner);
    w.In(2, 43, pinned);
    // Tests that need Escape left over must set it after calling this helper, which clears it.
    w.Status(2).Escape = 0.0f;
}

TEST(KickOut, DefaultPinsKickOutByThePinAndThePinnersState) {
    struct Case {
        int pinnedRecord;
        float body;
        float pinCount;
        float pinnerSpirit;
        int pinned;
        int pinner;
    };
    // The pinned record picks the base pair: 137 leads to 141 and 140, 103 to 151 and 150. A
    // negative Body raises the pinned wrestler's record by two. A pin count of 121, or a pinner's
    // Spirit of 4999, raises the pinner's by two, so 137 with a count of 121 gives 141 and 142.
    const Case cases[] = {
        {137, 5000, 0, 10000, 141, 140},   {137, -1, 0, 10000, 143, 140},
        {137, 5000, 121, 10000, 141, 142}, {137, 5000, 120, 4999, 141, 142},
        {103, 5000, 0, 10000, 151, 150},   {103, -1, 200, 10000, 153, 152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pinnedRecord << " " << c.body << " " << c.pinCount);
        SelectionWorld w;
        Pinned(w, w.Base(136), w.Base(c.pinnedRecord));
        w.Status(2).Body = c.body;
        w.Status(0).Spirit = c.pinnerSpirit;
        Match().rules.pinCount = c.pinCount;
        PadRecord record = Command();
        EXPECT_TRUE(w.Select(2, record));
        // The kick-out is selected by slot 2 alone, yet the pinner must change action in the same
        // call, or the two would play unrelated moves.
        for (int slot : {0, 2}) {
            EXPECT_EQ(w.Status(slot).action, 247);
            EXPECT_EQ(w.Status(slot).lastAction, 255);
        }
        EXPECT_EQ(w.Status(2).move, w.Base(c.pinned));
        EXPECT_EQ(w.Status(0).move, w.Base(c.pinner));
    }
}

TEST(KickOut, PairPinsStepFromThePinnedsRecord) {
    SelectionWorld w;
    // Both results count from the pinned wrestler's record 101: plus four for itself, 105, and
    // plus three for the pinner, 104.
    Pinned(w, w.Pair(100, 7), w.Pair(101, 7));
    PadRecord record = Command();
    EXPECT_TRUE(w.Select(2, record));
    EXPECT_EQ(w.Status(2).move, w.Third(105));
    EXPECT_EQ(w.Status(0).move, w.Third(104));
    EXPECT_EQ(w.Status(0).action, 247);
}

// Escape and the records are separate conditions. In all three parts Select still returns true
// while the pair stays in actions 42 and 43.
TEST(KickOut, NotWhileEscapeLastsNorWithoutItsRecords) {
    PadRecord record = Command();
    {
        SelectionWorld w;
        Pinned(w, w.Base(136), w.Base(137));
        w.Status(2).Escape = 10000.0f;
        EXPECT_TRUE(w.Select(2, record));
        EXPECT_EQ(w.Status(2).action, 43);
    }
    {
        // Record 471 is past the table's end.
        SelectionWorld w;
        // The pinned wrestler would need 467 + 4 = 471. Its absence must stop the whole kick-out,
        // not just one half of it.
        Pinned(w, w.Pair(466, 7), w.Pair(467, 7));
        EXPECT_TRUE(w.Select(2, record));
        EXPECT_EQ(w.Status(2).action, 43);
        EXPECT_EQ(w.Status(2).move, w.Third(467));
    }
    // Base move 151 is past the table's end.
    auto tables = datakit::MatchMoveHeaders();
    // Resizing to 151 keeps records 0 to 150. Body is set to 5000 below so that the pinned
    // wrestler asks for 151, the first one missing.
    tables[0].resize(151);
    SelectionWorld w(tables);
    Pinned(w, w.Base(136), w.Base(103));
    w.Status(2).Body = 5000.0f;
    EXPECT_TRUE(w.Select(2, record));
    EXPECT_EQ(w.Status(2).action, 43);
    EXPECT_EQ(w.Status(0).action, 42);
}

TEST(Pin, ThePinnerLetsGoOnButton3) {
    SelectionWorld w;
    Pinned(w, w.Base(136), w.Base(137));
    // With Escape left the pinned wrestler cannot kick out, so the change comes from the pinner's
    // button. Both records move up by two, 136 to 138 and 137 to 139.
    w.Status(2).Escape = 5000.0f;
    PadRecord record = Command(PadBit::kButton3, PadBit::kButton3, 1);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 247);
    EXPECT_EQ(w.Status(0).move, w.Base(138));
    EXPECT_EQ(w.Status(2).move, w.Base(139));
}

// The actions stay 26 and 27, so a restart shows only in the new moves and in lastAction 255. As
// in a pair pin, the records count from the held wrestler's 101, giving 105 and 104. Bit 0x4000 of
// the holder's flags2 is cleared and the other bit is kept.
TEST(HoldEscape, TheHeldTurnsTheHoldAround) {
    for (uint8_t classByte : {6, 7}) {
        SCOPED_TRACE(int{classByte});
        SelectionWorld w;
        w.In(0, 26, w.Pair(100, classByte));
        w.In(2, 27, w.Pair(101, classByte));
        w.Status(0).flags2 = 0x4001;
        w.Status(2).Escape = 0.0f;
        w.Status(2).Body = 2000.0f;
        w.Status(2).Momentum = 100.0f;
        PadRecord record = Command(PadBit::kButton0, PadBit::kButton0, 1);
        EXPECT_TRUE(w.Select(2, record));
        EXPECT_EQ(w.Status(2).action, 27);
        EXPECT_EQ(w.Status(2).move, w.Third(105));
        EXPECT_EQ(w.Status(0).action, 26);
        EXPECT_EQ(w.Status(0).move, w.Third(104));
        EXPECT_EQ(w.Status(0).lastAction, 255);
        EXPECT_EQ(w.Status(2).lastAction, 255);
        EXPECT_EQ(w.Status(0).flags2, 0x1u);
        // ((10000 - 2000) x 0.0001)^2 x 5000.
        EXPECT_NEAR(w.Status(2).Momentum, 100.0f + 3200.0f, 0.01f);
    }
}

TEST(HoldEscape, NeedsAPressAHoldAndItsRecords) {
    struct Case {
        const char* what;
        int record;
        uint8_t classByte;
        uint8_t presses;
    };
    // Each row lacks one requirement while Escape is 0 throughout. Class byte 5 is no hold, unlike
    // 6 and 7, and record 467 would need 471.
    const Case cases[] = {
        {"no press", 101, 6, 0},
        {"not a hold", 101, 5, 1},
        {"past the table", 467, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionWorld w;
        w.In(0, 26, w.Pair(c.record - 1, c.classByte));
        w.In(2, 27, w.Pair(c.record, c.classByte));
        w.Status(2).Escape = 0.0f;
        // Mid-move: the hold may not be left.
        PadRecord record = Command(PadBit::kButton0, PadBit::kButton0, c.presses);
        EXPECT_TRUE(w.Select(2, record));
        EXPECT_EQ(w.Status(2).action, 27);
        EXPECT_EQ(w.Status(2).move, w.Third(c.record));
        // From the cancel frame on, the moves may try.
        w.Status(2).flags2 = 0x80;
        EXPECT_FALSE(w.Select(2, record));
    }
}

// A release adds two to each wrestler's own record, 100 to 102 and 101 to 103, and moves both to
// action 247.
TEST(HoldRelease, TheHolderLetsGoOnButton3) {
    SelectionWorld w;
    w.In(0, 26, w.Pair(100, 6));
    w.In(2, 27, w.Pair(101, 6));
    PadRecord record = Command(PadBit::kButton3, PadBit::kButton3, 1);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 247);
    EXPECT_EQ(w.Status(2).action, 247);
    EXPECT_EQ(w.Status(0).move, w.Third(102));
    EXPECT_EQ(w.Status(2).move, w.Third(103));
}

TEST(HoldRelease, NotFromAPairMoveThatIsNoHold) {
    SelectionWorld w;
    w.In(0, 26, w.Pair(100, 3));
    w.In(2, 27, w.Pair(101, 3));
    PadRecord record = Command(PadBit::kButton3, PadBit::kButton3, 1);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 26);
    EXPECT_EQ(w.Status(0).move, w.Third(100));
}

// One world runs through the whole test, so later steps build on the state left by earlier ones,
// such as the steering of 1.0. The timer of 2 holds back the first Select, and the second one
// pushes.
TEST(LockUp, WaitsOutTheTimerThenPushesOrSquaresUp) {
    SelectionWorld w;
    w.In(0, 24);
    w.In(2, 25);
    w.Status(0).lockUpTimer = 2.0f;
    w.Status(0).steering = 1.0f;
    PadRecord push = Command(PadBit::kUp, PadBit::kUp, 1, 8);
    EXPECT_TRUE(w.Select(0, push));
    EXPECT_EQ(w.Status(0).action, 24);
    EXPECT_EQ(w.Status(2).action, 25);
    EXPECT_TRUE(w.Select(0, push));
    EXPECT_EQ(w.Status(0).action, 28);
    EXPECT_EQ(w.Status(2).action, 29);
    EXPECT_FLOAT_EQ(w.Slot(0).wantedFacing, 1.0f);

    // Against a partner of the variant the push turns about.
    w.In(0, 28);
    w.Status(2).flags |= 0x20000;
    EXPECT_TRUE(w.Select(0, push));
    EXPECT_NEAR(w.Slot(0).wantedFacing, 1.0f + 3.1415927f, 1e-5);

    // A button with the direction, or none at all: both square up again.
    w.Slot(2).facing = 2.5f;
    PadRecord button = Command(PadBit::kUp | PadBit::kButton0, PadBit::kButton0, 1, 8);
    // False is returned although both actions have changed, so the return value alone does not
    // tell whether the pair squared up.
    EXPECT_FALSE(w.Select(0, button));
    EXPECT_EQ(w.Status(0).action, 24);
    EXPECT_EQ(w.Status(2).action, 25);
    EXPECT_FLOAT_EQ(w.Slot(0).facing, 2.5f);
    EXPECT_FLOAT_EQ(w.Slot(0).wantedFacing, 2.5f);

    // A partner in a corner is not pushed.
    w.In(0, 24);
    w.In(2, 25);
    // Assigning the flags instead of adding to them also drops the variant bit 0x20000 set
    // earlier.
    w.Status(2).flags = 0x201;
    EXPECT_FALSE(w.Select(0, push));
    EXPECT_EQ(w.Status(0).action, 24);
}

TEST(LockUp, TheLockedWrestlerChoosesAndResolvesWhenEscapeRunsOut) {
    struct Case {
        uint32_t held;
        uint32_t word;
    };
    // The lowest direction, and the first of buttons 0, 2, 1 held.
    const Case cases[] = {
        {PadBit::kUp | PadBit::kLeft | PadBit::kButton1 | PadBit::kButton2, 0x02 | 0x80},
        {PadBit::kRight | PadBit::kButton0 | PadBit::kButton2, 0x10 | 0x20},
        {PadBit::kDown | PadBit::kButton1, 0x04 | 0x40},
        {PadBit::kNone, 0x01 | 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        SelectionWorld w;
        w.In(0, 25);
        w.In(2, 25);
        w.Status(0).Spirit = 100.0f;
        Match().rules.perSlot[0].inputWord = 0x108;
        PadRecord record = Command(c.held);
        EXPECT_TRUE(w.Select(0, record));
        EXPECT_EQ(Match().rules.perSlot[0].inputWord, c.word);
    }
    SelectionWorld w;
    w.In(0, 29);
    w.In(2, 29);
    // With Spirit and Escape both at 0 the held button no longer rewrites the choice; the 0x108
    // already stored stays and the lock-up resolves.
    w.Status(0).Spirit = 0.0f;
    Match().rules.perSlot[0].inputWord = 0x108;
    w.Status(0).Escape = 0.0f;
    PadRecord record = Command(PadBit::kButton0, PadBit::kButton0, 1);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(Match().rules.perSlot[0].inputWord, 0x108u);
    // The lock-up of no variant: the winner's half 2, the loser's 3.
    EXPECT_EQ(w.Status(0).action, 26);
    EXPECT_EQ(w.Status(0).move, w.Third(2));
    EXPECT_EQ(w.Status(2).action, 27);
    EXPECT_EQ(w.Status(2).move, w.Third(3));
}

}  // namespace
}  // namespace bex::test
