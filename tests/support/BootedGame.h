#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessGame.h"

namespace bex::test {

// A headless game booted to the front end (boot screens skipped), so that every step of
// the first init chain has run. The message file may be replaced before the boot.
class BootedGame {
public:
    explicit BootedGame(const std::string* sysMessageText = nullptr);

    GameContext& Game() { return headless.Game(); }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }
    // Effect rows played since the last call (by the sounds the null device was asked to play).
    std::vector<int> TakePlayedRows();

    HeadlessGame headless;

private:
    size_t soundMark_ = 0;
};

}  // namespace bex::test
