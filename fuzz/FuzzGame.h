#pragma once
#include <memory>

#include "FuzzArchiveFolder.h"
#include "FuzzHeldFiles.h"
#include "game/GameContext.h"
#include "platform/Clock.h"
#include "platform/host/HostFileSystem.h"

// One game for a whole fuzz run, without a window or a device, over host files in the
// scratch folder and a clock that never moves.
class FuzzGame {
public:
    FuzzGame() : files_(FuzzArchiveFolder::Scratch().Folder()) {
        services_.clock = &clock_;
        services_.files = &files_;
        game = std::make_unique<bex::GameContext>(services_);
        held.PutIn(*game);
    }

    // Outlives the game, which reads through it to the end.
    FuzzHeldFiles held;
    std::unique_ptr<bex::GameContext> game;

private:
    class StillClock : public bex::Clock {
    public:
        int64_t Nanoseconds() override { return 0; }
        uint32_t TickMs() override { return 0; }
        void SleepMs(uint32_t) override {}
        void SleepUntil(int64_t) override {}
        bex::LocalDateTime LocalTime() override { return {}; }
    };
    StillClock clock_;
    bex::HostFileSystem files_;
    bex::PlatformServices services_;
};
