#pragma once
#include <array>
#include <cstdint>

namespace bex {

// What the first win of a belt gives, by belt: its progress bit, the item it unlocks and the
// superstar it lets in (255 for none).
struct BeltReward {
    uint16_t progressBit;
    int32_t item;
    uint8_t superstar;
};

inline constexpr std::array<BeltReward, 6> kBeltRewards = {{
    {0x01, 28, 21},
    {0x02, 9, 255},
    {0x04, 10, 255},
    {0x10, 27, 40},
    {0x08, 62, 255},
    {0x20, 29, 39},
}};

// The superstar every belt won lets in.
inline constexpr uint8_t kAllBeltsSuperstar = 11;

}  // namespace bex
