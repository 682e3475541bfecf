// The museum's music list: whatever the file holds, the reader stops at 47 names and no name is
// longer than the 126 bytes a line may give.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FrontEndFiles.h"
#include "FuzzSeeds.h"
#include "frontend/museum/MuseumScreen.h"

namespace {

namespace P = datakit::FrontEndPath;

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
    static ArchiveFileFuzzWorld fuzz(P::kMuseumMusic);
    fuzz.Install(data, size);
    std::array<std::string, bex::MuseumScreen::kEntries> names;
    // Whether it reports all 47 depends on how the file's line ends read; only the bound holds.
    static_cast<void>(bex::LoadMuseumSoundList(names));
    for (const std::string& name : names) {
        if (name.size() > 126) std::abort();
    }
    return 0;
}
