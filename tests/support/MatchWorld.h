#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "ArchiveWriter.h"
#include "game/GameContext.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game whose archives hold only the match fixtures (the resident files and
// the synthetic wrestler) and the given extra files, which take the place of a fixture of the
// same path. The resident boot steps of a match have run: class data, texture cache, body
// scaler and scene scripts.
class MatchWorld {
public:
    explicit MatchWorld(const std::vector<datakit::ArchiveFile>& extraFiles = {});
    // A world over the sample install's own archives, as the data kit writes them.
    struct SampleInstall {
        // Runs on the platform before the game starts (a test may put real backends in).
        std::function<void(NullPlatform&)> beforeStart = {};
    };
    explicit MatchWorld(SampleInstall sample);

    // The synthetic wrestler for the slot: CPU controlled, standard size, the kit's skeleton,
    // spheres and motion headers, no models and no script. Slots 0 and 2 start at the two
    // corners of a two-wrestler match and attend to each other; the others stand in the ring
    // and attend to slot 0.
    WrestlerLoadRequest Request(int slot) const;
    // Hands the request to the slots and loads it.
    void Load(const WrestlerLoadRequest& request);

    GameContext& Game() { return headless.Game(); }
    uint32_t HeapUsed() { return Game().app.pool.UsedBytes(); }

    HeadlessGame headless;
    bool sceneScriptsLoaded = false;

private:
    void LoadResidentFiles();
};

}  // namespace bex::test
