#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "SceneFileWriters.h"
#include "arena/ArenaObjects.h"
#include "arena/scenes/PerformerFileSupport.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionCache.h"
#include "match/MatchObjects.h"

namespace bex::test {

// A started game (recording device) whose archives hold a small skeleton with the performers' head
// bones, still walks of 30 and 20 frames ("walk30.fmo", "walk20.fmo"), a still rope motion and the
// given files, with wrestler slots filled by hand the way the loader leaves them.
class PerformerWorld {
public:
    static constexpr char kScriptPath[] = "RuvexFiles\\mdf\\c000.mdf";
    static constexpr char kFacePath[] = "LorquintFiles\\face\\c000.fif";
    static constexpr char kRopeName[] = "Ruvex\\Rope\\rope0.fmo";

    explicit PerformerWorld(const std::vector<datakit::ArchiveFile>& extra = {})
        : game(Files(extra)) {
        Game().frame.delta = 1.0f;
        skeleton = LoadFCL("W.fcl");
        EXPECT_NE(skeleton, nullptr);
        Models().skeleton = skeleton;
        Models().BuildPoseLocal();
    }
    ~PerformerWorld() {
        Performers().Release();
        for (WrestlerSlot& slot : Game().wrestlers.slots)
            slot = WrestlerSlot{};
        Models().FreeFCL(skeleton);
    }
    PerformerWorld(const PerformerWorld&) = delete;

    GameContext& Game() { return game.Game(); }
    ModelManager& Models() { return game.Models(); }
    ScenePerformers& Performers() { return Game().performers; }

    // A CPU wrestler of standard size with its own pose buffers.
    WrestlerSlot& Fill(int slot) {
        WrestlerSlot& s = Game().wrestlers.slots[slot];
        s.id = static_cast<uint8_t>(slot);
        s.controller = 5;
        s.loaded = 1;
        s.modelScale = 1.0f;
        s.partner = static_cast<int8_t>(slot);
        s.skeleton = skeleton;
        s.status = &statuses[slot];
        s.status->pose = poses[slot].block;
        return s;
    }

    // The set-up of a scene over slots 0 to 2 (filled or not) and the files of this world.
    ScenePerformerSetup Setup() {
        ScenePerformerSetup setup;
        for (int i = 0; i < 3; ++i) {
            setup.slots[i] = &Game().wrestlers.slots[i];
            setup.slotNumbers[i] = i;
        }
        setup.scriptPath = Game().app.install.MakeInstallPath(kScriptPath);
        setup.ropePath = kRopeName;
        setup.facePath = Game().app.install.MakeInstallPath(kFacePath);
        return setup;
    }

    // One performer walking the given motions of this world from (x, 0, z), bound to a slot.
    ScenePerformer& Walk(int index, WrestlerSlot& slot, const std::vector<std::string>& motions,
                         uint8_t ground = 0) {
        ScenePerformer& p = Performers().performers[index];
        for (const std::string& name : motions) {
            PerformerMotion line;
            line.motion = LoadFMO(("Ruvex\\fmo\\" + name).c_str());
            EXPECT_NE(line.motion, nullptr) << name;
            line.ground = ground;
            p.chain.push_back(line);
        }
        p.Init(&slot, index);
        Performers().count = static_cast<uint16_t>(index + 1);
        return p;
    }

    static datakit::ArchiveFile Script(const datakit::PerformerScript& script) {
        return ScriptFile("c000.mdf", datakit::PerformerScriptText(script));
    }
    static datakit::ArchiveFile Faces(const std::vector<datakit::FaceEntry>& entries) {
        return {"LORQUINTFILES\\face\\c000.fif", datakit::FaceListBytes(entries)};
    }

    ModelGame game;
    Skeleton* skeleton = nullptr;
    std::array<WrestlerStatus, WrestlerSlots::kSlots> statuses{};
    std::array<OwnedPose, WrestlerSlots::kSlots> poses;

private:
    static std::vector<datakit::ArchiveFile> Files(const std::vector<datakit::ArchiveFile>& extra) {
        const std::vector<datakit::FclBone> bones = {
            {"sub_body",
             {0, 10, 0},
             {{"j_chest", {0, 4, 0}, {{"j_neck", {0, 3, 0}}}}, {"n_waist_b", {0, 1, 0}}}},
        };
        std::vector<datakit::FmoTrack> rope;
        for (char side : {'A', 'B', 'C', 'D'}) {
            for (char n : {'1', '2', '3'})
                rope.push_back({std::string("S") + side + n + "_R_eff"});
        }
        std::vector<datakit::ArchiveFile> files = {
            {"QUIBFILES\\Fcl\\W.fcl", datakit::FclBytes(bones)},
            FmoFile("Ruvex\\fmo\\walk30.fmo", StillMotion(30)),
            FmoFile("Ruvex\\fmo\\walk20.fmo", StillMotion(20)),
            FmoFile(kRopeName, {30, rope}),
        };
        files.insert(files.end(), extra.begin(), extra.end());
        return files;
    }
};

}  // namespace bex::test
