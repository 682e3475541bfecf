#pragma once
#include <cstdint>

namespace bex::HitFlag {

// A strike's hit flags, the fifth value of its move record: the height the blow lands at (high,
// low, neither: middle), a turn of the reaction's quadrant, and the blow's strength.
constexpr uint16_t kHigh = 0x1;
constexpr uint16_t kLow = 0x4;
// The reaction's quadrant one on (left) or one back (right); left wins when both are set.
constexpr uint16_t kTurnLeft = 0x8;
constexpr uint16_t kTurnRight = 0x20;
// Strength 0 to 9, a bit each; the lowest set bit decides, none is strength 0.
constexpr uint16_t kStrength0 = 0x40;
constexpr uint16_t kStrength1 = 0x80;
constexpr uint16_t kStrength2 = 0x100;
constexpr uint16_t kStrength3 = 0x200;
constexpr uint16_t kStrength4 = 0x400;
constexpr uint16_t kStrength5 = 0x800;
constexpr uint16_t kStrength6 = 0x1000;
constexpr uint16_t kStrength7 = 0x2000;
constexpr uint16_t kStrength8 = 0x4000;
constexpr uint16_t kStrength9 = 0x8000;
constexpr int kStrengthLevels = 10;

constexpr uint16_t Strength(int level) {
    return static_cast<uint16_t>(kStrength0 << level);
}

}  // namespace bex::HitFlag
