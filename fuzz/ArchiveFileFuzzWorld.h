#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzArchiveSet.h"
#include "FuzzGame.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

// A game over the sample's archives, written and mounted once and empty: each input is held in
// memory at the path it stands for, so a run writes and mounts nothing.
class ArchiveFilesFuzzWorld {
public:
    ArchiveFilesFuzzWorld() {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(), SampleArchivesHolding({}));
        if (!bex::InitArchive(*world.game)) std::abort();
    }

    void Install(const std::string& path, const uint8_t* data, size_t size) {
        world.held.Hold(path, data, size);
    }

    FuzzGame world;
};

// The same for one file whose bytes each input replaces.
class ArchiveFileFuzzWorld : public ArchiveFilesFuzzWorld {
public:
    explicit ArchiveFileFuzzWorld(std::string gamePath) : path(std::move(gamePath)) {}

    void Install(const uint8_t* data, size_t size) {
        ArchiveFilesFuzzWorld::Install(path, data, size);
    }

    std::string path;
};
