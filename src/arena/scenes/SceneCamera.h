#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/Vector.h"

namespace bex {

struct CameraKey {
    uint16_t frame = 0;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

struct SwitchKey {
    uint16_t onFrame = 0;
    uint16_t offFrame = 0;
};

// The camera path of the scene that plays: eight Hermite tracks (eye, target, roll, field of
// view) and three switch tracks (0 the fixed video-wall view, 1 the captions, 2 follow the
// first performer).
class SceneCamera {
public:
    virtual ~SceneCamera() = default;
    static constexpr int kTracks = 8;
    static constexpr int kSwitches = 3;

    // Reads a camera track file; false (and no tracks) for a missing file, a wrong magic or key
    // counts running past the file. A loaded file's results are its view at time 0.
    bool Load(const std::string& path);
    // The same over a file's bytes in memory; a refusal says why in error.
    bool Parse(std::span<const uint8_t> bytes, std::string& error);
    virtual void Evaluate(float t);
    float EvaluateTrack(int track, float t) const;
    // Frees the tracks; the last results stay.
    void Clear();

    std::array<char, 4> magic{};
    std::array<uint8_t, 2> zero{};
    std::array<uint8_t, 12> reserved{};
    std::array<uint16_t, kTracks + kSwitches> keyCounts{};
    std::array<std::vector<CameraKey>, kTracks> tracks;
    std::array<std::vector<SwitchKey>, kSwitches> switchTracks;
    float time = 0.0f;
    Vec3 eye{0.0f, 100.0f, -200.0f};
    Vec3 target{0.0f, 0.0f, 220.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    float roll = 0.0f;         // degrees
    float fieldOfView = 0.0f;  // degrees
    std::array<uint8_t, kSwitches> switchOn{};
    uint8_t follow = 0;
    // The first performer's smoothed head point, which switch 2 follows; set by the arena.
    const Vec3* followTarget = nullptr;

private:
    // Eye, target, roll and field of view at t; the target is the performer's when following.
    void ViewAt(float t, bool following);
};

}  // namespace bex
