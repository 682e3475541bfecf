/*
 * Collects whole-skeleton poses at rising frames and turns them into per-bone tracks of
 * value-and-slope keys. Key fills two parallel lists, frames and poses, and Build reads one angle
 * per axis out of each pose, so a channel has exactly one key per pose. Channel then derives the
 * slopes from neighbouring keys. Looping only sets a flag that Channel reads, so it may be called
 * before or after the keys, but before Build.
 */
#include "KeyframeMotion.h"

#include <stdexcept>
#include <utility>

namespace datakit {

KeyPose& KeyPose::Turn(const std::string& bone, float x, float y, float z) {
    turns_[bone] = {x, y, z};
    return *this;
}

// A bone not turned yet counts from zero, so the first call acts like Turn; after Turn 10, 0, 0 a
// TurnMore of 5, 0, 0 leaves 15, 0, 0.
KeyPose& KeyPose::TurnMore(const std::string& bone, float x, float y, float z) {
    const std::array<float, 3> t = TurnOf(bone);
    return Turn(bone, t[0] + x, t[1] + y, t[2] + z);
}

KeyPose& KeyPose::Root(float x, float y, float z) {
    root_ = {x, y, z};
    return *this;
}

std::array<float, 3> KeyPose::TurnOf(const std::string& bone) const {
    const auto it = turns_.find(bone);
    return it == turns_.end() ? std::array<float, 3>{0.0f, 0.0f, 0.0f} : it->second;
}

KeyframeMotion::KeyframeMotion(std::vector<std::string> bones, std::string root, uint16_t length)
    : bones_(std::move(bones)), root_(std::move(root)), length_(length) {}

KeyframeMotion& KeyframeMotion::Key(uint16_t frame, const KeyPose& pose) {
    // A key exactly at the length is allowed, because a loop needs one there to close.
    if ((!frames_.empty() && frame <= frames_.back()) || frame > length_)
        throw std::invalid_argument("keyframe motion: key at frame " + std::to_string(frame) +
                                    " out of order or past the length " + std::to_string(length_));
    frames_.push_back(frame);
    poses_.push_back(pose);
    return *this;
}

KeyframeMotion& KeyframeMotion::Looping() {
    looping_ = true;
    return *this;
}

std::vector<FmoKey> KeyframeMotion::Channel(const std::vector<float>& values) const {
    const size_t n = values.size();
    // A loop's last key is its first again, moved on by the loop's drift (a walk's stride): the
    // neighbours across the wrap are the second key and the one before the last, a length away.
    const bool wraps = looping_ && n > 2 && frames_.back() == length_;
    // For keys 0, 5, 10 at frames 0, 15, 30 the drift is 10. The key before the first is then -5
    // at frame -15 and the one after the last 15 at frame 45, so both ends get the slope 1/3 and
    // the seam keeps its speed.
    const float drift = values.back() - values.front();
    auto frameAt = [&](long i) -> float {
        if (i < 0) return static_cast<float>(frames_[n - 2]) - length_;
        if (i >= static_cast<long>(n)) return static_cast<float>(frames_[1]) + length_;
        return static_cast<float>(frames_[static_cast<size_t>(i)]);
    };
    auto valueAt = [&](long i) -> float {
        if (i < 0) return values[n - 2] - drift;
        if (i >= static_cast<long>(n)) return values[1] + drift;
        return values[static_cast<size_t>(i)];
    };
    std::vector<FmoKey> keys;
    for (size_t k = 0; k < n; ++k) {
        const long i = static_cast<long>(k);
        float slope = 0.0f;
        // Without a wrap the first and last keys skip this and keep slope 0, which also keeps the
        // lookups inside the lists.
        if ((k > 0 || wraps) && (k + 1 < n || wraps)) {
            const float in = valueAt(i) - valueAt(i - 1);
            const float out = valueAt(i + 1) - valueAt(i);
            // A key that holds or turns back is a resting point: a through-slope would overshoot.
            if (in * out > 0.0f)
                slope = (valueAt(i + 1) - valueAt(i - 1)) / (frameAt(i + 1) - frameAt(i - 1));
        }
        keys.push_back({frames_[k], values[k], slope});
    }
    return keys;
}

FmoMotion KeyframeMotion::Build() const {
    // This also guards Channel, which reads the first and last value without checking for an empty
    // list.
    if (frames_.empty() || frames_.front() != 0)
        throw std::invalid_argument("keyframe motion: no key at frame 0");
    FmoMotion motion{length_, {}};
    auto track = [&](const std::string& bone, bool withRoot) {
        FmoTrack t{bone};
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<float> values;
            // A pose that leaves the bone out gives 0 here, not the previous pose's angle. Angles
            // are plain numbers: keys of 350 and 10 swing back through 340 degrees.
            for (const KeyPose& pose : poses_)
                values.push_back(pose.TurnOf(bone)[static_cast<size_t>(axis)]);
            t.channels[static_cast<size_t>(axis)] = Channel(values);
        }
        if (withRoot) {
            for (int axis = 0; axis < 3; ++axis) {
                std::vector<float> values;
                for (const KeyPose& pose : poses_)
                    values.push_back(pose.RootOffset()[static_cast<size_t>(axis)]);
                t.channels[3 + static_cast<size_t>(axis)] = Channel(values);
            }
        }
        return t;
    };
    // The root gets its track first even if the bone list lacks it; the loop skips it so that it
    // is not written twice.
    motion.tracks.push_back(track(root_, true));
    for (const std::string& bone : bones_) {
        if (bone != root_) motion.tracks.push_back(track(bone, false));
    }
    return motion;
}

}  // namespace datakit
