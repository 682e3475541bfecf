#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FmoWriter.h"

namespace datakit {

// A pose of a skeleton: per bone, its turn about X, Y and Z in degrees (applied in that order,
// on the bind rotation), and the root's offset. Bones left out stand as bound.
class KeyPose {
public:
    KeyPose& Turn(const std::string& bone, float x, float y, float z);
    // Turns the bone further by the given angles.
    KeyPose& TurnMore(const std::string& bone, float x, float y, float z);
    KeyPose& Root(float x, float y, float z);
    std::array<float, 3> TurnOf(const std::string& bone) const;
    const std::array<float, 3>& RootOffset() const { return root_; }

private:
    std::map<std::string, std::array<float, 3>> turns_;
    std::array<float, 3> root_ = {0.0f, 0.0f, 0.0f};
};

// Builds a motion from poses at chosen frames. Every bone of the list gets all three turn
// channels in every motion and the root all three offsets: a bone a motion leaves unkeyed keeps
// whatever pose the last motion gave it, so motions that share a body must all key the same
// bones. Between keys the game's Hermite curve runs with slopes that pass smoothly through a
// key, and come to rest at a key that holds or turns back and at both ends of a motion; a
// looping motion (its last key at its length) carries its slopes across the wrap, and a root
// that moves on each cycle (a walk's stride) keeps its pace there.
class KeyframeMotion {
public:
    KeyframeMotion(std::vector<std::string> bones, std::string root, uint16_t length);

    // Throws std::invalid_argument for a frame not after the previous key or past the length.
    KeyframeMotion& Key(uint16_t frame, const KeyPose& pose);
    KeyframeMotion& Looping();

    // Throws std::invalid_argument without a key at frame 0.
    FmoMotion Build() const;

private:
    std::vector<FmoKey> Channel(const std::vector<float>& values) const;

    std::vector<std::string> bones_;
    std::string root_;
    uint16_t length_;
    bool looping_ = false;
    std::vector<uint16_t> frames_;
    std::vector<KeyPose> poses_;
};

}  // namespace datakit
