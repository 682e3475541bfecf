#include "support/HeadlessGame.h"

namespace bex::test {

namespace {
// Writes the install folder before the platform and the game look at it.
const TempFolder& Prepared(const TempFolder& folder, const datakit::SampleOptions& sample) {
    datakit::WriteSampleInstall(folder.Path(), sample);
    return folder;
}
}  // namespace

HeadlessGame::HeadlessGame(const datakit::SampleOptions& sample)
    : platform_(Prepared(install_, sample).Folder()),
      game_(std::make_unique<GameContext>(platform_.Services())) {}

HeadlessGame::~HeadlessGame() {
    if (startResult.proceed && !finished_) Close();
}

bool HeadlessGame::Start() {
    startResult = StartUp(*game_);
    return startResult.proceed;
}

bool HeadlessGame::Step() {
    // Real time always moves between passes; the fake clock moves only when polled. A pass
    // after one that polled nothing would see no elapsed time and never draw again.
    if (platform_.clock.Nanoseconds() == lastStepNs_) platform_.clock.Advance(kIdlePassNs);
    lastStepNs_ = platform_.clock.Nanoseconds();
    return game_->app.RunPass();
}

int HeadlessGame::RunFrames(int n) {
    int ran = 0;
    while (ran < n && Step())
        ++ran;
    return ran;
}

void HeadlessGame::Close() {
    if (finished_) return;
    platform_.window.PostClose();
    while (Step()) {
    }
    game_->app.FinishRun();
    EndProgram(*game_);
    finished_ = true;
}

}  // namespace bex::test
