// charhead.dat in the front end's archive, read into the menu's roster header table: whatever
// the file holds, only whole records are taken, at most the table's 100, every stem ends with its
// extension inside its field (or is empty), every text ends inside its field, and the records
// past the file's stay untouched.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "CharacterHeaderWriter.h"
#include "FrontEndFiles.h"
#include "FuzzSeeds.h"
#include "frontend/lists/CharacterHeaders.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

// The world is built on this path and the loader is called with it, so the loader reads the input.
constexpr char kPath[] = "FemtalFiles\\charheader\\charhead.dat";

// strnlen returns N when it finds no NUL in the field, so only a smaller result means the text is
// terminated.
template <size_t N>
bool Ends(const std::array<char, N>& text) {
    return strnlen(text.data(), N) < N;
}

// Expects a four-character extension. An empty stem passes, while one of 1 to 3 characters fails
// before the pointer could fall in front of the array. For "ab.fml" the length is 6 and the
// comparison starts at index 2.
bool StemEndsWith(const std::array<char, bex::CharacterHeader::kStemBytes>& stem,
                  const char* extension) {
    const size_t length = strnlen(stem.data(), stem.size());
    // Without a NUL inside the field, the strcmp below would run past it.
    if (length == stem.size()) return false;
    return length == 0 || (length >= 4 && std::strcmp(stem.data() + length - 4, extension) == 0);
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<datakit::CharacterHeaderDescription> sample =
        datakit::DefaultFrontEndSet().headers;
    const std::vector<uint8_t> good = datakit::CharacterHeaderFileBytes(sample);
    datakit::CharacterHeaderDescription full = sample[0];
    full.displayName = std::string(60, 'N');
    full.secondName = std::string(62, 'S');
    full.skeleton = std::string(50, 'k');
    full.models = {std::string(46, 'm'), std::string(45, 'm'), "", std::string(49, 'm'), "x"};
    full.collision = std::string(50, 'c');
    full.motionHeaders = std::string(47, 'h');
    full.script = std::string(50, 'p');
    full.voiceType = std::string(10, 'v');
    const std::vector<uint8_t> filled = datakit::CharacterHeaderFileBytes({full, sample[1]});
    // Three records more than the table takes, so the loader has to stop at its limit.
    std::vector<datakit::CharacterHeaderDescription> many(103, sample[2]);
    std::vector<std::vector<uint8_t>> seeds = {
        good, filled, datakit::CharacterHeaderFileBytes(many), {}};
    // Cuts that leave a lone byte, fall one byte either side of 862, or take the last byte off the
    // file.
    for (const size_t cut : {size_t{1}, size_t{861}, size_t{863}, good.size() - 1})
        seeds.push_back({good.begin(), good.begin() + static_cast<long>(cut)});
    seeds.push_back(std::vector<uint8_t>(862 * 2, 0xFF));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFileFuzzWorld fuzz(kPath);
    fuzz.Install(data, size);
    bex::GameMenu& menu = fuzz.world.game->menu;
    // The game lives for the whole run, so records left by a longer earlier input would fail the
    // untouched check below.
    menu.characterHeaders.fill({});
    // Loading has to succeed for every input, even an empty or cut file; those give fewer records,
    // not an error.
    if (!bex::LoadCharacterHeaders(kPath)) std::abort();
    // The division drops a partial last record: a file of two and a half records gives 2. Records
    // from this index on must still be zero.
    const size_t whole = std::min<size_t>(size / bex::CharacterHeader::kBytes, 100);
    const bex::CharacterHeader zero{};
    for (size_t id = 0; id < menu.characterHeaders.size(); ++id) {
        const bex::CharacterHeader& h = menu.characterHeaders[id];
        if (id >= whole) {
            if (std::memcmp(&h, &zero, sizeof zero) != 0) std::abort();
            continue;
        }
        if (!StemEndsWith(h.skeleton, ".fcl") || !StemEndsWith(h.collision, ".fco") ||
            !StemEndsWith(h.motionHeaders, ".fmh") || !StemEndsWith(h.script, ".fpu"))
            std::abort();
        for (const auto& model : h.models) {
            if (!StemEndsWith(model, ".fml")) std::abort();
        }
        if (!Ends(h.displayName) || !Ends(h.secondName) || !Ends(h.voiceType)) std::abort();
        (void)bex::PresetScale(static_cast<uint8_t>(id));
        // The start values are filled by id from the record just loaded, and the voice must come
        // out from 0 to 9 whatever that record holds.
        bex::AbilityBlock block;
        bex::FillStartValues(static_cast<uint8_t>(id), block);
        if (block.voice > 9) std::abort();
    }
    return 0;
}
