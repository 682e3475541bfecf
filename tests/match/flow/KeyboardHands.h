#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/Vector.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/input/KeyNames.h"

namespace bex::test {

// The keyboard player's slot and the computer's, in the matches a test plays by keys.
constexpr int kPlayer = 0;
constexpr int kCpu = 2;
// Ten minutes of ticks, and more frames than that (a frame of 18 ms runs a tick or two).
constexpr int kMatchFrames = 36000;

inline uint32_t MoveType(const WrestlerSlot& s) {
    return s.status->flags & MoveFlag::kTypeMask;
}

inline bool Lying(const WrestlerSlot& s) {
    return MoveType(s) == 4 || MoveType(s) == 10;
}

// The arrow keys that walk from one point toward another.
inline std::vector<uint8_t> ArrowsToward(const Vec3& from, const Vec3& to) {
    constexpr float kDeadZone = 1.5f;
    std::vector<uint8_t> keys;
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    if (dx > kDeadZone) keys.push_back(Key::kRight);
    if (dx < -kDeadZone) keys.push_back(Key::kLeft);
    if (dz > kDeadZone) keys.push_back(Key::kUp);
    if (dz < -kDeadZone) keys.push_back(Key::kDown);
    return keys;
}

// How far apart two wrestlers stand on the floor (their heights left out).
inline float FloorDistance(const WrestlerSlot& a, const WrestlerSlot& b) {
    return std::hypot(a.bodyPoint.x - b.bodyPoint.x, a.bodyPoint.z - b.bodyPoint.z);
}

}  // namespace bex::test
