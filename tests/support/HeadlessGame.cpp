#include "support/HeadlessGame.h"

#include <cstdlib>

#include "support/SharedPictures.h"

namespace bex::test {

namespace {
// The shared sample content is written once and copied for each game: writing it means
// encoding clips and packing archives. CTest writes it once for all test programs.
std::filesystem::path WrittenSampleContent() {
    if (const char* shared = std::getenv("KOVBEX_SAMPLE_CONTENT")) {
        if (std::filesystem::is_directory(shared)) return shared;
    }
    static TempFolder folder;
    datakit::WriteSampleContent(folder.Path());
    return folder.Path();
}

const std::filesystem::path& SampleContent() {
    static const std::filesystem::path content = WrittenSampleContent();
    return content;
}

// The install's files are links to the shared content where the file system allows: copying its
// forty megabytes took up to a fifth of a test program's time. Whatever writes into an install
// replaces a file instead of rewriting it (the game's saves, the data kit's and the tests'
// writers), so no game or test changes the shared content through a link.
void LinkSampleContent(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy(SampleContent(), to, fs::copy_options::recursive | fs::copy_options::create_hard_links,
             error);
    if (!error) return;
    // Another file system (a temporary folder in memory): a copy.
    for (const fs::directory_entry& entry : fs::directory_iterator(to))
        fs::remove_all(entry.path());
    fs::copy(SampleContent(), to, fs::copy_options::recursive);
}

// Writes the install folder before the platform and the game look at it.
const TempFolder& Prepared(const TempFolder& folder, const datakit::SampleOptions& sample) {
    LinkSampleContent(folder.Path());
    datakit::ApplySampleOptions(folder.Path(), sample);
    return folder;
}
}  // namespace

HeadlessGame::HeadlessGame(const datakit::SampleOptions& sample)
    : platform_(Prepared(install_, sample).Folder()),
      game_(std::make_unique<GameContext>(platform_.Services())) {
    game_->textures.SetPictureDecoder(&DecodeStoredPicture);
}

HeadlessGame::~HeadlessGame() {
    if (!startResult.proceed || finished_) return;
    if (lastStepNs_ >= 0) {
        Close();
        return;
    }
    // A game whose loop never ran (the test drove its parts by hand) shuts down without a pass:
    // the pass that sees the close would run the whole first boot frame only to throw it away.
    game_->app.FinishRun();
    EndProgram(*game_);
    finished_ = true;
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
