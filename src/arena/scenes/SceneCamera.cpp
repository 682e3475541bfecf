/*
 * Reads a camera track file into key lists and turns a time into an eye, target, roll and field of
 * view. Load fetches the bytes, Parse checks the sizes and fills the tracks, and Evaluate then
 * writes its results into public fields for the caller to read. Switch edges are used up as they
 * fire, so Evaluate expects rising times and a replay needs a fresh Parse.
 */
#include "arena/scenes/SceneCamera.h"

#include <vector>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

// 4 bytes of magic, 12 reserved and 11 counts of 2 bytes: 4 + 12 + 22 = 38.
constexpr size_t kHeaderBytes = 38;
// A 2-byte frame and three 4-byte floats: 2 + 12 = 14.
constexpr size_t kCameraKeyBytes = 14;
constexpr size_t kSwitchKeyBytes = 4;

// Frame 0 of a switch key is read as 1: 0 marks an edge already taken.
uint16_t SwitchFrame(uint16_t frame) {
    return frame == 0 ? 1 : frame;
}

}  // namespace

bool SceneCamera::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        Clear();
        LoadFailed("Load Failed  %s", path.c_str());
        return false;
    }
    std::string error;
    if (!Parse(bytes, error)) {
        LoadFailed("Load Failed  %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool SceneCamera::Parse(std::span<const uint8_t> bytes, std::string& error) {
    Clear();
    magic = {};
    reserved = {};
    ByteReader in(bytes);
    if (!in.Magic("WCAM")) {
        error = "not a camera track file (no WCAM magic)";
        return false;
    }
    magic = {'W', 'C', 'A', 'M'};
    in.Take(reserved.data(), reserved.size());
    std::array<uint16_t, kTracks + kSwitches> counts{};
    // The sum cannot overflow: 8 tracks of 65535 keys at 14 bytes and 3 of 65535 at 4 come to
    // 8126340.
    size_t keyBytes = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = in.U16();
        keyBytes += counts[i] * (i < kTracks ? kCameraKeyBytes : kSwitchKeyBytes);
    }
    // Checked before anything is allocated: the counts are the file's word.
    if (in.Failed() || keyBytes > in.Left()) {
        error = bytes.size() < kHeaderBytes ? "the file ends inside its header"
                                            : "the key counts run past the end of the file";
        return false;
    }
    keyCounts = counts;
    for (int t = 0; t < kTracks; ++t) {
        std::vector<CameraKey>& track = tracks[static_cast<size_t>(t)];
        track.resize(counts[static_cast<size_t>(t)]);
        for (CameraKey& key : track) {
            key.frame = in.U16();
            key.value = in.F32();
            key.inTangent = in.F32();
            key.outTangent = in.F32();
        }
    }
    for (int s = 0; s < kSwitches; ++s) {
        std::vector<SwitchKey>& track = switchTracks[static_cast<size_t>(s)];
        track.resize(counts[static_cast<size_t>(kTracks + s)]);
        for (SwitchKey& key : track) {
            key.onFrame = SwitchFrame(in.U16());
            key.offFrame = SwitchFrame(in.U16());
        }
    }
    // The scene's first frame is drawn before its first step: it shows the opening keys, not
    // the last scene's view (or, in a fresh game, a field of view of 0).
    time = 0.0f;
    // ViewAt rather than Evaluate, so a follow switch still on from the last scene cannot redirect
    // this view.
    ViewAt(0.0f, false);
    return true;
}

void SceneCamera::Evaluate(float t) {
    time = t;
    for (int s = 0; s < kSwitches; ++s) {
        uint8_t& on = switchOn[static_cast<size_t>(s)];
        // At most one edge per track fires in a call. For a key of 10 and 20 first seen at t = 25,
        // this call switches on and the next one off; a fired edge becomes 0 and is passed over.
        for (SwitchKey& key : switchTracks[static_cast<size_t>(s)]) {
            if (key.onFrame != 0 && key.onFrame <= t) {
                on = 1;
                key.onFrame = 0;
                break;
            }
            if (key.offFrame != 0 && t >= key.offFrame) {
                on = 0;
                key.offFrame = 0;
                break;
            }
        }
    }
    // Clears the state and not just this view, so setting follow later does not resume following
    // until another on edge fires.
    if (!follow) switchOn[2] = 0;
    ViewAt(t, switchOn[2] != 0);
}

void SceneCamera::ViewAt(float t, bool following) {
    eye = {EvaluateTrack(0, t), EvaluateTrack(1, t), EvaluateTrack(2, t)};
    if (following && followTarget) {
        target = *followTarget;
    } else {
        target = {EvaluateTrack(3, t), EvaluateTrack(4, t), EvaluateTrack(5, t)};
    }
    roll = EvaluateTrack(6, t);
    fieldOfView = EvaluateTrack(7, t);
}

// Holds the first value before the first key and the last value after the last one; an empty track
// gives 0. Keys must be in rising frame order, as the scan stops at the first gap that contains t.
float SceneCamera::EvaluateTrack(int track, float t) const {
    if (track < 0 || track >= kTracks) return 0.0f;
    const std::vector<CameraKey>& keys = tracks[static_cast<size_t>(track)];
    if (keys.empty()) return 0.0f;
    size_t k = 0;
    while (true) {
        const CameraKey& key = keys[k];
        if (key.frame == t || k + 1 == keys.size() || key.frame > t) return key.value;
        const CameraKey& next = keys[k + 1];
        if (next.frame <= t) {
            ++k;
            continue;
        }
        // Keys at 10 and 30 with t = 15 give span 20 and s = 0.25.
        const float span = static_cast<float>(next.frame - key.frame);
        const float s = span != 0.0f ? (t - key.frame) / span : 0.0f;
        return Hermite(key.value, key.outTangent, next.value, next.inTangent, s);
    }
}

void SceneCamera::Clear() {
    for (std::vector<CameraKey>& track : tracks)
        track = {};
    for (std::vector<SwitchKey>& track : switchTracks)
        track = {};
    keyCounts = {};
}

}  // namespace bex
