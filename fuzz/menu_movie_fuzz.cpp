// "FemtalFiles\movielist\MenuMovie.txt" read into the menu movie table: whatever the file holds,
// every name ends inside its 64 bytes, holds neither "," nor a line end, and a second load of
// the same bytes gives the same table.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FrontEndFiles.h"
#include "FuzzSeeds.h"
#include "frontend/input/MenuMovieList.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

constexpr char kPath[] = "FemtalFiles\\movielist\\MenuMovie.txt";

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

bool SameTable(const bex::MenuMovieList& a, const bex::MenuMovieList& b) {
    return a.names == b.names && a.byteValues == b.byteValues &&
           a.textureWidths == b.textureWidths && a.textureHeights == b.textureHeights;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<datakit::MenuMovieRow> rows = datakit::DefaultFrontEndSet().menuMovies;
    const std::string good = datakit::MenuMovieText(rows);
    std::vector<datakit::MenuMovieRow> many(101, {"menu\\menu_back.bik", 255, 512, 256});
    const std::string digits(31, '9');
    return {
        Bytes(good),
        Bytes(datakit::MenuMovieText(many)),
        Bytes(good.substr(0, good.size() / 2)),  // cut inside a row, no line end
        Bytes("a.bik,1,2," + digits + "\r\nb.bik,1,2,3\r\n"),
        Bytes(std::string(200, 'n') + ",1,2,3\r\nb.bik,1,2,3\r\n"),
        Bytes(std::string(62, 'n') + "\x83\x5C,1\r\n"),  // a double-byte pair at the limit
        Bytes("\r\n\r\n,,,,,,\r\n-7,-2147483649,+4294967296\r\n"),
        Bytes("only a name\rname,1\n\n"),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFileFuzzWorld fuzz(kPath);
    fuzz.Install(data, size);
    bex::MenuMovieList first;
    const bool loaded = first.Load(kPath);
    for (const auto& name : first.names) {
        const size_t length = strnlen(name.data(), name.size());
        if (length == name.size()) std::abort();
        if (std::memchr(name.data(), ',', length) || std::memchr(name.data(), '\n', length))
            std::abort();
    }
    bex::MenuMovieList second;
    if (second.Load(kPath) != loaded || !SameTable(first, second)) std::abort();
    return 0;
}
