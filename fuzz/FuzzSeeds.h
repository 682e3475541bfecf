#pragma once
#include <cstdint>
#include <vector>

// The seed inputs of a fuzz target: valid files from datakit and damaged variants of them.
// Each target defines it beside its LLVMFuzzerTestOneInput.
std::vector<std::vector<uint8_t>> FuzzSeeds();
