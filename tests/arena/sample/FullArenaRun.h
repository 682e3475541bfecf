#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bex::test {

// One frame of the entrance scene as the real arena played it.
struct SceneRow {
    float clock = 0.0f;
    bool performersActive = false;
    uint8_t captions = 0;
    int flashBurst = 0;
    bool announcerPlaying = false;
    bool fireworkEmitting = false;
    // Seconds of the firework list.
    float fireworkClock = 0.0f;
    // Plays of the timeline's sound so far, the state of its sound instance, and the stop frame
    // its event still holds (used up once the stop is sent).
    int soundPlays = 0;
    uint8_t soundState = 0;
    uint32_t soundStopFrame = 0;
};

struct PlacedItem {
    int id = -1;
    // What a box holds: the id of its first debris entry.
    int content = -1;
    std::array<float, 3> at{};
    bool box = false;
};

// What InitHall left behind, seen after its frame.
struct HallStart {
    uint8_t ringStyle = 0;
    bool ringTexturesHeld = false;
    // Every live item, oldest first.
    std::vector<PlacedItem> items;
    std::vector<uint8_t> itemMasks;
    uint8_t pauseCursor = 0;
    uint8_t pauseOpen = 0;
};

// What InitScene left behind, seen after its frame.
struct SceneStart {
    std::array<std::string, 4> headerNames;
    float endFrame = 0.0f;
    float cameraEyeZ = 0.0f;
    float hallLightLevel = 0.0f;
    std::array<std::string, 2> announcerStems;
    std::string nameVoice;
    int performers = 0;
    int fireworkInstances = 0;
};

// The pieces of the arena as the recording device saw them, one label a run of draws.
std::vector<std::string> PassesOf(const std::vector<std::string>& drawLabels);

// A six-wrestler match in the full arena on the sample from state 33 to the front end, the
// decision forced at a fixed match tick and the end delay cut by pad 1: the scene, one scene
// frame and one match frame with the device recording, and the end.
struct FullArenaRun {
    // Game option bits set before the match.
    uint32_t gameOptions = 0;

    bool booted = false;
    uint8_t ringStyleBefore = 0;
    std::vector<uint8_t> settingsMasks;
    HallStart hall;
    SceneStart scene;
    std::vector<SceneRow> rows;
    // The scene clock when the list was seen finished.
    float finishedAt = 0.0f;
    std::vector<uint8_t> road;
    // Labels of the draws of one scene frame (clock 45) and one match frame (120 ticks into
    // the match), by the pictures they drew with ("" for none known).
    std::vector<std::string> sceneDraws;
    std::vector<std::string> matchDraws;
    // At the match frame: the burst ticks left, the live camera flashes and the live effects
    // the strikes' motion events started.
    int matchBurstTicks = 0;
    int matchLiveFlashes = 0;
    int matchEffects = 0;
    int ticks = 0;
    uint8_t winnerSlot = 0;
    uint8_t resultKind = 0;
    std::vector<std::string> debugLines;
};

// Each run once per process.
const FullArenaRun& PlainRun();
const FullArenaRun& OptionsOffRun();

}  // namespace bex::test
