#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bex {

using SceneName = std::array<char, 16>;

// The body of a scene header file, or the header a record carries inline.
struct SceneHeader {
    static constexpr int kEffectName = 0;
    static constexpr int kMovieName = 1;
    static constexpr int kMusicName = 2;
    static constexpr int kFireworkName = 3;

    // Four 4-bit name lengths, name 0 in the low bits.
    uint16_t nameLengths = 0;
    std::array<SceneName, 4> names{};
    // Read by the hall's scene lighting.
    std::array<uint8_t, 84> light{};
    // Bits 0 to 9 switch hall parts.
    uint16_t flags = 0;
};
static_assert(sizeof(SceneHeader) == 152);

// One entry of a timeline's event lists: sound events use (start, stop, sound id), value events
// (frame, 0, value), flash events (frame, 0, 0).
struct SceneEvent {
    uint16_t first = 0;
    uint16_t second = 0;
    uint32_t value = 0;
};

// The body of an effect timeline file as the player keeps it.
struct SceneTimeline {
    static constexpr int kMaxCameras = 5;

    // 4-bit lengths: A, B, C, each camera name, the spare name, the prop name.
    uint32_t nameLengths = 0;
    // 4-bit counts: camera names, sound events, value events, flash events.
    uint16_t counts = 0;
    // The performer script, the rope motion and the face list.
    SceneName nameA{}, nameB{}, nameC{};
    std::array<SceneName, kMaxCameras> cameraNames{};
    SceneName spareName{};
    // "NULL" for none.
    SceneName propName{};
    uint16_t endFrame = 0;
    uint16_t performerStartFrame = 0;
    uint16_t rivalCaptionOnFrame = 0;
    uint16_t rivalCaptionOffFrame = 0;
    uint16_t musicStartFrame = 0;
    uint16_t announcerStartFrame = 0;
    std::vector<SceneEvent> soundEvents;
    // Read and kept; nothing acts on them.
    std::vector<SceneEvent> valueEvents;
    std::vector<SceneEvent> flashEvents;

    int CameraCount() const { return counts & 0xF; }
};

// The scene data folder's file kinds.
constexpr char kSceneHeaderFolder[] = "QoFiles\\Scn\\";
constexpr char kSceneHeaderExtension[] = "wsb";
constexpr char kEffectFolder[] = "QoFiles\\Eff\\";
constexpr char kEffectExtension[] = "web";
constexpr char kCameraFolder[] = "QoFiles\\Cam\\";
constexpr char kCameraExtension[] = "wcb";

// Each reader zero-fills its destination, reads the file through the archive and closes it on
// every path. False for a file that does not open, a wrong magic, or counts and lengths that run
// past the file (a line on stderr names the file).
bool ReadSceneHeader(const std::string& path, SceneHeader& header);
bool ReadEffectFile(const std::string& path, SceneTimeline& timeline);

// The same over a file's bytes in memory; a refusal says why in error.
bool ParseSceneHeader(std::span<const uint8_t> bytes, SceneHeader& header, std::string& error);
bool ParseEffectFile(std::span<const uint8_t> bytes, SceneTimeline& timeline, std::string& error);

// A 16-byte name field as a string (up to its first zero).
std::string NameText(const SceneName& name);

}  // namespace bex
