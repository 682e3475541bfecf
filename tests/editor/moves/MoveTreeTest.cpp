/*
 * Checks the static tables behind the move menus without building an editor: the numbering of
 * slots and groups, the record size of each group, the tree from menu path to leaf, the slots open
 * to special moves, and the letter bounds of a power rating. A path of four plate numbers leads to
 * a level-4 node, a level-5 leaf and a group, and a group owns a consecutive run of the 84 slots.
 * These tables must agree with one another and with the match's selection order, so the tests
 * compare them entry by entry.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "editor/MovePlateCounts.h"
#include "editor/moves/MoveTree.h"
#include "engine/motion/EditMoves.h"

namespace bex::test {
namespace {

using move_tree::kNone;

// The match binds the 84 ids in selection order; the editor's slots must be that order.
TEST(MoveGroups, SlotsFollowTheMatchSelectionOrder) {
    // In the selection table, type is the group and kind is the position within it. With group 17
    // starting at slot 28, slot 30 must read type 17, kind 2. Reordering either side alone would
    // bind ids to the wrong moves.
    const auto& selection = MoveAssigner::SelectionSlots();
    for (int slot = 0; slot < move_tree::kSlots; ++slot) {
        const int group = move_tree::GroupOfSlot(slot);
        // An assertion, because the group is passed to FirstSlot below and kNone is not a group.
        ASSERT_NE(group, kNone) << "slot " << slot;
        EXPECT_EQ(selection[static_cast<size_t>(slot)].type, group) << "slot " << slot;
        EXPECT_EQ(selection[static_cast<size_t>(slot)].kind, slot - move_tree::FirstSlot(group))
            << "slot " << slot;
    }
    // FirstSlot also accepts the group number one past the last and then returns the total, so a
    // group's end can be found as the start of the next.
    EXPECT_EQ(move_tree::FirstSlot(move_tree::kMoveGroups), move_tree::kSlots);
    EXPECT_EQ(move_tree::GroupOfSlot(-1), kNone);
    EXPECT_EQ(move_tree::GroupOfSlot(84), kNone);
}

TEST(MoveGroups, EntrySizesAreTheTablesRecordBytes) {
    // Indexed by group number: 772 bytes belong to groups 0 and 27, and the largest record, 4080
    // bytes, to group 16.
    constexpr std::array<size_t, 35> kBytes = {772, 276,  276,  1048, 1048, 1048, 1048, 276,  1048,
                                               276, 1048, 1048, 1048, 1324, 276,  276,  4080, 992,
                                               992, 2976, 2976, 2976, 2976, 2480, 2480, 2480, 2480,
                                               772, 496,  496,  496,  496,  496,  496,  496};
    for (int group = 0; group < move_tree::kMoveGroups; ++group)
        EXPECT_EQ(EditMoveHeaders::EntryBytes(group), kBytes[static_cast<size_t>(group)])
            << "group " << group;
}

// One path with the nodes and group it must give. kNone in level4 or level5 means the path has no
// node at that level, which does not by itself make it invalid: {3, 1, 0, 0} has neither, yet
// leads to group 9.
struct TreeCase {
    move_tree::Path path;
    int level4;
    int level5;
    int group;
};

TEST(MoveTree, PathsLeadToTheirNodesAndGroups) {
    // Valid leaves are mixed with paths just past a menu's plates. {1, 1, 2, 0} still finds
    // level-4 node 1 but no leaf or group, because that node has no third plate. {6, 4, 0, 0} and
    // {3, 5, 0, 0} fail one level higher, and {7, 0, 0, 0} at the top. Under top plate 0 the later
    // numbers do not matter in the case shown: {0, 3, 2, 0} is still group 0.
    const TreeCase cases[] = {
        {{0, 0, 0, 0}, kNone, 0, 0},
        {{0, 3, 2, 0}, kNone, 0, 0},
        {{1, 0, 0, 0}, 0, 1, 17},
        {{1, 0, 1, 0}, 0, 2, 19},
        {{1, 1, 0, 0}, 1, 3, 18},
        {{1, 1, 1, 0}, 1, 4, 20},
        {{1, 1, 2, 0}, 1, kNone, kNone},
        {{2, 0, 3, 0}, kNone, 5, 2},
        {{2, 1, 0, 0}, 2, 6, 23},
        {{2, 1, 3, 0}, 2, 9, 26},
        {{3, 0, 0, 0}, kNone, 10, 8},
        {{3, 1, 0, 0}, kNone, kNone, 9},
        {{3, 2, 0, 0}, 3, kNone, 30},
        {{3, 2, 1, 0}, 3, kNone, 31},
        {{3, 3, 0, 0}, kNone, 11, 27},
        {{3, 4, 0, 0}, kNone, 12, 3},
        {{4, 0, 0, 0}, kNone, 13, 21},
        {{4, 1, 0, 0}, kNone, 14, 22},
        {{4, 2, 0, 0}, kNone, 15, 16},
        {{4, 3, 0, 0}, 4, kNone, 28},
        {{4, 3, 1, 0}, 4, kNone, 29},
        {{4, 4, 0, 0}, kNone, kNone, 6},
        {{5, 0, 0, 0}, 5, kNone, 33},
        {{5, 0, 1, 0}, 5, kNone, 34},
        {{5, 0, 2, 0}, 5, kNone, 32},
        {{5, 1, 0, 0}, 6, kNone, 5},
        {{5, 1, 1, 0}, 6, kNone, 10},
        {{5, 2, 0, 0}, 7, kNone, 12},
        {{5, 2, 1, 0}, 7, kNone, 13},
        {{5, 3, 0, 0}, kNone, kNone, 11},
        {{5, 4, 0, 0}, kNone, kNone, 4},
        {{6, 0, 0, 0}, kNone, 16, 1},
        {{6, 1, 0, 0}, kNone, kNone, 15},
        {{6, 2, 0, 0}, kNone, kNone, 7},
        {{6, 3, 0, 0}, kNone, kNone, 14},
        {{6, 4, 0, 0}, kNone, kNone, kNone},
        {{3, 5, 0, 0}, kNone, kNone, kNone},
        {{7, 0, 0, 0}, kNone, kNone, kNone},
        {{255, 255, 255, 255}, kNone, kNone, kNone},
    };
    for (const TreeCase& c : cases) {
        // Converted to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "path " << int{c.path[0]} << "," << int{c.path[1]} << ","
                                        << int{c.path[2]});
        EXPECT_EQ(move_tree::Level4Node(c.path), c.level4);
        EXPECT_EQ(move_tree::Level5Node(c.path), c.level5);
        EXPECT_EQ(move_tree::GroupAt(c.path), c.group);
    }
}

// Every group has one leaf; a multi-slot leaf's carousel is the one loaded for its group, with
// a plate per slot, and a single-slot group has no carousel of its own.
TEST(MoveTree, EveryGroupHasOneLeafAndItsCarouselFitsTheGroup) {
    // Counts how often each group is reached. The walk is bounded by the plate count tables, so a
    // wrong count there shows up as a missing, repeated or kNone group.
    std::array<int, move_tree::kMoveGroups> leaves{};
    for (uint8_t a = 0; a < move_plates::kLevel2Plates; ++a) {
        for (uint8_t b = 0; b < move_plates::kLevel3Plates[a]; ++b) {
            const int node = move_tree::Level4Node({a, b, 0, 0});
            // A level-3 plate without a level-4 node is a leaf itself, so it is visited once, with
            // c = 0.
            const int plates =
                node == kNone ? 1 : move_plates::kLevel4Plates[static_cast<size_t>(node)];
            for (uint8_t c = 0; c < plates; ++c) {
                const move_tree::Path path = {a, b, c, 0};
                const int group = move_tree::GroupAt(path);
                ASSERT_NE(group, kNone) << int{a} << "," << int{b} << "," << int{c};
                ++leaves[static_cast<size_t>(group)];
                const int leaf = move_tree::Level5Node(path);
                // Group 9 has one slot and so no leaf number, while group 17 has leaf 1, and
                // kLeafGroups[1] must lead back to 17.
                if (move_tree::SlotCount(group) == 1) {
                    EXPECT_EQ(leaf, kNone) << "group " << group;
                } else {
                    ASSERT_NE(leaf, kNone) << "group " << group;
                    EXPECT_EQ(move_plates::kLeafGroups[static_cast<size_t>(leaf)], group);
                }
            }
        }
    }
    for (int group = 0; group < move_tree::kMoveGroups; ++group)
        EXPECT_EQ(leaves[static_cast<size_t>(group)], 1) << "group " << group;
}

TEST(MoveTree, SpecialMovesBelongToElevenSlots) {
    const std::array<int, 11> allowed = {5, 17, 27, 50, 57, 61, 65, 67, 69, 71, 73};
    int count = 0;
    // Runs from -1 to 84, one step beyond each end, so invalid slots must answer false too.
    for (int slot = -1; slot <= move_tree::kSlots; ++slot) {
        const bool expected = std::find(allowed.begin(), allowed.end(), slot) != allowed.end();
        EXPECT_EQ(move_tree::SpecialSlot(slot), expected) << "slot " << slot;
        count += move_tree::SpecialSlot(slot);
    }
    EXPECT_EQ(count, 11);
}

TEST(MoveTree, RatingLetterBounds) {
    // Each bound is tested from both sides, since they do not all fall the same way: 1200 and 1600
    // already earn the higher letter, whereas 2200, 3000 and 8000 still belong to the lower one.
    const std::pair<uint16_t, char> cases[] = {{0, 'E'},    {1199, 'E'}, {1200, 'D'}, {1599, 'D'},
                                               {1600, 'C'}, {2200, 'C'}, {2201, 'B'}, {3000, 'B'},
                                               {3001, 'A'}, {8000, 'A'}, {8001, 'S'}, {65535, 'S'}};
    for (const auto& [power, letter] : cases)
        EXPECT_EQ(RatingLetter(power), letter) << power;
}

}  // namespace
}  // namespace bex::test
