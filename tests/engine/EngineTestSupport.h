#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "SampleInstall.h"
#include "common/DebugText.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "support/ArchiveSet.h"
#include "support/DebugCapture.h"
#include "support/TempFolder.h"

namespace bex::test {

inline std::vector<uint8_t> TextBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A game over the null backends whose archive set is the sample's seven archives holding only
// the given files (a file's archive is the first component of its path).
class EngineGame {
public:
    // patch may change the written files before the archive opens them.
    explicit EngineGame(const std::vector<datakit::ArchiveFile>& files = {},
                        const std::function<void(const std::filesystem::path&)>& patch = {}) {
        datakit::WriteArchiveSet(folder.Path(), ArchivesHolding(files));
        if (patch) patch(folder.Path());
        game = std::make_unique<GameContext>(platform.Services());
        archiveReady = InitArchive(*game);
    }

    std::string Path(const std::string& relative) const {
        return game->app.install.MakeInstallPath(relative);
    }
    uint32_t HeapUsed() const { return game->app.pool.UsedBytes(); }

    TempFolder folder;
    NullPlatform platform{folder.Folder()};
    std::unique_ptr<GameContext> game;
    bool archiveReady = false;
};

}  // namespace bex::test
