#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// A scene header file: four names (each at most 15 characters, stored without terminator
// under 4-bit lengths), the 84-byte hall light record and the scene flag word.
struct SceneHeaderFile {
    std::array<std::string, 4> names = {};
    std::array<uint8_t, 84> light = {};
    uint16_t flags = 0;
    // Writes a wrong magic when set, for the readers' refusal tests.
    bool badMagic = false;
};
std::vector<uint8_t> SceneHeaderBytes(const SceneHeaderFile& file);
// The 16-bit light record field at a byte offset.
void SetLightField(std::array<uint8_t, 84>& light, int offset, uint16_t value);
// The 152-byte inline header a record carries: length word, four 16-byte names, light record,
// flag word.
std::vector<uint8_t> InlineSceneHeaderBytes(const SceneHeaderFile& file);

struct SoundEventRow {
    uint16_t start = 0;
    uint16_t stop = 0;
    uint32_t id = 0;
};

struct ValueEventRow {
    uint16_t frame = 0;
    uint32_t value = 0;
};

// An effect timeline file. Camera names share one length (the longest); with no camera names
// the spare name is written in their place.
struct EffectFile {
    std::string nameA, nameB, nameC;
    std::vector<std::string> cameras = {};
    std::string spare = {};
    std::string prop = "NULL";
    uint16_t endFrame = 0;
    uint16_t performerStart = 0;
    uint16_t rivalOn = 0;
    uint16_t rivalOff = 0;
    uint16_t musicStart = 0;
    uint16_t announcerStart = 0;
    std::vector<SoundEventRow> sounds = {};
    std::vector<ValueEventRow> values = {};
    std::vector<uint16_t> flashes = {};
    bool badMagic = false;
    // Written in the count field instead of the real camera count when not negative (a file
    // that claims more cameras than it holds).
    int cameraCountOverride = -1;
};
std::vector<uint8_t> EffectBytes(const EffectFile& file);

struct CameraKeyRow {
    uint16_t frame = 0;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

struct SwitchKeyRow {
    uint16_t on = 0;
    uint16_t off = 0;
};

// A camera track file: tracks 0-2 eye, 3-5 target, 6 roll, 7 field of view; three switches.
struct CameraFile {
    std::array<std::vector<CameraKeyRow>, 8> tracks = {};
    std::array<std::vector<SwitchKeyRow>, 3> switches = {};
    bool badMagic = false;
};
std::vector<uint8_t> CameraBytes(const CameraFile& file);

// A performer script: per performer a start point and motion lines, each ended by "EOF".
struct PerformerMotionLine {
    std::string motion;
    int ground = 1;
    int blend = 0;
};
struct PerformerScriptEntry {
    float startX = 0.0f;
    float startZ = 0.0f;
    std::vector<PerformerMotionLine> motions = {};
};
struct PerformerScript {
    std::vector<PerformerScriptEntry> performers = {};
    // Written as "CharaNum" when not negative, else the performer count.
    int countOverride = -1;
    // Leaves out the "ENTERMOTIONDATA" marker.
    bool noMarker = false;
};
std::string PerformerScriptText(const PerformerScript& script);

// A face list: per performer up to two tracks of (value, start, length) keys.
struct FaceKeyRow {
    uint8_t value = 0;
    uint16_t start = 0;
    uint16_t length = 0;
};
using FaceEntry = std::vector<std::vector<FaceKeyRow>>;
std::vector<uint8_t> FaceListBytes(const std::vector<FaceEntry>& entries);

}  // namespace datakit
