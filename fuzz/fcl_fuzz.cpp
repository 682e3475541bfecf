// The skeleton reader over a skeleton file in memory.
#include <cstdlib>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "FuzzSeeds.h"
#include "ModelFuzzGame.h"
#include "SampleBody.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"

// Runs arbitrary bytes through bex::ParseFCL and aborts if it returns null without an error text.
// The seeds give a whole skeleton, a halved one, a deep chain, a damaged one and small edge cases.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint8_t> sample = datakit::FclBytes(datakit::SampleSkeleton());
    datakit::FclBone deep{"d"};
    // Each pass makes the chain so far the only child of a new bone, so 70 passes leave 71 bones
    // nested one inside the other.
    for (int i = 0; i < 70; ++i)
        deep = {"d", {0, 1, 0}, {deep}};
    std::vector<uint8_t> many = datakit::FclBytes({{"root", {0, 1, 0}, {{"child"}}}});
    many[12 + 64] = many[12 + 65] = 0xFF;
    return {sample,
            {sample.begin(), sample.begin() + static_cast<long>(sample.size() / 2)},
            datakit::FclBytes({deep}),
            many,
            datakit::FclBytes({}),
            datakit::FclBytes({{"root", {0, 1, 0}, {{""}}}}),
            {0, 0, 0}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ModelFuzzGame fuzz;
    std::vector<uint8_t> bytes;
    const bex::FileBuffer buffer = ModelFuzzGame::Buffer(bytes, data, size);
    std::string error;
    bex::Skeleton* skeleton = bex::ParseFCL(buffer, error);
    if (!skeleton && error.empty()) std::abort();
    // Refused input comes here too, with a null skeleton.
    fuzz.game->models.FreeFCL(skeleton);
    return 0;
}
