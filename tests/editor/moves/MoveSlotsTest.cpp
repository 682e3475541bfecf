/*
 * Drives the move category through the editor held by the MoveEditor helper, checking how a menu
 * path and a carousel plate become one of the 84 entries of wrestler.moveIds, and when a choice
 * from the list is written there. The assignment tests load a group's table with Fill, put the
 * menus on a leaf with Open, set listPage and slotCursor, and then call AssignMoveFromList. The
 * chosen record is listPage * 8 + slotCursor, while the slot written is FirstSlot(group) + plate.
 * Page counts, the cursor's starting place and presets, which replace the ids as a whole, come
 * last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "MoveEditorFixture.h"
#include "editor/moves/MoveCategory.h"

namespace bex::test {
namespace {

// GoogleTest constructs the fixture anew for each test, so f starts fresh every time. Within one
// test its path, ids and cursors carry over from step to step, so loops set again whatever they
// depend on.
class MoveSlots : public ::testing::Test {
protected:
    WrestlerEditor& E() { return f.editor; }
    MoveEditor f;
};

// One table through the path, the leaf's plate and the slot it stands for.
TEST_F(MoveSlots, PathAndPlateNameTheSlot) {
    for (int group = 0; group < move_tree::kMoveGroups; ++group) {
        for (int plate = 0; plate < move_tree::SlotCount(group); ++plate) {
            f.Open(group, plate);
            EXPECT_EQ(E().Moves().CurrentMoveSlot(), move_tree::FirstSlot(group) + plate)
                << "group " << group << " plate " << plate;
        }
    }
    // The path alone decides the node numbers: {2, 1, 3, 0} takes plate 3 of level-4 node 2, which
    // is leaf 9 and group 26.
    E().Moves().MoveMenuPath() = {2, 1, 3, 0};
    EXPECT_EQ(E().Moves().MoveLevel4Node(), 2);
    EXPECT_EQ(E().Moves().MoveLevel5Node(), 9);
    EXPECT_EQ(E().Moves().CurrentMoveGroup(), 26);
    // A path that leads to no group has to be harmless to every query: no carousel, no slot, index
    // 0 and size 0 instead of a lookup with an invalid group.
    E().Moves().MoveMenuPath() = {6, 4, 0, 0};
    EXPECT_EQ(E().Moves().CurrentMoveGroup(), MoveCategory::kNoMoveNode);
    EXPECT_EQ(E().Moves().MoveLeafCarousel(), nullptr);
    EXPECT_EQ(E().Moves().CurrentMoveSlot(), MoveCategory::kNoMoveNode);
    EXPECT_EQ(E().Moves().AssignedMoveIndex(), 0);
    EXPECT_EQ(E().Moves().MoveGroupSize(), 0);
    // A single-slot leaf shows SingleSlotCarousel.
    f.Open(9);
    EXPECT_EQ(E().Moves().MoveLeafCarousel(), E().Moves().SingleSlotCarousel());
}

TEST_F(MoveSlots, SpecialMovesAreAllowedInElevenSlots) {
    // Groups and plates are walked in ascending order, so the collected slots come out ascending
    // and the vector comparison checks the complete set at once.
    std::vector<int> allowed;
    for (int group = 0; group < move_tree::kMoveGroups; ++group) {
        for (int plate = 0; plate < move_tree::SlotCount(group); ++plate) {
            f.Open(group, plate);
            if (E().Moves().SpecialMoveAllowed()) allowed.push_back(E().Moves().CurrentMoveSlot());
        }
    }
    EXPECT_EQ(allowed, (std::vector<int>{5, 17, 27, 50, 57, 61, 65, 67, 69, 71, 73}));
}

// A leaf carousel standing past its group's slots names no slot, so nothing is written there.
TEST_F(MoveSlots, APlatePastTheGroupNamesNoSlot) {
    f.Fill(21, 3);
    f.Open(21, 4);
    EXPECT_EQ(E().Moves().CurrentMoveSlot(), MoveCategory::kNoMoveNode);
    // A copy of the whole id array, so a write to a neighbouring slot would show up as well as one
    // to the intended slot.
    const auto before = E().wrestler.moveIds;
    EXPECT_FALSE(E().Moves().AssignMoveFromList());
    EXPECT_EQ(E().wrestler.moveIds, before);
}

struct AssignCase {
    int group;
    int plate;
    uint8_t type;
    char letter;
    bool assigned;
};

// A special move goes only where the rule allows it; the class letter of a record without a
// status does not count. Group 27 reads its status from the second record.
TEST_F(MoveSlots, AssignmentFollowsTheSpecialMoveRule) {
    // Slot 5 (group 0, plate 5) takes a type 1 record with letter S, but plate 4 refuses it. The
    // same plate accepts letter A, and also letter S when the type is 0, so refusal needs a
    // nonzero type, the letter S and a slot outside the allowed eleven.
    const AssignCase cases[] = {
        {0, 5, 1, 'S', true},   {0, 4, 1, 'S', false},  {0, 4, 2, 'S', false},
        {0, 4, 0, 'S', true},   {0, 4, 1, 'A', true},   {16, 2, 1, 'S', true},
        {19, 6, 2, 'S', true},  {27, 2, 1, 'S', false}, {27, 2, 1, 'B', true},
        {17, 9, 2, 'S', false}, {8, 1, 2, 'S', true},   {33, 0, 1, 'S', false},
    };
    for (const AssignCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " plate " << c.plate << " type "
                                        << int{c.type} << " " << c.letter);
        datakit::EditMoveEntry special = BlankEntry(c.group);
        const size_t status = c.group == 27 ? 1 : 0;
        Rec(special, status).kind = c.type;
        Rec(special, status).rank = static_cast<uint8_t>(c.letter);
        // The tested record sits at index 9, behind nine blank ones, so that it is reached through
        // page 1, row 1: 1 * 8 + 1 = 9.
        std::vector<datakit::EditMoveEntry> entries(10, BlankEntry(c.group));
        entries[9] = special;
        f.Fill(c.group, entries);
        f.Open(c.group, c.plate);
        // Filling with 3 gives a value that differs from the id being assigned. Afterwards 83
        // threes mean exactly one slot was written, and 84 mean none was.
        E().wrestler.moveIds.fill(3);
        E().listPage = 1;
        E().slotCursor = 1;
        EXPECT_EQ(E().Moves().AssignMoveFromList(), c.assigned);
        const size_t slot = static_cast<size_t>(move_tree::FirstSlot(c.group) + c.plate);
        EXPECT_EQ(E().wrestler.moveIds[slot], c.assigned ? 9 : 3);
        EXPECT_EQ(std::count(E().wrestler.moveIds.begin(), E().wrestler.moveIds.end(), 3),
                  c.assigned ? 83 : 84)
            << "no other slot changes";
    }
}

TEST_F(MoveSlots, ARowPastTheTableAssignsNothing) {
    // Nine records occupy rows 0 to 8. Page 1, row 1 is index 9 and is refused, while row 0 of
    // that page is index 8, the last record, and is accepted. Group 17 starts at slot 28, so plate
    // 3 writes moveIds[31].
    f.Fill(17, 9);
    f.Open(17, 3);
    E().wrestler.moveIds.fill(0);
    E().listPage = 1;
    E().slotCursor = 1;
    EXPECT_FALSE(E().Moves().AssignMoveFromList());
    E().slotCursor = 0;
    EXPECT_TRUE(E().Moves().AssignMoveFromList());
    EXPECT_EQ(E().wrestler.moveIds[31], 8);
    EXPECT_EQ(E().Moves().AssignedMoveIndex(), 8);
}

// An empty table: one page, no record, every choice refused.
TEST_F(MoveSlots, AnEmptyGroupRefusesEveryChoice) {
    f.Fill(17, 0);
    for (int plate = 0; plate < 10; ++plate) {
        f.Open(17, plate);
        EXPECT_EQ(E().Moves().MoveGroupSize(), 0);
        EXPECT_EQ(E().Moves().MoveListPageCount(), 1);
        EXPECT_TRUE(E().Moves().MoveRecordAt(0).Empty());
        E().listPage = 0;
        E().slotCursor = 0;
        EXPECT_FALSE(E().Moves().AssignMoveFromList());
    }
}

TEST_F(MoveSlots, PageCountOfMovesAndPresets) {
    f.Open(18);
    // Pages are the row count divided by 8 and rounded up, but never fewer than one: 16 rows fill
    // 2 pages, 17 need 3, and 0 still give 1. In preset mode the same rule gives 25 presets 4
    // pages.
    const std::pair<int, int> moves[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
    for (const auto& [rows, pages] : moves) {
        f.Fill(18, rows);
        EXPECT_EQ(E().Moves().MoveListPageCount(), pages) << rows << " moves";
    }
    E().Moves().SetMovePresetMode(1);
    E().lists.movePresetCount = 25;
    EXPECT_EQ(E().Moves().MoveListPageCount(), 4) << "the presets count, not the moves";
    E().lists.movePresetCount = 0;
    EXPECT_EQ(E().Moves().MoveListPageCount(), 1);
}

TEST_F(MoveSlots, TheListOpensOnTheAssignedMove) {
    f.Fill(17, 20);
    f.Open(17, 2);
    // Slot 30 is group 17's first slot, 28, plus plate 2. Id 13 splits into page 13 / 8 = 1 and
    // row 13 % 8 = 5.
    E().wrestler.moveIds[30] = 13;
    E().Moves().PlaceListCursorOnAssigned();
    EXPECT_EQ(E().listPage, 1);
    EXPECT_EQ(E().slotCursor, 5);
    EXPECT_EQ(E().previousSlotCursor, 5);

    // An id a preset left past the table opens the first page.
    E().wrestler.moveIds[30] = 20;
    E().Moves().PlaceListCursorOnAssigned();
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().slotCursor, 0);
    EXPECT_TRUE(E().Moves().MoveRecordAt(E().Moves().AssignedMoveIndex()).Empty());

    // The id is valid again, so the first page and row expected here come from preset mode and not
    // from an id past the table.
    E().wrestler.moveIds[30] = 13;
    E().Moves().SetMovePresetMode(1);
    E().Moves().PlaceListCursorOnAssigned();
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().slotCursor, 0);
    EXPECT_EQ(E().previousSlotCursor, 0);
}

TEST_F(MoveSlots, APresetReplacesAllEightyFourIds) {
    // Row r holds r * 100 up to r * 100 + 83. The ranges of different rows do not overlap, so the
    // ids copied reveal which row was read.
    for (size_t row = 0; row < kPresetRows; ++row)
        std::iota(E().lists.movePresets[row].moveIds.begin(),
                  E().lists.movePresets[row].moveIds.end(), static_cast<uint16_t>(row * 100));
    E().lists.movePresetCount = 4;
    E().wrestler.moveIds.fill(7);
    // The row applied is page * 8 + row: page 1, row 2 is row 10, whose first id is 1000, and page
    // 3, row 7 is row 31. Page 4, row 0 would be row 32, and a cursor of -1 names no row; both are
    // expected to give 84 zeros.
    struct Case {
        uint8_t page;
        int8_t row;
        uint16_t first;  // the first id copied; 0 for the all-zero row
    };
    // Rows 10 and 20 lie past the four loaded presets but inside the table: copied as they are.
    for (const Case& c : {Case{0, 3, 300}, Case{1, 2, 1000}, Case{2, 4, 2000}, Case{3, 7, 3100},
                          Case{4, 0, 0}, Case{0, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << "page " << int{c.page} << " row " << int{c.row});
        E().listPage = c.page;
        E().slotCursor = c.row;
        E().Moves().ApplyMovePreset();
        std::array<uint16_t, 84> expected{};
        if (c.first) std::iota(expected.begin(), expected.end(), c.first);
        EXPECT_EQ(E().wrestler.moveIds, expected);
    }
}

}  // namespace
}  // namespace bex::test
