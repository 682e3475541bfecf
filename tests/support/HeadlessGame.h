#pragma once
#include <memory>

#include "SampleInstall.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/app/StartUp.h"
#include "support/TempFolder.h"

namespace bex::test {

// The whole game over the null backends with a fake clock, in a generated install folder.
// Frames run as fast as the machine allows; the clock only moves by the limiter's polls.
class HeadlessGame {
public:
    explicit HeadlessGame(const datakit::SampleOptions& sample = {});
    ~HeadlessGame();

    // The start-up steps before the run loop; true when the game would go on to run.
    bool Start();
    // Runs one pass of the run loop; false once the loop has ended.
    bool Step();
    // Runs n passes (stops early when the loop ends); returns how many ran.
    int RunFrames(int n);
    // Closes the window and runs the loop to its end, shut-down and drain included.
    void Close();

    GameContext& Game() { return *game_; }
    NullPlatform& Platform() { return platform_; }
    const TempFolder& Install() const { return install_; }
    // Fake time a pass takes when it polled nothing (one poll of the default step).
    static constexpr int64_t kIdlePassNs = 100000;
    StartUpResult startResult;

private:
    TempFolder install_;
    NullPlatform platform_;
    std::unique_ptr<GameContext> game_;
    bool finished_ = false;
    int64_t lastStepNs_ = -1;
};

}  // namespace bex::test
