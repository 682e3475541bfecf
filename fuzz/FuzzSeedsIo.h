#pragma once
// Writes a fuzz target's seeds as files into a folder (the starting corpus of a libFuzzer run),
// or runs the target over its seeds or over named files.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzzseeds {

inline int WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::vector<std::vector<uint8_t>> seeds = FuzzSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("seed" + std::to_string(i)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seeds[i].data()),
                  static_cast<std::streamsize>(seeds[i].size()));
        if (!out) {
            std::fprintf(stderr, "cannot write the seeds into %s\n", folder.c_str());
            return 1;
        }
    }
    std::printf("%zu seeds written\n", seeds.size());
    return 0;
}

// Runs the files named, or the seeds when none is.
inline int RunInputs(const std::vector<std::string>& files) {
    std::vector<std::vector<uint8_t>> inputs;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (files.empty()) inputs = FuzzSeeds();
    for (const auto& input : inputs)
        LLVMFuzzerTestOneInput(input.data(), input.size());
    std::printf("%zu inputs run\n", inputs.size());
    return 0;
}

}  // namespace fuzzseeds
