#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// A key as the file holds it: value and slope in degrees (channels 0 to 2) or units of
// length (3 to 5), the slope per frame.
struct FmoKey {
    uint32_t frame = 0;
    float value = 0.0f;
    float slope = 0.0f;
};

// Channels: rotation about X, Y, Z, then translation x, y, z.
struct FmoTrack {
    std::string bone;
    std::array<std::vector<FmoKey>, 6> channels = {};
};

struct FmoMotion {
    uint16_t length = 1;
    std::vector<FmoTrack> tracks = {};
};

// A ".fmo" file: the ignored header words, length, track count and the tracks.
std::vector<uint8_t> FmoBytes(const FmoMotion& motion);

}  // namespace datakit
