#pragma once
#include <string>
#include <vector>

#include "SceneFileWriters.h"
#include "arena/scenes/ScenePlayer.h"
#include "engine/EngineTestSupport.h"
#include "support/RecordingSceneServices.h"

namespace bex::test {

// The header of entrance scene `index` ("c000"...) naming its effect timeline `effect`, and
// that timeline.
inline std::vector<datakit::ArchiveFile> EntranceSceneFiles(const std::string& header,
                                                            const std::string& effect,
                                                            const datakit::EffectFile& timeline,
                                                            const std::string& music = "NULL") {
    datakit::SceneHeaderFile file;
    file.names = {effect, effect, music, effect};
    return {{"QOFILES\\Scn\\" + header + ".wsb", datakit::SceneHeaderBytes(file)},
            {"QOFILES\\Eff\\" + effect + ".web", datakit::EffectBytes(timeline)}};
}

inline datakit::EffectFile Timeline(uint16_t endFrame) {
    datakit::EffectFile timeline;
    timeline.nameA = "walk";
    timeline.nameB = "rope0";
    timeline.nameC = "face0";
    timeline.endFrame = endFrame;
    return timeline;
}

// A scene player over recording services, performers and camera, in a game whose archives hold
// only the given files.
struct SceneWorld {
    explicit SceneWorld(const std::vector<datakit::ArchiveFile>& files = {}) : game(files) {}

    // Adds a scene of the first wrestler slot.
    int AddScene(uint8_t index, uint8_t type = SceneType::kEntrance) {
        return player.AddScene(index, "Name", nullptr, nullptr, 0, type, 0, SceneRecord::kNoSlot,
                               SceneRecord::kNoSlot);
    }

    // Runs frames until the scene plays.
    void StartPlaying() {
        ASSERT_TRUE(player.Start());
        player.Frame(false);
        ASSERT_TRUE(player.playing);
    }

    EngineGame game;
    RecordingSceneServices services;
    RecordingPerformers performers{services};
    ScriptedSceneCamera camera;
    ScenePlayer player{services, camera, performers};
};

}  // namespace bex::test
