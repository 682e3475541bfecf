#pragma once
#include <memory>
#include <vector>

#include "FuzzArchiveFolder.h"
#include "engine/models/FileBuffers.h"
#include "game/GameContext.h"
#include "platform/Clock.h"
#include "platform/host/HostFileSystem.h"

// One game for the whole run, without a device: models are read in full and then refused
// when their buffers cannot be made, so every part of the reader still runs.
class ModelFuzzGame {
public:
    ModelFuzzGame() : files_(FuzzArchiveFolder::Scratch().Folder()) {
        services_.clock = &clock_;
        services_.files = &files_;
        game = std::make_unique<bex::GameContext>(services_);
    }

    // The input as a file buffer (a zero byte after it, as the game's reader leaves one).
    static bex::FileBuffer Buffer(std::vector<uint8_t>& bytes, const uint8_t* data, size_t size) {
        bytes.assign(data, data + size);
        bytes.push_back(0);
        bex::FileBuffer buffer;
        buffer.data = bytes.data();
        buffer.size = static_cast<uint32_t>(size);
        return buffer;
    }

    std::unique_ptr<bex::GameContext> game;

private:
    class StillClock : public bex::Clock {
    public:
        int64_t Nanoseconds() override { return 0; }
        uint32_t TickMs() override { return 0; }
        void Poll() override {}
        void SleepMs(uint32_t) override {}
        void SleepUntil(int64_t) override {}
    };
    StillClock clock_;
    bex::HostFileSystem files_;
    bex::PlatformServices services_;
};
