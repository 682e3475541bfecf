// A fuzzed behaviour script driving a wrestler of a running two-wrestler match for 64 ticks,
// with routing built as at boot: the runner, every opcode family and the move choice its
// presses reach must finish each tick, whatever the cells hold. A whole-game target: it loads
// two wrestlers and plays a match per input, tens of inputs a second; the script file's reader
// alone runs thousands a second in fpu_fuzz.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzSeeds.h"
#include "MatchFixtures.h"
#include "SampleInstall.h"
#include "ScriptSeeds.h"
#include "game/GameContext.h"
#include "match/scripts/AiScript.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    return ScriptSeedFiles();
}

namespace {

constexpr int kTicks = 64;

// The match fixtures in the sample's archives, in the scratch install folder.
void WriteMatchArchives(const std::filesystem::path& root) {
    std::vector<datakit::ArchiveFile> files = datakit::ResidentMatchFiles();
    for (datakit::ArchiveFile& file : datakit::SyntheticWrestlerFiles())
        files.push_back(std::move(file));
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    for (datakit::ArchiveContent& content : set)
        content.files.clear();
    for (const datakit::ArchiveFile& file : files) {
        const size_t cut = file.path.find_first_of("\\/");
        for (datakit::ArchiveContent& content : set) {
            if (content.name == file.path.substr(0, cut))
                content.files.push_back({file.path.substr(cut + 1), file.bytes});
        }
    }
    datakit::WriteArchiveSet(root, set);
}

// A game over the null platform whose archives hold the match fixtures, its resident match
// files loaded; built once for the whole run.
class ScriptWorld {
public:
    ScriptWorld() : platform_(FuzzArchiveFolder::Scratch().Folder()) {
        WriteMatchArchives(FuzzArchiveFolder::Scratch().Path());
        game = std::make_unique<bex::GameContext>(platform_.Services());
        if (!bex::InitArchive(*game)) std::abort();
        game->textures.Init();
        game->graphics.Init();
        game->models.LoadClassData();
        game->bodyScaler.Init();
        if (!game->navGraph.Build()) std::abort();
        game->rules.team = {0, 0, 1, 1, 0, 1};
    }

    // Slots 0 and 2 at two corners, attending to each other, slot 0 driven by the script.
    void Load(bex::AiScript* script) {
        for (int slot : {0, 2}) {
            bex::WrestlerLoadRequest request;
            request.slot = static_cast<uint8_t>(slot);
            request.controller = 5;
            request.modelScale = 1.0f;
            request.start = slot == 0 ? bex::Vec3{-20, 12, -25} : bex::Vec3{20, 12, 25};
            request.partner = static_cast<int8_t>(2 - slot);
            request.displayName = slot == 0 ? "A" : "B";
            request.skeletonName = "Male0000.fcl";
            request.collisionName = "W.fco";
            request.motionHeaderName = "W.fmh";
            game->wrestlers.pendingRequest = &request;
            game->wrestlers.LoadWrestler();
            game->wrestlers.pendingRequest = nullptr;
        }
        if (!game->wrestlers.Live(0) || !game->wrestlers.Live(2)) std::abort();
        game->wrestlers.slots[0].script = script;
        // The bell has gone: the script's commands reach the move choice.
        bex::MatchRules& rules = game->rules;
        rules.SetUpMatchKind();
        rules.InitShares();
        rules.running = 1;
    }

    std::unique_ptr<bex::GameContext> game;

private:
    bex::NullPlatform platform_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScriptWorld world;
    // A copy of exactly the input's size, so a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    bex::AiScript* script = bex::ParseFPU(bytes, error);
    if (!script) return 0;
    bex::GameContext& game = *world.game;
    game.random.Reset();
    world.Load(script);
    for (int tick = 0; tick < kTicks; ++tick) {
        game.wrestlers.UpdateAll();
        if (game.wrestlers.slots[0].script != script) std::abort();
    }
    // Unloading frees the script with the wrestler.
    game.wrestlers.UnloadAll();
    return 0;
}
