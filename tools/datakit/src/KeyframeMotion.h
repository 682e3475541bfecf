#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FmoWriter.h"

namespace datakit {

// A pose of a skeleton: turns in degrees about X, Y and Z of the bones it names (the others keep
// their bind pose) and the root's ("sub_body") place.
struct KeyPose {
    std::map<std::string, std::array<float, 3>> turns = {};
    std::array<float, 3> root = {0.0f, 10.0f, 0.0f};

    KeyPose& Turn(const std::string& bone, float x, float y, float z);
    KeyPose& Root(float x, float y, float z);
};

struct Keyframe {
    uint16_t frame = 0;
    KeyPose pose = {};
};

// A motion through the keyframes (frames rising, the last at most `length`): every turn channel
// that some keyframe moves gets a key where its value changes, the root's three places are
// always keyed. Keys have zero slope, so the body eases into and out of each pose. Throws
// std::invalid_argument on keyframes out of order or past the length.
FmoMotion KeyframeMotion(uint16_t length, const std::vector<Keyframe>& keys);

}  // namespace datakit
