/*
 * Resolves a menu path to the move group, leaf carousel and plate texts it reaches, and answers
 * questions about slots and ratings. The path queries share one table of leaves: FindLeaf picks
 * the row, and GroupAt, Level5Node and LeafTable each return one column of it. PathTo searches the
 * same table the other way, from group to path. Level4Node must agree with the table, because it
 * decides whether the path's third byte counts at all.
 */
#include "editor/moves/MoveTree.h"

#include <algorithm>

namespace bex {

namespace move_tree {

namespace {

// A step of the tree: level-2 plate, level-3 plate, level-4 plate (255 where the level-3
// plate opens no level-4 node), and what the path reaches.
struct Leaf {
    uint8_t level2;
    uint8_t level3;
    uint8_t level4;
    int8_t group;
    int8_t level5;  // the multi-slot leaf carousel, or none for a single slot
    int8_t table;   // the leaf's plate texts, 5th1..5th18
};

constexpr uint8_t kNoLevel4 = 255;

// Each group 0..34 has exactly one row. A row with a level-4 plate needs its first two plates
// listed in kLevel4Nodes, or FindLeaf would ignore that plate.
constexpr Leaf kLeaves[] = {
    {0, 0, kNoLevel4, 0, 0, 1},
    {1, 0, 0, 17, 1, 2},
    {1, 0, 1, 19, 2, 3},
    {1, 1, 0, 18, 3, 4},
    {1, 1, 1, 20, 4, 3},
    {2, 0, kNoLevel4, 2, 5, 5},
    {2, 1, 0, 23, 6, 6},
    {2, 1, 1, 24, 7, 6},
    {2, 1, 2, 25, 8, 6},
    {2, 1, 3, 26, 9, 6},
    {3, 0, kNoLevel4, 8, 10, 7},
    {3, 1, kNoLevel4, 9, kNone, 8},
    {3, 2, 0, 30, kNone, 9},
    {3, 2, 1, 31, kNone, 9},
    {3, 3, kNoLevel4, 27, 11, 10},
    {3, 4, kNoLevel4, 3, 12, 5},
    {4, 0, kNoLevel4, 21, 13, 11},
    {4, 1, kNoLevel4, 22, 14, 11},
    {4, 2, kNoLevel4, 16, 15, 12},
    {4, 3, 0, 28, kNone, 9},
    {4, 3, 1, 29, kNone, 9},
    {4, 4, kNoLevel4, 6, kNone, 13},
    {5, 0, 0, 33, kNone, 9},
    {5, 0, 1, 34, kNone, 9},
    {5, 0, 2, 32, kNone, 9},
    {5, 1, 0, 5, kNone, 14},
    {5, 1, 1, 10, kNone, 9},
    {5, 2, 0, 12, kNone, 15},
    {5, 2, 1, 13, kNone, 9},
    {5, 3, kNoLevel4, 11, kNone, 16},
    {5, 4, kNoLevel4, 4, kNone, 14},
    {6, 0, kNoLevel4, 1, 16, 17},
    {6, 1, kNoLevel4, 15, kNone, 18},
    {6, 2, kNoLevel4, 7, kNone, 18},
    {6, 3, kNoLevel4, 14, kNone, 18},
};

// (level-2 plate, level-3 plate) of each level-4 node.
constexpr uint8_t kLevel4Nodes[][2] = {{1, 0}, {1, 1}, {2, 1}, {3, 2},
                                       {4, 3}, {5, 0}, {5, 1}, {5, 2}};

constexpr int kSpecialSlots[] = {5, 17, 27, 50, 57, 61, 65, 67, 69, 71, 73};

// Path {2, 1, 2, 0} lies on a level-4 node and must match all three plates, giving group 25. Path
// {5, 3, 1, 0} lies on none, so its leftover third byte is ignored and it gives group 11.
const Leaf* FindLeaf(const Path& path) {
    const bool level4 = Level4Node(path) != kNone;
    for (const Leaf& leaf : kLeaves) {
        if (leaf.level2 != path[0]) continue;
        // The first level-2 plate opens one single leaf whatever its level-3 byte says.
        if (leaf.level2 != 0 && leaf.level3 != path[1]) continue;
        if (!level4 || leaf.level4 == path[2]) return &leaf;
    }
    // Reached by a plate number the tree lacks, such as {2, 1, 4, 0}.
    return nullptr;
}

}  // namespace

int GroupOfSlot(int slot) {
    // The slot ranges are consecutive and do not overlap, so at most one group matches; a negative
    // slot or one from 84 up matches none.
    for (int g = 0; g < kMoveGroups; ++g) {
        if (slot >= FirstSlot(g) && slot < FirstSlot(g) + SlotCount(g)) return g;
    }
    return kNone;
}

int Level4Node(const Path& path) {
    for (int k = 0; k < static_cast<int>(std::size(kLevel4Nodes)); ++k) {
        if (kLevel4Nodes[k][0] == path[0] && kLevel4Nodes[k][1] == path[1]) return k;
    }
    return kNone;
}

int Level5Node(const Path& path) {
    const Leaf* leaf = FindLeaf(path);
    return leaf ? leaf->level5 : kNone;
}

int GroupAt(const Path& path) {
    const Leaf* leaf = FindLeaf(path);
    return leaf ? leaf->group : kNone;
}

std::optional<Path> PathTo(int group) {
    for (const Leaf& leaf : kLeaves) {
        if (leaf.group != group) continue;
        // 255 is only a table mark, not a plate, so it becomes 0: group 27 gives {3, 3, 0, 0}.
        const uint8_t level4 = leaf.level4 == kNoLevel4 ? 0 : leaf.level4;
        return Path{leaf.level2, leaf.level3, level4, 0};
    }
    return std::nullopt;
}

int LeafTable(const Path& path) {
    const Leaf* leaf = FindLeaf(path);
    return leaf ? leaf->table : kNone;
}

// These are slot numbers, not groups. The -1 of a missing slot is not listed and gives false.
bool SpecialSlot(int slot) {
    return std::find(std::begin(kSpecialSlots), std::end(kSpecialSlots), slot) !=
           std::end(kSpecialSlots);
}

}  // namespace move_tree

char RatingLetter(uint16_t power) {
    if (power < 1200) return 'E';
    if (power < 1600) return 'D';
    // From here the limits are inclusive, unlike the two above: 1600 is already C, and 2200 is
    // still C.
    if (power <= 2200) return 'C';
    if (power <= 3000) return 'B';
    if (power <= 8000) return 'A';
    return 'S';
}

}  // namespace bex
