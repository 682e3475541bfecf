#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "editor/MovePlateCounts.h"

namespace bex {

// The move groups' slots and the menu tree that leads to them. A path is the chosen plates of
// levels 2, 3 and 4 and of the leaf; -1 stands for "none" wherever a node or group is asked.
namespace move_tree {

constexpr int kNone = -1;
constexpr int kSlots = 84;
constexpr int kMoveGroups = move_plates::kGroups;

using Path = std::array<uint8_t, 4>;

// The first of the group's consecutive slots; groups cover 0..83 in group order.
constexpr int FirstSlot(int group) {
    int slot = 0;
    for (int g = 0; g < group && g < kMoveGroups; ++g)
        slot += move_plates::kGroupSlots[static_cast<size_t>(g)];
    return slot;
}

constexpr int SlotCount(int group) {
    return group >= 0 && group < kMoveGroups ? move_plates::kGroupSlots[static_cast<size_t>(group)]
                                             : 0;
}

// The group that owns a slot, or none.
int GroupOfSlot(int slot);

int Level4Node(const Path& path);
int Level5Node(const Path& path);
int GroupAt(const Path& path);
// The first path, in plate order, that leads to the group; none for a group no leaf reaches.
std::optional<Path> PathTo(int group);
// The number n of the leaf's plate texts "MovPlate5th<n>" (1..18), or none.
int LeafTable(const Path& path);

// The slots that may hold a move of class 'S'.
bool SpecialSlot(int slot);

}  // namespace move_tree

// The rating letter of a power value: E below 1200, D below 1600, C up to 2200, B up to
// 3000, A up to 8000, S above.
char RatingLetter(uint16_t power);

}  // namespace bex
