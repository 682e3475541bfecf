/*
 * Builds the pad model and its picture and pairs each with its game path. A root frame without
 * meshes holds three child frames, one for each look, and every look makes its two pads from the
 * same box size, so only their positions differ.
 */
#include "EffectModel.h"

#include <array>
#include <cstdint>
#include <vector>

#include "EffectFileWriters.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

using V3 = std::array<float, 3>;

// Each look puts both pads at mirrored centres; the pads keep their size so any two looks blend.
constexpr V3 kPadHalf = {0.9f, 1.1f, 1.1f};
// The last centre's height of 1.1 equals the pad's half height, so those pads rest exactly on y =
// 0.
constexpr V3 kLookCentres[3] = {{7.0f, 17.0f, 0.0f}, {9.5f, 19.5f, -1.5f}, {12.0f, 1.1f, -3.0f}};

FmlPart Pad(const V3& centre) {
    return FmlBoxPart({centre[0] - kPadHalf[0], centre[1] - kPadHalf[1], centre[2] - kPadHalf[2]},
                      {centre[0] + kPadHalf[0], centre[1] + kPadHalf[1], centre[2] + kPadHalf[2]},
                      {});
}

FmlFrame Look(int number) {
    const V3& c = kLookCentres[number];
    // Negating x gives the mirrored pad: look 0 has its pads at x = 7 and x = -7.
    FmlMesh mesh{0, {Pad(c), Pad({-c[0], c[1], c[2]})}};
    return {"pads" + std::to_string(number), {0, 0, 0}, {mesh}};
}

// Dark padding with a lighter stitched rim.
Picture PadPicture() {
    Picture p{16, 16, std::vector<uint32_t>(16 * 16, 0xFF283C8Cu)};
    for (uint32_t y = 0; y < 16; ++y) {
        for (uint32_t x = 0; x < 16; ++x) {
            // The rim is two texels wide on each side, leaving a 12 x 12 dark middle.
            if (x < 2 || x > 13 || y < 2 || y > 13) p.texels[y * 16 + x] = 0xFFC8C8D2u;
        }
    }
    return p;
}

}  // namespace

FmlModel EffectPadModel() {
    FmlModel model;
    FmlMaterial pad;
    pad.name = "pad";
    pad.ambient = {0.6f, 0.6f, 0.6f};
    pad.diffuse = {1, 1, 1};
    pad.textures = {0};
    model.materials = {pad};
    model.textureNames = {"elbo.bmp"};
    model.frames.push_back({"root", {0, 0, 0}, {}, {Look(0), Look(1), Look(2)}});
    return model;
}

std::vector<ArchiveFile> SampleEffectModelFiles() {
    return {{kEffectModelPath, FmlBytes(EffectPadModel())},
            {kEffectPicturePath, BmpBytes(PadPicture(), 32)}};
}

}  // namespace datakit
