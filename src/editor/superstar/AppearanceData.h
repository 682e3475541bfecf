#pragma once
#include <array>
#include <cstdint>

namespace bex {

// The editor's body-part slots, in the order of the working wrestler's part models and
// textures.
enum AppearancePartSlot : int {
    kHairStyleSlot = 0,
    kFaceSlot = 1,
    kMaskSlot = 2,
    kFourthHeadPartSlot = 3,
    kChestSlot = 4,
    kWaistSlot = 5,
    kRightUpperArmSlot = 6,  // then forearm, hand
    kLeftUpperArmSlot = 9,   // then forearm, hand
    kRightThighSlot = 12,    // then lower leg, foot
    kLeftThighSlot = 15,     // then lower leg, foot
    kAppearancePartSlots = 18,
};

// The scale and colour of one appearance item (items 3..21, then 28..30): the first two bytes
// are always 0, scales are -50..50 (0 natural size), colour 0..9.
struct ItemBlock {
    std::array<uint8_t, 2> spare{};
    std::array<int8_t, 3> scale{};
    uint8_t colour = 0;
};

inline constexpr int kItemBlocks = 22;
inline constexpr int kAccessoryCount = 6;
inline constexpr uint8_t kNoAccessory = 255;

// The item block of a part slot: slot 3, the fourth head part, takes block 4 and moves every
// later slot one block on (block 3 belongs to no slot).
constexpr int PartSlotItemBlock(int slot) {
    return slot < kFourthHeadPartSlot ? slot : slot + 1;
}

}  // namespace bex
