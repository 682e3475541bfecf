#include "KeyframeMotion.h"

#include <set>
#include <stdexcept>

namespace datakit {

namespace {

constexpr char kRoot[] = "sub_body";

// One channel's keys with the inner keys of a flat run dropped: between two equal keys of zero
// slope the curve stays flat anyway.
std::vector<FmoKey> ChannelKeys(const std::vector<FmoKey>& all) {
    std::vector<FmoKey> keys;
    for (size_t i = 0; i < all.size(); ++i) {
        const bool flatBefore = i > 0 && all[i - 1].value == all[i].value;
        const bool flatAfter = i + 1 < all.size() && all[i + 1].value == all[i].value;
        if (!(flatBefore && flatAfter)) keys.push_back(all[i]);
    }
    return keys;
}

float TurnOf(const KeyPose& pose, const std::string& bone, size_t axis) {
    const auto it = pose.turns.find(bone);
    return it == pose.turns.end() ? 0.0f : it->second[axis];
}

}  // namespace

KeyPose& KeyPose::Turn(const std::string& bone, float x, float y, float z) {
    turns[bone] = {x, y, z};
    return *this;
}

KeyPose& KeyPose::Root(float x, float y, float z) {
    root = {x, y, z};
    return *this;
}

FmoMotion KeyframeMotion(uint16_t length, const std::vector<Keyframe>& keys) {
    if (keys.empty()) throw std::invalid_argument("a keyframe motion needs a keyframe");
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].frame > length || (i > 0 && keys[i].frame <= keys[i - 1].frame))
            throw std::invalid_argument("keyframe " + std::to_string(i) + " at frame " +
                                        std::to_string(keys[i].frame) +
                                        " out of order or past the motion's end");
    }
    // Bones in name order, the root first: the file's track order does not depend on which
    // keyframe named a bone first.
    std::set<std::string> bones;
    for (const Keyframe& k : keys)
        for (const auto& turn : k.pose.turns)
            bones.insert(turn.first);
    bones.erase(kRoot);

    FmoMotion motion{length, {}};
    auto track = [&](const std::string& bone) {
        FmoTrack t{bone};
        for (size_t axis = 0; axis < 3; ++axis) {
            std::vector<FmoKey> all;
            bool moves = false;
            for (const Keyframe& k : keys) {
                const float value = TurnOf(k.pose, bone, axis);
                moves = moves || value != 0.0f;
                all.push_back({k.frame, value, 0.0f});
            }
            if (moves) t.channels[axis] = ChannelKeys(all);
        }
        if (bone == kRoot) {
            for (size_t axis = 0; axis < 3; ++axis) {
                std::vector<FmoKey> all;
                for (const Keyframe& k : keys)
                    all.push_back({k.frame, k.pose.root[axis], 0.0f});
                t.channels[3 + axis] = ChannelKeys(all);
            }
        }
        return t;
    };
    motion.tracks.push_back(track(kRoot));
    for (const std::string& bone : bones) {
        FmoTrack t = track(bone);
        bool any = false;
        for (const auto& channel : t.channels)
            any = any || !channel.empty();
        if (any) motion.tracks.push_back(std::move(t));
    }
    return motion;
}

}  // namespace datakit
