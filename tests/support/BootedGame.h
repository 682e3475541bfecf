#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A headless game booted to the front end (boot screens skipped), so that every step of
// the first init chain has run. The message file, or any file of the archives, may be replaced
// before the boot.
class BootedGame {
public:
    using ArchiveEdit = std::function<void(std::vector<datakit::ArchiveContent>&)>;

    explicit BootedGame(const std::string* sysMessageText = nullptr);
    // The sample archives as the edit leaves them.
    explicit BootedGame(const ArchiveEdit& edit);

    GameContext& Game() { return headless.Game(); }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }
    // Effect rows played since the last call (by the sounds the null device was asked to play).
    std::vector<int> TakePlayedRows();

    HeadlessGame headless;

private:
    void Boot();
    size_t soundMark_ = 0;
};

}  // namespace bex::test
