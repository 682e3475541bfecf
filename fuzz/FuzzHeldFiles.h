#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameContext.h"
#include "shell/files/HeldArchiveFiles.h"

// Files held in memory in place of what a game's archives store at their paths.
class FuzzHeldFiles {
public:
    void PutIn(bex::GameContext& game) {
        held_ = std::make_unique<bex::HeldArchiveFiles>(game.app.archive, game.app.install);
        game.app.archiveFiles = held_.get();
    }

    // The input held in memory at the game path, in place of whatever the archives store there.
    void Hold(const std::string& path, const uint8_t* data, size_t size) {
        held_->Hold(path, std::vector<uint8_t>(data, data + size));
    }

private:
    std::unique_ptr<bex::HeldArchiveFiles> held_;
};
