#pragma once
#include <cstdlib>
#include <memory>

#include "FuzzArchiveFolder.h"
#include "FuzzHeldFiles.h"
#include "SampleInstall.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"

// One game for a whole fuzz run over the null platform with its recording device made, over the
// sample's archives left empty: for targets that draw what they read.
class FuzzDeviceGame {
public:
    FuzzDeviceGame() : platform_(FuzzArchiveFolder::Scratch().Folder()) {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(), datakit::SampleArchiveList());
        game = std::make_unique<bex::GameContext>(platform_.Services());
        if (!bex::InitArchive(*game)) std::abort();
        bex::CreationParams params;
        params.windowed = true;
        if (game->app.Create(params) < 0) std::abort();
        // A run would otherwise keep every call and every drawn vertex.
        platform_.graphics.lastDevice->recording = false;
        game->textures.Init();
        game->graphics.Init();
        held.PutIn(*game);
    }

private:
    // The game goes before the platform it runs on.
    bex::NullPlatform platform_;

public:
    // Outlives the game, which reads through it to the end.
    FuzzHeldFiles held;
    std::unique_ptr<bex::GameContext> game;
};
