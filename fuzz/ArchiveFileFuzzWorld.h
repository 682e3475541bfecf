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

// A game over the sample's archives, empty but for the files each input puts in; the archives
// are mounted again after every replacement.
class ArchiveFilesFuzzWorld {
public:
    ArchiveFilesFuzzWorld() : archives(SampleArchivesHolding({})) {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(), archives);
    }

    void Install(const std::string& path, const uint8_t* data, size_t size) {
        WriteArchiveFile(archives, path, {data, data + size});
        if (!bex::InitArchive(*world.game)) std::abort();
    }

    FuzzGame world;
    std::vector<datakit::ArchiveContent> archives;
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
