// The scene header reader over a header file in memory.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "SceneFileWriters.h"
#include "arena/scenes/SceneFiles.h"

// Four header files, also cut short and with overstated name lengths, start the fuzzer. Each input
// is parsed into a fresh header, which must be cleared and explained by a message if the file is
// refused. If it is accepted, the four names must fit their stated lengths and the input must be
// long enough to have held them.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::SceneHeaderFile entrance;
    entrance.names = {"c000", "c000", "NULL", "c000"};
    datakit::SetLightField(entrance.light, 60, 4);
    entrance.flags = 0x0091;
    datakit::SceneHeaderFile longest;
    // 15 is the greatest length four bits can state, and it leaves one byte of the array for the
    // closing zero.
    longest.names = {std::string(15, 'a'), std::string(15, 'b'), std::string(15, 'c'),
                     std::string(15, 'd')};
    datakit::SceneHeaderFile empty;
    datakit::SceneHeaderFile bad = entrance;
    bad.badMagic = true;
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto* file : {&entrance, &longest, &empty, &bad}) {
        const std::vector<uint8_t> bytes = datakit::SceneHeaderBytes(*file);
        seeds.push_back(bytes);
        seeds.emplace_back(bytes.begin(), bytes.end() - 1);
        seeds.emplace_back(bytes.begin(), bytes.begin() + 13);
        std::vector<uint8_t> lengths = bytes;
        // All bits set means four names of 15, so the file would have to be 100 + 60 = 160 bytes
        // long.
        lengths[12] = lengths[13] = 0xFF;
        seeds.push_back(lengths);
    }
    seeds.push_back({});
    seeds.push_back({'W', 'S', 'C', 'N'});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    bex::SceneHeader header;
    // Filled in advance so that a refusal which forgot to clear the flags would show.
    header.flags = 0xFFFF;
    std::string error;
    if (!bex::ParseSceneHeader(bytes, header, error)) {
        if (error.empty() || header.flags != 0 || header.names[0][0] != 0) std::abort();
        return 0;
    }
    size_t total = 100;
    for (int i = 0; i < 4; ++i) {
        // The lengths are packed four bits each, the first name lowest: four names of 4 characters
        // give 0x4444 and a total of 116.
        const size_t length = (header.nameLengths >> (4 * i)) & 0xF;
        total += length;
        const std::string name = bex::NameText(header.names[static_cast<size_t>(i)]);
        // A name may come out shorter than its stated length, so only a longer one is an error.
        if (name.size() > length || header.names[static_cast<size_t>(i)][15] != 0) std::abort();
    }
    if (size < total) std::abort();
    return 0;
}
