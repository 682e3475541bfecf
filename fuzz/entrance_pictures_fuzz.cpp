// The entrance pages' picture lists: the first byte chooses the slot, the next eight the page
// state, the rest is the list the slot reads on that page. Whatever the list holds, no name
// of 64 or more characters is kept, no more lines than the slot's limit are read, and the
// slot either keeps its picture or holds the one the rule picked.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "EntrancePreviewFiles.h"
#include "FuzzSeeds.h"
#include "editor/entrance/EntrancePictureList.h"
#include "editor/entrance/EntrancePictureRules.h"
#include "engine/textures/TextureEntry.h"

namespace {

constexpr size_t kStateBytes = 8;
constexpr size_t kHeaderBytes = 1 + kStateBytes;

bex::EntrancePictureState State(const uint8_t* bytes) {
    bex::EntrancePictureState s;
    s.page = bytes[0] % 20;
    s.row = bytes[1] % 8;
    s.listPage = bytes[2];
    s.colourColumn = bytes[3] % 9;
    s.itemLocked = bytes[4] & 1;
    s.pageSwitch = bytes[5];
    s.flashAmount = bytes[6];
    s.hallBrightness = bytes[7];
    return s;
}

std::vector<uint8_t> Seed(int slot, std::array<uint8_t, kStateBytes> state,
                          const std::string& text) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(slot)};
    bytes.insert(bytes.end(), state.begin(), state.end());
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const auto names = datakit::SampleEntrancePictureNames();
    std::vector<std::vector<uint8_t>> seeds;
    // Page 9 (slope lights), row 1, column 4, switch on; then the fireworks, movie and move pages.
    seeds.push_back(Seed(0, {9, 1, 0, 4, 0, 1, 0, 0}, datakit::EntrancePictureListText(names[0])));
    seeds.push_back(Seed(1, {9, 1, 0, 4, 0, 1, 0, 0}, datakit::EntrancePictureListText(names[1])));
    seeds.push_back(Seed(2, {9, 1, 0, 4, 0, 1, 0, 0}, datakit::EntrancePictureListText(names[2])));
    seeds.push_back(Seed(2, {4, 5, 1, 0, 0, 0, 0, 0}, datakit::EntrancePictureListText(names[3])));
    seeds.push_back(Seed(2, {6, 2, 0, 0, 1, 0, 0, 0}, datakit::EntrancePictureListText(names[4])));
    seeds.push_back(Seed(2, {8, 7, 3, 0, 0, 0, 0, 0}, datakit::EntrancePictureListText(names[5])));
    // A list too short for the rule, a name too long, more lines than read, no line end.
    seeds.push_back(Seed(2, {14, 0, 0, 0, 0, 0, 0, 3}, "a\r\nb\r\n"));
    seeds.push_back(Seed(0, {3, 0, 0, 0, 0, 0, 0, 0}, "a\n" + std::string(64, 'x') + "\n"));
    seeds.push_back(Seed(1, {2, 0, 0, 0, 0, 1, 0, 0}, std::string(120, '\n')));
    seeds.push_back(Seed(2, {6, 0, 0, 0, 0, 0, 0, 0}, std::string(2000, 'y')));
    seeds.push_back({});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFilesFuzzWorld fuzz;
    std::array<uint8_t, kHeaderBytes> header{};
    for (size_t i = 0; i < header.size() && i < size; ++i)
        header[i] = data[i];
    const size_t skip = size < kHeaderBytes ? size : kHeaderBytes;
    const auto slot = static_cast<bex::EntrancePictureSlot>(header[0] % 3);
    const bex::EntrancePictureState state = State(header.data() + 1);
    const char* path = bex::EntrancePictureListPath(slot, state.page);
    fuzz.Install(path, data + skip, size - skip);

    std::vector<std::string> names;
    if (bex::ReadEntrancePictureList(path, bex::EntrancePictureLineLimit(slot), names)) {
        if (names.size() > static_cast<size_t>(bex::EntrancePictureLineLimit(slot))) std::abort();
        for (const std::string& name : names) {
            if (name.size() > 63) std::abort();
        }
    } else if (!names.empty()) {
        std::abort();
    }
    // Without a device no texture loads: a reload either keeps the slot or empties it.
    static bex::TextureEntry kept;
    // A second holder keeps the entry alive when the reload releases the slot's reference.
    kept.refCount = 2;
    bex::TextureEntry* picture = &kept;
    if (bex::ReloadEntrancePicture(picture, slot, state)) std::abort();
    if (picture != &kept && picture != nullptr) std::abort();
    return 0;
}
