/*
 * Feeds hand-built pad records to Select for slot 0 and checks the action, move and flags it
 * leaves in the status. Select answers true when it has settled the frame itself and false when
 * the choice is left to the moves. The tests go from the cases that shut out commands, through
 * struggles and their follow-up records, to plain standing.
 */
#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/selection/SelectionWorld.h"

namespace bex::test {
namespace {

TEST(ActionSelector, TakesNoCommandWhileANewActionIsPending) {
    SelectionWorld w;
    // An action that differs from lastAction counts as pending. The button press below must then
    // change neither the partner nor the action.
    w.Status(0).action = 2;
    w.Status(0).lastAction = 0;
    PadRecord record = Command(PadBit::kNone, PadBit::kButton6);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Slot(0).partner, 2);
    EXPECT_EQ(w.Status(0).action, 2);
}

TEST(ActionSelector, AfterTheDecisionIdleAndLockedWrestlersReactAtOnceAndDropTheirItems) {
    struct Flag {
        uint8_t flag;
        int32_t reaction;
    };
    const Flag flags[] = {{ParticipantFlag::kWinner, 129},
                          {ParticipantFlag::kWinnerMate, 130},
                          {ParticipantFlag::kFallLoser, 131},
                          {ParticipantFlag::kLost, 132}};
    const int32_t reacting[] = {0, 1, 2, 3, 8, 9, 17, 24, 25, 28, 29, 48, 56, 57};
    for (const Flag& f : flags) {
        for (int32_t action : reacting) {
            SCOPED_TRACE(testing::Message() << int{f.flag} << " in " << action);
            SelectionWorld w;
            Match().rules.decided = 1;
            // The legal bit is set as well, so the reaction has to be found by testing single bits
            // and not by comparing the whole byte.
            Match().rules.participantFlags[0] = ParticipantFlag::kLegal | f.flag;
            w.In(0, action);
            w.Slot(0).heldItem = w.stubs.Item(1);
            PadRecord record = Command();
            EXPECT_TRUE(w.Select(0, record));
            EXPECT_EQ(w.Status(0).action, f.reaction);
            EXPECT_EQ(w.Slot(0).heldItem, nullptr);
            ASSERT_EQ(w.items.Calls("LetGo").size(), 1u);
        }
    }
    SelectionWorld w;
    Match().rules.decided = 1;
    Match().rules.participantFlags[0] = ParticipantFlag::kWinner;
    // Action 42 is not in the reacting list, so even a winner stays in it.
    w.In(0, 42, w.Base(136));
    PadRecord record = Command();
    w.Select(0, record);
    EXPECT_EQ(w.Status(0).action, 42);
}

// Rows whose struggle ends in a base move once Escape has run out.
TEST(ActionSelector, RunningOutOfEscapeStartsTheRowsRecord) {
    // In action 9 a press decides: one press starts record 11 in action 246, while none leaves
    // action 9 and record 5. In action 11 the flag 0x20000 changes the record from 36 to 40.
    struct Case {
        int32_t action;
        uint32_t flags;
        uint8_t presses;
        int32_t next;
        int record;
    };
    const Case cases[] = {
        {9, 1, 1, 246, 11},        {9, 1, 0, 9, 5},     {11, 1, 0, 252, 36},
        {11, 0x20001, 0, 252, 40}, {72, 1, 0, 248, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        SelectionWorld w;
        w.In(0, c.action);
        w.Status(0).flags = c.flags;
        w.Status(0).Escape = 0.0f;
        PadRecord record = Command(PadBit::kNone, 0, c.presses);
        EXPECT_TRUE(w.Select(0, record));
        EXPECT_EQ(w.Status(0).action, c.next);
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
    }
}

TEST(ActionSelector, ARowsRecordPastTheTableIsNotStarted) {
    auto tables = datakit::MatchMoveHeaders();
    // Action 72 would start record 27, as in the rows above. With 20 records the last index is 19,
    // so the start is dropped, while record 5 still exists and stays in place.
    tables[0].resize(20);
    SelectionWorld w(tables);
    w.In(0, 72);
    w.Status(0).Escape = 0.0f;
    PadRecord record = Command();
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 72);
    EXPECT_EQ(w.Status(0).move, w.Base(5));
}

TEST(ActionSelector, StunAndLetGoRowsLeaveTheirAction) {
    SelectionWorld w;
    w.In(0, 12);
    // Only 0x40000 may be cleared on leaving; bit 0x1 has to survive.
    w.Status(0).flags = 0x40001;
    w.Status(0).Escape = 0.0f;
    PadRecord record = Command();
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_EQ(w.Status(0).flags, 1u);

    w.In(0, 32);
    // 0x4088 is 0x4000, 0x80 and 0x08. Letting go of the button clears the first two and leaves
    // 0x08.
    w.Status(0).flags2 = 0x4088;
    PadRecord holding = Command(PadBit::kButton1);
    EXPECT_TRUE(w.Select(0, holding));
    EXPECT_EQ(w.Status(0).action, 32);
    PadRecord released = Command();
    EXPECT_TRUE(w.Select(0, released));
    EXPECT_EQ(w.Status(0).action, 33);
    EXPECT_EQ(w.Status(0).flags2, 0x08u);
}

TEST(ActionSelector, APendingSpecialStartsOnceTheFlagIsSet) {
    SelectionWorld w;
    w.In(0, 9);
    PadRecord record = Command();
    w.Select(0, record);
    EXPECT_EQ(w.Status(0).action, 9);
    // The bit is used up by the start, so the same special cannot start again from it.
    w.Status(0).flags2 = 0x10;
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 246);
    EXPECT_EQ(w.Status(0).lastAction, 255);
    EXPECT_EQ(w.Status(0).move, w.Base(41));
    EXPECT_EQ(w.Status(0).flags2, 0u);
}

TEST(ActionSelector, StandingWithNothingToTakeLeavesTheChoiceToTheMoves) {
    SelectionWorld w;
    // The same record is used twice: in action 0 it is left to the moves, in action 8 it is taken
    // here.
    PadRecord record = Command(PadBit::kUp, PadBit::kUp, 0, 8);
    EXPECT_FALSE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 0);
    // Thrown to the ropes, a direction takes back the walk.
    w.In(0, 8);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Status(0).action, 1);
    EXPECT_EQ(w.Status(0).lastAction, 1);
}

}  // namespace
}  // namespace bex::test
