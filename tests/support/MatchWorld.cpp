/*
 * Brings a headless game to the point where wrestlers can be loaded, over archives written from
 * fixtures or over the sample install's own. Both constructors start the game first and finish
 * with LoadResidentFiles. Request then describes a standard wrestler for a slot, and Load passes a
 * request to the game.
 */
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

#include <array>

#include "MatchFixtures.h"
#include "shell/app/StartUp.h"
#include "support/ArchiveSet.h"

namespace bex::test {

namespace {

struct SlotStart {
    const char* displayName;
    Vec3 start;
    int8_t partner;
};

// Indexed by slot number. The partner is a slot index too: 0 names 2 and 2 names 0, while the rest
// name 0.
constexpr std::array<SlotStart, 6> kSlotStarts = {{
    {"A", {-20, 12, -25}, 2},
    {"C", {-25, 12, -20}, 0},
    {"B", {20, 12, 25}, 0},
    {"D", {25, 12, 20}, 0},
    {"E", {-25, 12, 0}, 0},
    {"F", {25, 12, 0}, 0},
}};

// Made once per process: several tests build a world per case.
const std::vector<datakit::ArchiveFile>& FixtureFiles() {
    static const std::vector<datakit::ArchiveFile> files = [] {
        std::vector<datakit::ArchiveFile> all = datakit::ResidentMatchFiles();
        for (datakit::ArchiveFile& file : datakit::SyntheticWrestlerFiles())
            all.push_back(std::move(file));
        return all;
    }();
    return files;
}

}  // namespace

// The archives must be on disk before LoadResidentFiles, which begins by initialising the archive.
MatchWorld::MatchWorld(const std::vector<datakit::ArchiveFile>& extraFiles) {
    EXPECT_TRUE(headless.Start());
    std::vector<datakit::ArchiveContent> set = ArchivesHolding(FixtureFiles());
    PlaceFiles(set, extraFiles);
    datakit::WriteArchiveSet(headless.Install().Path(), set);
    LoadResidentFiles();
}

MatchWorld::MatchWorld(SampleInstall sample) {
    // An empty std::function throws when called, so a sample without a hook skips it.
    if (sample.beforeStart) sample.beforeStart(headless.Platform());
    EXPECT_TRUE(headless.Start());
    LoadResidentFiles();
}

// The EXPECT checks record a failure without stopping, so the later steps still run. The scene
// scripts' result is only stored, for a test to judge.
void MatchWorld::LoadResidentFiles() {
    GameContext& game = Game();
    EXPECT_TRUE(InitArchive(game));
    EXPECT_TRUE(game.textures.Init());
    game.graphics.Init();
    game.models.LoadClassData();
    game.bodyScaler.Init();
    sceneScriptsLoaded = game.wrestlers.LoadSceneScripts();
}

WrestlerLoadRequest MatchWorld::Request(int slot) const {
    // A slot outside 0 to 5 throws std::out_of_range; a negative one becomes a huge index and
    // throws as well.
    const SlotStart& start = kSlotStarts.at(static_cast<size_t>(slot));
    WrestlerLoadRequest request;
    request.slot = static_cast<uint8_t>(slot);
    request.controller = 5;
    request.modelScale = 1.0f;
    request.start = start.start;
    request.partner = start.partner;
    request.displayName = start.displayName;
    request.skeletonName = "Male0000.fcl";
    request.collisionName = "W.fco";
    request.motionHeaderName = "W.fmh";
    return request;
}

void MatchWorld::Load(const WrestlerLoadRequest& request) {
    WrestlerSlots& slots = Game().wrestlers;
    // The slots hold only a pointer, so the request must stay alive until LoadWrestler returns.
    slots.pendingRequest = &request;
    slots.LoadWrestler();
    // The request is the caller's and may not outlive this call.
    slots.pendingRequest = nullptr;
}

}  // namespace bex::test
