/*
 * Turns a motion image into per-bone key tracks and samples one channel of them at a given time.
 * ParseFmo reads the tracks in file order, converts each float key through QuantizeKey and hands
 * the finished tracks to the entry only when the whole image has passed. SampleMotionKeys relies
 * on the frame order that ParseFmo enforces, and returns stored units, so a caller divides by the
 * channel's scale to get degrees or lengths.
 */
#include "engine/motion/MotionFile.h"

#include <cmath>

#include "common/ByteReader.h"
#include "common/Vector.h"

namespace bex {

namespace {

constexpr size_t kMotionFileHeaderBytes = 8;
constexpr size_t kBoneNameBytes = 16;
// A file key is a 32-bit frame, a float value and a float slope; it shrinks to the 6 bytes of a
// MotionKey.
constexpr size_t kFileKeyBytes = 12;

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

// With scale 20, 45.53 becomes 910.6 and is stored as 910, while 1700 becomes 34000 and is stored
// as 32767. The flag is set but never cleared here, so one flag can gather the result of many
// keys.
int16_t QuantizeKey(float value, float scale, bool* saturated) {
    const float scaled = value * scale;
    // NaN fails both range comparisons below, and converting it to an integer is undefined, so it
    // is caught first.
    if (std::isnan(scaled)) {
        if (saturated) *saturated = true;
        return 0;
    }
    const float truncated = std::trunc(scaled);
    if (truncated > 32767.0f || truncated < -32768.0f) {
        if (saturated) *saturated = true;
        return truncated > 0 ? int16_t{32767} : int16_t{-32768};
    }
    return static_cast<int16_t>(truncated);
}

bool ParseFmo(std::span<const uint8_t> bytes,
              const std::function<BoneEntry*(std::string_view)>& registerBone,
              const std::function<void()>& progress, MotionEntry& entry, std::string* error,
              std::string* warning) {
    ByteReader in(bytes);
    // The extra 4 bytes are the length and the track count, read right after the skipped header.
    if (in.Left() < kMotionFileHeaderBytes + 4)
        return Fail(error, "the file is shorter than its header");
    in.Skip(kMotionFileHeaderBytes);
    const uint16_t length = in.U16();
    const uint16_t trackCount = in.U16();
    if (length == 0) return Fail(error, "the motion has a length of 0 frames");
    // A track takes at least 28 bytes, a 16-byte name and six 2-byte counts, so 280 bytes left
    // admit at most 10 tracks. Testing this first keeps a bad count from sizing the vector.
    if (trackCount > in.Left() / (kBoneNameBytes + 2 * kMotionChannels)) {
        return Fail(error, "track count " + std::to_string(trackCount) + " exceeds the file");
    }
    std::vector<MotionTrack> tracks(trackCount);
    bool saturated = false;
    for (uint16_t t = 0; t < trackCount; ++t) {
        MotionTrack& track = tracks[t];
        // The test on the track count allowed only for tracks without keys; the keys of earlier
        // tracks may have used up the bytes since.
        if (in.Left() < kBoneNameBytes + 2 * kMotionChannels) {
            return Fail(error, "track " + std::to_string(t) + " is cut short");
        }
        const std::string boneName = in.Text(kBoneNameBytes);
        // An unnamed registry entry would end the special-bone walk early.
        if (boneName.empty())
            return Fail(error, "track " + std::to_string(t) + " has no bone name");
        for (uint16_t& count : track.keyCounts)
            count = in.U16();
        for (int c = 0; c < kMotionChannels; ++c) {
            const uint16_t count = track.keyCounts[c];
            if (in.Left() < size_t{count} * kFileKeyBytes) {
                return Fail(error, "the keys of track " + std::to_string(t) + " (" + boneName +
                                       ") are cut short");
            }
            const float scale = c < 3 ? kRotationKeyScale : kTranslationKeyScale;
            std::vector<MotionKey>& keys = track.keys[c];
            keys.resize(count);
            for (uint16_t k = 0; k < count; ++k) {
                keys[k].frame = static_cast<uint16_t>(in.U32());
                keys[k].value = QuantizeKey(in.F32(), scale, &saturated);
                keys[k].slope = QuantizeKey(in.F32(), scale, &saturated);
                // The narrowed 16-bit frames are compared, as those are what the sampler searches.
                // Equal frames pass.
                if (k > 0 && keys[k].frame < keys[k - 1].frame) {
                    return Fail(error, "the key frames of track " + std::to_string(t) + " (" +
                                           boneName + ") go backwards");
                }
            }
        }
        // The keys are dropped only after they were read, because the reader must move past them
        // to reach the next track.
        if (boneName == "HAND_L" || boneName == "HAND_R") {
            for (int c = 3; c < kMotionChannels; ++c) {
                track.keyCounts[c] = 0;
                track.keys[c].clear();
            }
        }
        track.bone = registerBone(boneName);
        if (!track.bone) return Fail(error, "no room in the bone registry for " + boneName);
        if (progress) progress();
    }
    if (warning) {
        *warning = saturated ? "key values beyond the 16-bit range were saturated" : "";
    }
    // Nothing before this point writes to entry, so a refusal leaves it as it was.
    entry.length = length;
    entry.trackCount = trackCount;
    entry.tracks = std::move(tracks);
    return true;
}

float SampleMotionKeys(float t, uint16_t& hint, uint16_t keyCount, const MotionKey* keys,
                       uint8_t& hasKeys) {
    if (keyCount == 0) return 0.0f;
    hasKeys |= 1;
    // Before the first key the value holds at that key; the scan below does the same past the last
    // one.
    if (keyCount == 1 || t < keys[0].frame) return keys[0].value;
    // Keys are in frame order (checked at load), so a hint whose key lies before t cannot skip
    // a key where the scan from the first key would have stopped.
    uint16_t i = hint;
    if (i >= keyCount || !(keys[i].frame < t)) i = 0;
    // With keys at frames 0, 10 and 20 and t = 15, key 1 lies before t and key 2 does not, so the
    // scan stops at i = 1 and blends keys 1 and 2 at fraction 0.5.
    for (;; ++i) {
        if (i == keyCount - 1 || keys[i].frame == t) {
            hint = i;
            return keys[i].value;
        }
        if (!(keys[i + 1].frame < t)) break;
    }
    hint = i;
    const MotionKey& a = keys[i];
    const MotionKey& b = keys[i + 1];
    // The scan stops with a.frame < t <= b.frame, so d is above 0 even when the channel holds
    // equal frames.
    const float d = static_cast<float>(b.frame - a.frame);
    // Slopes are per frame while the fraction runs from 0 to 1, so each is multiplied by the span:
    // a slope of 3 over 10 frames becomes 30.
    return Hermite(a.value, a.slope * d, b.value, b.slope * d, (t - a.frame) / d);
}

}  // namespace bex
