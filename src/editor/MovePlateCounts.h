#pragma once
#include <array>
#include <cstdint>
#include <numeric>

namespace bex {

// The move menus' shape: the slots of each of the 35 move groups, and the plates of each
// carousel of the menu tree (level 2, the level-3 and level-4 nodes, the multi-slot leaves).
namespace move_plates {

constexpr int kGroups = 35;
constexpr int kLevel2Plates = 7;
constexpr int kLevel3Nodes = 7;
constexpr int kLevel4Nodes = 9;
constexpr int kLeaves = 17;

constexpr std::array<uint8_t, kGroups> kGroupSlots = {6, 2, 2, 2, 1, 1,  1, 1, 2, 1, 1, 1,
                                                      1, 1, 1, 1, 3, 10, 6, 7, 7, 4, 4, 2,
                                                      2, 2, 2, 3, 1, 1,  1, 1, 1, 1, 1};
static_assert(std::accumulate(kGroupSlots.begin(), kGroupSlots.end(), 0) == 84);

constexpr std::array<uint8_t, kLevel3Nodes> kLevel3Plates = {1, 2, 2, 5, 5, 5, 4};
// No path leads to the ninth node; it gets one plate.
constexpr std::array<uint8_t, kLevel4Nodes> kLevel4Plates = {2, 2, 4, 2, 2, 3, 2, 2, 1};
// The group of each multi-slot leaf carousel; the leaf has a plate per slot of its group.
constexpr std::array<uint8_t, kLeaves> kLeafGroups = {0,  17, 19, 18, 20, 2,  23, 24, 25,
                                                      26, 8,  27, 3,  21, 22, 16, 1};

constexpr int kCarousels = kLevel3Nodes + kLevel4Nodes + kLeaves;

// Plates of carousel k of the 33 in load order (level 3, level 4, leaves).
constexpr int CarouselPlates(int k) {
    if (k < 0 || k >= kCarousels) return 0;
    if (k < kLevel3Nodes) return kLevel3Plates[static_cast<size_t>(k)];
    k -= kLevel3Nodes;
    if (k < kLevel4Nodes) return kLevel4Plates[static_cast<size_t>(k)];
    k -= kLevel4Nodes;
    return kGroupSlots[kLeafGroups[static_cast<size_t>(k)]];
}

constexpr bool IsLeafCarousel(int k) {
    return k >= kLevel3Nodes + kLevel4Nodes && k < kCarousels;
}

}  // namespace move_plates

}  // namespace bex
