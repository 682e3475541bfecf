#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "EffectFileWriters.h"
#include "FuzzArchiveSet.h"
#include "FuzzDeviceGame.h"
#include "SampleScene.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

// A fuzz game holding the fireworks' pictures and the sample's definitions and list, with the
// texture lists loaded: a target loads a list over its input and runs the fireworks.
class FireworksFuzzWorld {
public:
    static constexpr const char* kBasePath = "LORQUINTFILES\\effect\\effectbase.bin";
    static constexpr const char* kListPath = "LORQUINTFILES\\effect\\c000.efc";

    static std::vector<uint8_t> SampleFile(const std::string& inside) {
        for (datakit::ArchiveFile& file : datakit::SampleSceneFiles())
            if (file.path == std::string("LorquintFiles\\") + inside) return file.bytes;
        std::abort();
    }

    FireworksFuzzWorld() {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(),
                                 SampleArchivesHolding(Files()));
        if (!bex::InitArchive(*world.game)) std::abort();
        world.game->fireworks.LoadTextureLists();
    }

    // A few ticks run and drawn, then everything cleared.
    void Run(int ticks) {
        bex::FireworksManager& fireworks = world.game->fireworks;
        for (int t = 0; t < ticks; ++t) {
            fireworks.Frame(1.0f / 60.0f);
            if (t % 10 == 9) fireworks.Draw();
        }
        fireworks.Clear();
        if (!fireworks.instances.empty() || !fireworks.events.empty()) std::abort();
    }

    FuzzDeviceGame world;

private:
    static std::vector<datakit::ArchiveFile> Files() {
        std::vector<datakit::ArchiveFile> files = datakit::SampleFireworkPictureFiles();
        files.push_back({kBasePath, SampleFile("effect\\effectbase.bin")});
        files.push_back({kListPath, SampleFile("effect\\c000.efc")});
        return files;
    }
};
