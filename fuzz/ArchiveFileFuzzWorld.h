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

// A game over the sample's archives, empty but for one file whose bytes each input replaces;
// the archives are mounted again after every replacement.
class ArchiveFileFuzzWorld {
public:
    explicit ArchiveFileFuzzWorld(std::string gamePath)
        : path(std::move(gamePath)), archives(SampleArchivesHolding({})) {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(), archives);
    }

    void Install(const uint8_t* data, size_t size) {
        WriteArchiveFile(archives, path, {data, data + size});
        if (!bex::InitArchive(*world.game)) std::abort();
    }

    std::string path;
    FuzzGame world;
    std::vector<datakit::ArchiveContent> archives;
};
