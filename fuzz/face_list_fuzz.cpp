// The face list reader over a list file in an archive: a list it takes never holds more than
// the file's bytes can, and a list it refuses leaves no entries.
#include <cstdlib>
#include <vector>

#include "FuzzSeeds.h"
#include "SceneFileWriters.h"
#include "arena/scenes/PerformerFiles.h"

namespace {

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<datakit::FaceEntry> entries = {{{{1, 20, 30}, {9, 60, 5}}, {{2, 20, 30}}},
                                                     {{}, {{7, 0, 65535}}}};
    const std::vector<uint8_t> good = datakit::FaceListBytes(entries);
    std::vector<uint8_t> hugeEntries = good;
    PutU32(hugeEntries, 0, 0x7FFFFFFF);
    std::vector<uint8_t> hugeKeys = good;
    PutU32(hugeKeys, 8, 0x7FFFFFFF);
    std::vector<uint8_t> negativeKeys = good;
    PutU32(negativeKeys, 8, 0x80000000);
    std::vector<uint8_t> negativeTracks = good;
    PutU32(negativeTracks, 4, 0xFFFFFFFF);
    return {
        good,
        datakit::FaceListBytes({{{}, {}, {}}}),
        {good.begin(), good.end() - 1},
        {good.begin(), good.begin() + 6},
        hugeEntries,
        hugeKeys,
        negativeKeys,
        negativeTracks,
        datakit::FaceListBytes({}),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    bex::FaceList list;
    const bool read = list.Parse(bytes, "c000.fif");
    if (!read) {
        if (!list.entries.empty()) std::abort();
        return 0;
    }
    if (list.entries.size() > size / 4) std::abort();
    size_t keys = 0;
    for (const bex::FaceTracks& entry : list.entries) {
        for (const std::vector<bex::FaceKey>& track : entry) {
            keys += track.size();
            for (const bex::FaceKey& key : track) {
                if (bex::FaceKeyAt(track, key.start) >= 8) std::abort();
            }
        }
    }
    if (keys * 6 > size) std::abort();
    return 0;
}
