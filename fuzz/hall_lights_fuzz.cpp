// A fuzzed scene switch word and hall light record applied to the loaded sample hall, then a few
// frames and draws, an inter-scene fade and the scene's reset: every record must light, draw and
// fade the hall without reading past a table, and leave no light behind.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzArchiveFolder.h"
#include "FuzzSeeds.h"
#include "SampleInstall.h"
#include "SceneFileWriters.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "shell/loop/GameFrame.h"

namespace {

// Input: the switch word, the 84-byte record, then one byte of frames and ending (short inputs
// are padded with zeros).
constexpr size_t kWordBytes = 2;
constexpr size_t kInputBytes = kWordBytes + bex::HallLightRecord::kBytes + 1;

std::vector<uint8_t> Input(uint16_t word, const std::array<uint8_t, 84>& record, uint8_t frames) {
    std::vector<uint8_t> input = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)};
    input.insert(input.end(), record.begin(), record.end());
    input.push_back(frames);
    return input;
}

std::array<uint8_t, 84> Record(std::initializer_list<std::pair<int, uint16_t>> fields) {
    std::array<uint8_t, 84> record{};
    for (const auto& [offset, value] : fields)
        datakit::SetLightField(record, offset, value);
    return record;
}

// The sample install booted through its three init chains over the recording device, built once
// for the whole run.
class HallWorld {
public:
    HallWorld() : platform_(FuzzArchiveFolder::Scratch().Folder()) {
        datakit::WriteSampleInstall(FuzzArchiveFolder::Scratch().Path(),
                                    datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
        game = std::make_unique<bex::GameContext>(platform_.Services());
        if (!bex::StartUp(*game).proceed || !game->graphics.Init()) std::abort();
        bex::GameRoot& root = game->root;
        if (!root.initA.Run() || !root.initB.Run() || !root.initC.Run()) std::abort();
        platform_.graphics.lastDevice->recording = false;
        baseLights = game->lights.Count();
    }
    ~HallWorld() {
        bex::GameShutdown(*game);
        bex::EndProgram(*game);
    }

private:
    // Built before the game and gone after it.
    bex::NullPlatform platform_;

public:
    std::unique_ptr<bex::GameContext> game;
    int baseLights = 0;
};

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    // Loops, stage lamps, mat lamps and sweeping spots, as the lit hall's picture shows them.
    const auto lit = Record(
        {{0, 6}, {2, 2}, {22, 1}, {24, 2}, {26, 1}, {52, 3}, {56, 2}, {58, 5}, {60, 2}, {74, 1}});
    const auto everything =
        Record({{0, 8},  {2, 4},  {4, 1},  {22, 3}, {24, 4}, {26, 6}, {32, 2}, {38, 3}, {44, 4},
                {46, 7}, {48, 4}, {50, 5}, {52, 2}, {54, 1}, {56, 3}, {58, 4}, {60, 4}, {62, 5},
                {64, 4}, {66, 7}, {72, 2}, {74, 0}, {76, 2}, {78, 4}, {80, 6}, {82, 4}});
    std::array<uint8_t, 84> high;
    high.fill(0xFF);
    return {
        Input(0x0000, Record({{60, 4}}), 1),
        Input(0x0093, lit, 0x83),
        Input(0x03FF, everything, 0x82),
        Input(0x03FF, high, 3),
        Input(0xFFFF, Record({{0, 11}, {46, 8}, {52, 6}, {54, 5}, {74, 7}, {82, 0xFFFF}}), 0x81),
        Input(0x0080, Record({{74, 0}, {60, 9}}), 0),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HallWorld world;
    bex::GameContext& game = *world.game;
    std::array<uint8_t, kInputBytes> input{};
    if (size > 0) std::memcpy(input.data(), data, std::min(size, input.size()));

    bex::ScenePlayer& player = game.scenePlayer;
    player.header.flags = static_cast<uint16_t>(input[0] | input[1] << 8);
    std::memcpy(player.header.light.data(), input.data() + kWordBytes, player.header.light.size());
    player.ApplySceneFlags();
    bex::Hall& hall = game.hall;
    const bool lit = bex::HallLights(hall, player.header);

    // The last byte: frames to run (0 to 3), and in its top bit whether the scene ends through
    // an inter-scene fade or at once.
    const int frames = input.back() & 3;
    // The plain geometry passes do not depend on the record; the spot pass does.
    for (int frame = 0; frame < frames; ++frame) {
        hall.Frame();
        hall.DrawSpotLights();
    }
    if (input.back() & 0x80) {
        hall.OnInterSceneStart();
        hall.ResetLights();
        hall.OnInterSceneEnd();
        hall.Frame();
        hall.DrawSpotLights();
    } else {
        hall.ResetLights();
    }
    if (!lit || hall.resetPending || game.lights.Count() != world.baseLights) std::abort();
    return 0;
}
