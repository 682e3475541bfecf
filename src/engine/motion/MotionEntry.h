#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bex {

struct BoneEntry;

constexpr int kMotionChannels = 6;

// One key of a channel, in stored units: the value and slope times the channel factor.
struct MotionKey {
    uint16_t frame = 0;
    int16_t value = 0;
    int16_t slope = 0;
};
static_assert(sizeof(MotionKey) == 6);

// Channels 0 to 2 rotate about X, Y, Z (degrees); 3 to 5 translate x, y, z.
struct MotionTrack {
    BoneEntry* bone = nullptr;
    std::array<uint16_t, kMotionChannels> keyCounts{};
    std::array<std::vector<MotionKey>, kMotionChannels> keys;
};

// A cached motion; an entry with reference count 0 is free.
struct MotionEntry {
    std::string name;
    uint16_t referenceCount = 0;
    // In motion frames; the motion time wraps at it.
    uint16_t length = 0;
    uint16_t trackCount = 0;
    std::vector<MotionTrack> tracks;
};

}  // namespace bex
