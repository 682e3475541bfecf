#include "SampleScene.h"

#include <string>

#include "FireworkFileWriters.h"
#include "FmoWriter.h"
#include "SceneFileWriters.h"
#include "TinyModels.h"

namespace datakit {

namespace {

constexpr const char* kScene = "c000";
constexpr const char* kCamera = "cam0";
constexpr const char* kRope = "rope0";
// Written the same in the script and as the file name: the game adds no extension.
constexpr const char* kWalk = "walk.fmo";
constexpr int kBrightestHall = 4;
// A sound table row the sample's sparks play.
constexpr int32_t kFireworkSoundRow = 98;

std::vector<uint8_t> SceneBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Light record fields by byte offset.
constexpr int kLoopMode = 0;
constexpr int kStageLampMode = 22;
constexpr int kMatLampMode = 52;
constexpr int kBrightness = 60;
constexpr int kSweepMode = 74;
constexpr int kFlashPreset = 82;

// Flag word bits: 0 stage loops, 1 stage lamps, 4 mat lamps and rig, 7 sweep spots (switch 8),
// 9 camera flashes (switch 10).
constexpr uint16_t kSceneSwitches = 1u << 0 | 1u << 1 | 1u << 4 | 1u << 7 | 1u << 9;

}  // namespace

SceneHeaderFile SampleSceneHeader() {
    SceneHeaderFile header;
    header.names = {kScene, kScene, "NULL", kScene};
    SetLightField(header.light, kLoopMode, 1);
    SetLightField(header.light, kStageLampMode, 1);
    SetLightField(header.light, kMatLampMode, 1);
    SetLightField(header.light, kBrightness, kBrightestHall);
    SetLightField(header.light, kSweepMode, 1);
    SetLightField(header.light, kFlashPreset, 2);
    header.flags = kSceneSwitches;
    return header;
}

namespace {

std::vector<uint8_t> Timeline() {
    EffectFile effect{kScene, kRope, kScene};
    effect.cameras = {kCamera};
    effect.endFrame = 120;
    effect.performerStart = 10;
    // While the wrestler walks in, a player of the other team may run in on him.
    effect.rivalOn = 20;
    effect.rivalOff = 100;
    effect.announcerStart = 30;
    effect.sounds = {{20, 60, 100}};
    effect.flashes = {40};
    return EffectBytes(effect);
}

std::vector<uint8_t> Camera() {
    CameraFile camera;
    const float eye[3] = {0, 60, -150};
    const float target[3] = {0, 20, 250};
    for (size_t axis = 0; axis < 3; ++axis) {
        camera.tracks[axis] = {{0, eye[axis]}};
        camera.tracks[3 + axis] = {{0, target[axis]}};
    }
    camera.tracks[7] = {{0, 30}};
    // The caption switch: fly-in at 5, fly-out at 100.
    camera.switches[1] = {{5, 100}};
    return CameraBytes(camera);
}

std::vector<uint8_t> Script() {
    PerformerScript script;
    script.performers = {{0, 310, {{kWalk, 1, 0}}}};
    return SceneBytes(PerformerScriptText(script));
}

// Down the entry way toward the ring: the root bone at standing height, 150 along the body's
// own z in a second (the performers stand half turned, so that is toward the ring).
FmoMotion Walk() {
    FmoMotion walk{60, {}};
    FmoTrack root{"sub_body"};
    root.channels[4] = {{0, 10.0f, 0.0f}};
    root.channels[5] = {{0, 0.0f, 2.5f}, {60, 150.0f, 2.5f}};
    walk.tracks = {root};
    return walk;
}

std::vector<uint8_t> Faces() {
    // Face texture 1 and head shape 2 from frame 20 for 30 frames.
    const FaceEntry performer = {{{1, 20, 30}}, {{2, 20, 30}}};
    return FaceListBytes({performer});
}

// Sparks shooting up from the launch position.
FireworkDefinition Sparks() {
    FireworkDefinition d;
    d.duration = 0.5f;
    d.soundRow = kFireworkSoundRow;
    d.emitter = 1;
    d.pattern = 1;
    d.particleTextures = 0;
    d.maxParticles = 50;
    d.rate = 200;
    d.particleSize = 4;
    d.startColour = 0xFFFFFFFFu;
    d.endColour = 0x00FF8000u;
    return d;
}

// Beside the sparks: a fountain of streaks with a fire sprite, a ring of smoke puffs and a
// star flare that rises and holds for a second.
FireworkDefinition Fountain() {
    FireworkDefinition d;
    d.duration = 0.6f;
    d.emitter = 1;
    d.pattern = 2;
    d.particleTextures = -1;
    d.maxParticles = 40;
    d.rate = 100;
    d.particleSize = 2;
    d.startColour = 0xFFFFE080u;
    d.endColour = 0x00FF4000u;
    d.offset = {80, 0, 0};
    d.sprites = 1;
    d.spriteTextures = 4;
    d.spriteColour = 0xFFFFFFFFu;
    d.spriteWidth = 30;
    d.spriteHeight = 30;
    d.spritePivotY = 1;
    d.spriteCycle = 1.0f;
    d.spriteLoops = 1;
    d.puffs = 1;
    d.puffTextures = 8;
    d.puffCount = 8;
    d.puffSize = 16;
    d.puffLife = 1.5f;
    d.puffInterval = 0.1f;
    d.puffMode = 1;
    d.flare = 1;
    d.flareCentre = 0xFFFFFFFFu;
    d.flareAxis = 0xFFFFE0A0u;
    d.flareDiagonal = 0x80FFA040u;
    d.flareScale = 8;
    d.flareStar = 2.5f;
    d.flareCurve = 0;
    return d;
}

std::vector<uint8_t> Fireworks() {
    FireworkBase base;
    base.positions[0] = {0, 20, 300};
    base.definitions[0] = Sparks();
    base.definitions[1] = Fountain();
    return FireworkBaseBytes(base);
}

}  // namespace

std::vector<ArchiveFile> SampleSceneFiles() {
    const std::string scene = kScene;
    return {
        {"QoFiles\\Eff\\" + scene + ".web", Timeline()},
        {std::string("QoFiles\\Cam\\") + kCamera + ".wcb", Camera()},
        {"RuvexFiles\\mdf\\" + scene + ".mdf", Script()},
        {std::string("QuibFiles\\Fmo\\Ruvex\\fmo\\") + kWalk, FmoBytes(Walk())},
        {std::string("QuibFiles\\Fmo\\Ruvex\\Rope\\") + kRope + ".fmo",
         FmoBytes(RopeRestMotion(30))},
        {"LorquintFiles\\face\\" + scene + ".fif", Faces()},
        {"LorquintFiles\\effect\\effectbase.bin", Fireworks()},
        {"LorquintFiles\\effect\\" + scene + ".efc", FireworkListBytes({{15, 0, 0}})},
    };
}

}  // namespace datakit
