/*
 * Boots a headless game to the front end, with changed archives if asked, and reports which effect
 * rows have played since. Both constructors write their archives over the install before Boot
 * starts the game, so that the boot reads them. soundMark_ is a position in the null sound's call
 * log: Boot sets it past the sounds of the boot, and TakePlayedRows moves it on with each call.
 */
#include "support/BootedGame.h"

#include <sstream>

#include "SampleInstall.h"
#include "shell/sound/SeParamTable.h"
#include "support/ArchiveSet.h"

namespace bex::test {

namespace {
datakit::SampleOptions NoBootScreens() {
    datakit::SampleOptions options;
    options.debugSettings = {{"NOBOOTSYS", 1}};
    return options;
}
}  // namespace

BootedGame::BootedGame(const std::string* sysMessageText) : headless(NoBootScreens()) {
    if (sysMessageText) {
        std::vector<datakit::ArchiveContent> archives = datakit::SampleArchives();
        // Relies on the order of the sample list, where entry 4 is the archive searched for the
        // message file.
        for (datakit::ArchiveFile& file : archives[4].files) {
            if (file.path == "System\\SysMessage.txt")
                file.bytes.assign(sysMessageText->begin(), sysMessageText->end());
        }
        WriteOverSampleArchives(headless.Install().Path(), archives);
    }
    Boot();
}

BootedGame::BootedGame(const ArchiveEdit& edit) : headless(NoBootScreens()) {
    if (edit) {
        std::vector<datakit::ArchiveContent> archives = datakit::SampleArchives();
        edit(archives);
        WriteOverSampleArchives(headless.Install().Path(), archives);
    }
    Boot();
}

void BootedGame::Boot() {
    EXPECT_TRUE(headless.Start());
    for (int i = 0; i < 20 && headless.Game().root.state != 160; ++i)
        headless.Step();
    soundMark_ = headless.Platform().sound.calls.Calls().size();
}

std::vector<int> BootedGame::TakePlayedRows() {
    const NullSound& sound = headless.Platform().sound;
    const auto& calls = sound.calls.Calls();
    std::vector<int> rows;
    for (size_t i = soundMark_; i < calls.size(); ++i) {
        std::istringstream call(calls[i]);
        std::string name;
        int voice = 0;
        SoundBufferId buffer = 0;
        // A call is read as a word and two numbers, so "Play 3 17" means voice 3 and buffer 17.
        // Other calls, and lines too short, are passed over.
        if (!(call >> name >> voice >> buffer) || name != "Play") continue;
        const NullSound::Buffer* found = sound.FindBuffer(buffer);
        if (!found) continue;
        const auto& table = SeParamTable();
        for (size_t row = 0; row < table.size(); ++row) {
            // The slash before the stem keeps a stem from matching the tail of a longer one, and
            // the first fitting row wins.
            if (found->source.ends_with("/" + table[row].stem + ".wav")) {
                rows.push_back(static_cast<int>(row));
                break;
            }
        }
    }
    soundMark_ = calls.size();
    return rows;
}

}  // namespace bex::test
