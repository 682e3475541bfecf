// Six wrestlers standing and turning toward their partners, one whole tick of the match's
// wrestler update per iteration: control, actions, posing, turning, movement, world poses,
// spheres, limb points and hit tests (the target is 20,000 ticks a second on one core).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "BenchBody.h"
#include "MatchFixtures.h"
#include "PeakMemory.h"
#include "SampleInstall.h"
#include "engine/geometry/CollisionSpheres.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"

namespace {

// A starting place, and the slot number of the wrestler to turn toward.
struct Start {
    bex::Vec3 position;
    int8_t partner;
};

// Indexed by slot. The partners are mutual: 0 with 2, 1 with 3 and 4 with 5, so each wrestler's
// target is itself being updated.
constexpr std::array<Start, 6> kStarts = {{
    {{-20, 12, -25}, 2},
    {{-25, 12, -20}, 3},
    {{20, 12, 25}, 0},
    {{25, 12, 20}, 1},
    {{-25, 12, 0}, 5},
    {{25, 12, 0}, 4},
}};
// Every so often each wrestler is turned away, so that the turning never settles for long.
constexpr int kTurnAwayTicks = 30;

// The match kit's resident files and wrestler, on the wrestler-sized body and its motion.
std::vector<datakit::ArchiveContent> Archives() {
    // Builds the kit's file list, swaps in the larger body and its motion, then deals the files
    // out to the archives.
    std::vector<datakit::ArchiveFile> files = datakit::ResidentMatchFiles();
    for (datakit::ArchiveFile& file : datakit::SyntheticWrestlerFiles())
        files.push_back(std::move(file));
    const std::vector<datakit::FclBone> body = bench::BenchSkeleton();
    std::vector<std::string> names;
    bench::Collect(body[0], names);
    // Only the bytes are replaced and the paths stay, so whatever asks for these files by name
    // gets the bench body. The match is on the end of the path because it begins with the
    // archive's name. Skeleton and motion are swapped together since they share the bone names.
    for (datakit::ArchiveFile& file : files) {
        if (file.path.ends_with("Fcl\\Male0000.fcl")) file.bytes = datakit::FclBytes(body);
        if (file.path.ends_with("Fmo\\Test\\Stand.fmo"))
            file.bytes = datakit::FmoBytes(bench::BenchMotion(names));
    }
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    for (datakit::ArchiveContent& content : set)
        content.files.clear();
    // The first folder of a path picks the archive and the remainder becomes the path inside it:
    // "A\Fcl\Male0000.fcl" goes into archive "A" as "Fcl\Male0000.fcl". The names are compared
    // exactly, and a file whose first folder matches no archive is left out.
    for (const datakit::ArchiveFile& file : files) {
        const size_t cut = file.path.find('\\');
        for (datakit::ArchiveContent& content : set) {
            if (content.name == file.path.substr(0, cut))
                content.files.push_back({file.path.substr(cut + 1), file.bytes});
        }
    }
    return set;
}

// Owns a temporary install and a game with six wrestlers loaded from it, ready for UpdateAll. The
// set-up stays outside the timed loop.
class UpdateWorld {
public:
    UpdateWorld() {
        // The process id gives each running benchmark a folder of its own, which the destructor
        // can remove without touching another's.
        folder_ =
            std::filesystem::temp_directory_path() / ("kovbex-update-" + std::to_string(getpid()));
        datakit::WriteArchiveSet(folder_, Archives());
        platform_ = std::make_unique<bex::NullPlatform>(folder_.string() + "/");
        game_ = std::make_unique<bex::GameContext>(platform_->Services());
        bex::GameContext& game = *game_;
        // The mount comes first because the class data and the wrestlers are read from the
        // archives, and the managers are set up before the first wrestler is loaded.
        bex::InitArchive(game);
        game.textures.Init();
        game.graphics.Init();
        game.models.LoadClassData();
        game.bodyScaler.Init();
        // All six share the same body, collision and motion files and differ in slot, starting
        // place and partner, so the cost of a tick does not hang on a mix of models.
        for (int slot = 0; slot < 6; ++slot) {
            bex::WrestlerLoadRequest request;
            request.slot = static_cast<uint8_t>(slot);
            request.controller = 5;
            request.modelScale = 1.0f;
            request.start = kStarts[slot].position;
            request.partner = kStarts[slot].partner;
            request.displayName = "W";
            request.skeletonName = "Male0000.fcl";
            request.collisionName = "W.fco";
            request.motionHeaderName = "W.fmh";
            // LoadWrestler takes its request through this pointer. The request is a local of the
            // loop body, so the pointer is cleared before it goes out of scope.
            game.wrestlers.pendingRequest = &request;
            game.wrestlers.LoadWrestler();
            game.wrestlers.pendingRequest = nullptr;
        }
    }
    // The wrestlers are unloaded while the game still exists, and the folder goes last. A failed
    // removal is ignored, as a destructor must not throw.
    ~UpdateWorld() {
        game_->wrestlers.UnloadAll();
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    bex::WrestlerSlots& Slots() { return game_->wrestlers; }
    // Counts the slots that are in use and have a motion. The order of the tests matters: status
    // is checked for null before its pose is read.
    int Loaded() {
        int n = 0;
        for (const bex::WrestlerSlot& s : Slots().slots)
            n += s.InUse() && s.status && s.status->pose.motion ? 1 : 0;
        return n;
    }
    int Bones() { return game_->models.bones.Count(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<bex::NullPlatform> platform_;
    std::unique_ptr<bex::GameContext> game_;
};

void BM_UpdateAll(benchmark::State& state) {
    UpdateWorld world;
    // With fewer than six the tick would be cheaper and the figure misleading, so the run is given
    // up instead.
    if (world.Loaded() != 6) {
        state.SkipWithError("the six bench wrestlers did not load");
        return;
    }
    bex::WrestlerSlots& slots = world.Slots();
    int tick = 0;
    for (auto _ : state) {
        // The count goes up before the test, so the first turn comes on tick 30 and not on the
        // first one.
        if (++tick % kTurnAwayTicks == 0) {
            // Adds or subtracts 3 so that a facing from 0 up to 6 stays in that range: 1 becomes
            // 4, and 4 becomes 1. The turn is part of the timed loop, but is small beside the
            // update.
            for (bex::WrestlerSlot& s : slots.slots)
                s.facing = s.facing < 3.0f ? s.facing + 3.0f : s.facing - 3.0f;
        }
        slots.UpdateAll();
        benchmark::DoNotOptimize(slots.slots[0].facing);
    }
    state.counters["bones"] = world.Bones();
    // Slot 0 speaks for the rest, since all six were loaded with the same collision file.
    state.counters["spheres"] = static_cast<double>(slots.slots[0].spheres->spheres.size());
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ReportPeakMemory(state);
}
BENCHMARK(BM_UpdateAll)->Name("UpdateAll/6")->UseRealTime();

}  // namespace
