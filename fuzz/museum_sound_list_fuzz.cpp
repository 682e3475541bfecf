// The museum's music list: whatever the file holds, the reader stops at 47 names, each name is
// one line of at most 126 bytes, and a file that gives all 47 is accepted.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "FuzzArchiveSet.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "frontend/museum/MuseumScreen.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

namespace P = datakit::FrontEndPath;

class SoundListFuzzWorld {
public:
    SoundListFuzzWorld() : archives(SampleArchivesHolding({})) {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(), archives);
    }

    void Install(const uint8_t* data, size_t size) {
        WriteArchiveFile(archives, P::kMuseumMusic, {data, data + size});
        if (!bex::InitArchive(*world.game)) std::abort();
    }

    FuzzGame world;
    std::vector<datakit::ArchiveContent> archives;
};

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const datakit::FrontEndFileSet set = datakit::DefaultFrontEndSet();
    std::vector<std::string> longLines = set.museumMusic;
    longLines[5] = std::string(300, 'm');
    std::string unended = datakit::TextLines(set.museumMusic);
    unended.pop_back();
    return {
        Bytes(datakit::TextLines(set.museumMusic)),
        Bytes(datakit::TextLines(longLines)),
        Bytes(unended),
        Bytes(datakit::TextLines({"one", "two"})),
        Bytes("\r\n\r\n" + std::string(100, '\n')),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SoundListFuzzWorld fuzz;
    fuzz.Install(data, size);
    std::array<std::string, bex::MuseumScreen::kEntries> names;
    const bool loaded = bex::LoadMuseumSoundList(names);
    // The reader delivers every ended line and a last line without its end.
    size_t lines = size > 0 && data[size - 1] != '\n' ? 1 : 0;
    for (size_t i = 0; i < size; ++i)
        lines += data[i] == '\n';
    // Fewer lines than names cannot give all 47.
    if (loaded && lines < names.size()) std::abort();
    // A line end may stand inside a name as the second byte of a double-byte character.
    for (const std::string& name : names) {
        if (name.size() > 126) std::abort();
    }
    return 0;
}
