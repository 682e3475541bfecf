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
constexpr int kBrightnessOffset = 60;
// A sound table row the firework plays; its effect has no emitter, so nothing is drawn.
constexpr int32_t kFireworkSoundRow = 98;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Header() {
    SceneHeaderFile header;
    header.names = {kScene, kScene, "NULL", kScene};
    SetLightField(header.light, kBrightnessOffset, kBrightestHall);
    return SceneHeaderBytes(header);
}

std::vector<uint8_t> Timeline() {
    EffectFile effect{kScene, kRope, kScene};
    effect.cameras = {kCamera};
    effect.endFrame = 120;
    effect.performerStart = 10;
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
    return Bytes(PerformerScriptText(script));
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

std::vector<uint8_t> Fireworks() {
    FireworkBase base;
    base.positions[0] = {0, 20, 300};
    base.definitions[0].soundRow = kFireworkSoundRow;
    return FireworkBaseBytes(base);
}

}  // namespace

std::vector<ArchiveFile> SampleSceneFiles() {
    const std::string scene = kScene;
    return {
        {"QoFiles\\Scn\\" + scene + ".wsb", Header()},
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
