// The model reader over a model file in memory. Input: one byte of load flags (skinned,
// pre-lit, no textures), then the file's contents.
#include <cstdlib>
#include <string>
#include <vector>

#include "FmlWriter.h"
#include "FuzzSeeds.h"
#include "ModelFuzzGame.h"
#include "SampleBody.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"

namespace {
// Splits the input into load flags and a model image, runs bex::ParseFML on the image and aborts
// if a null model comes without an error text. The seeds pair a skinned body, a small rigid model
// and a deep frame chain with different flags.
std::vector<uint8_t> Seed(uint8_t flags, std::vector<uint8_t> file) {
    file.insert(file.begin(), flags);
    return file;
}
}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<uint8_t> body = datakit::FmlBytes(datakit::SampleBodyModel());
    datakit::FmlModel rigid;
    rigid.nameLists = {{"a"}};
    rigid.materials = {{}};
    rigid.textureNames = {"t"};
    rigid.frames = {
        {"f", {1, 2, 3}, {{0, {datakit::FmlBoxPart({0, 0, 0}, {1, 1, 1}, {})}}}, {{"c"}}}};
    datakit::FmlFrame deep{"d"};
    // Ends with 71 frames, each the only child of the one around it.
    for (int i = 0; i < 70; ++i)
        deep = {"d", {0, 0, 0}, {}, {deep}};
    datakit::FmlModel deepModel;
    deepModel.frames = {deep};
    return {Seed(1, body),
            Seed(5, body),
            Seed(1, {body.begin(), body.begin() + static_cast<long>(body.size() / 2)}),
            Seed(2, datakit::FmlBytes(rigid)),
            Seed(0, datakit::FmlBytes(rigid)),
            Seed(0, datakit::FmlBytes(deepModel)),
            Seed(1, {})};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there are no flags to read, and size - 1 below would wrap.
    if (size == 0) return 0;
    static ModelFuzzGame fuzz;
    std::vector<uint8_t> bytes;
    const bex::FileBuffer buffer = ModelFuzzGame::Buffer(bytes, data + 1, size - 1);
    std::string error;
    // Only the low three bits count as flags, so 0xFF loads as 7 and every first byte is usable.
    bex::ModelData* model = bex::ParseFML(buffer, "Sample\\", data[0] & 7u, error);
    if (!model && error.empty()) std::abort();
    // Reached for refused files as well, with a null model.
    fuzz.game->models.FreeFML(model);
    return 0;
}
