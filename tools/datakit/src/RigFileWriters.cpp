#include "RigFileWriters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "FmlWriter.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

using V3 = std::array<float, 3>;
using Rgba = std::array<uint8_t, 4>;

constexpr Rgba kRigFileWritersWhite = {255, 255, 255, 255};
constexpr Rgba kSteel = {110, 110, 120, 255};
constexpr Rgba kDarkSteel = {60, 60, 66, 255};

FmlPart RigBox(V3 low, V3 high, Rgba colour) {
    FmlPart part = FmlBoxPart(low, high, {});
    for (FmlVertex& v : part.vertices) {
        v.normal = {0, 0, 0};
        v.colour = colour;
    }
    return part;
}

// A flat strip from a narrow top edge to a wide bottom edge, bright at the top and fading out.
FmlPart Wedge(V3 top, float topHalf, V3 bottom, float bottomHalf) {
    FmlPart part{{}};
    const Rgba bright = {120, 115, 95, 255};
    const Rgba faded = {10, 10, 8, 255};
    auto corner = [&](const V3& at, float dz, Rgba colour, float u, float v) {
        FmlVertex vertex;
        vertex.position = {at[0], at[1], at[2] + dz};
        vertex.colour = colour;
        vertex.u = u;
        vertex.v = v;
        part.vertices.push_back(vertex);
    };
    corner(top, -topHalf, bright, 0, 0);
    corner(top, topHalf, bright, 1, 0);
    corner(bottom, -bottomHalf, faded, 0, 1);
    corner(bottom, bottomHalf, faded, 1, 1);
    part.indices = {0, 1, 2, 3};
    part.strips = {4};
    return part;
}

// One white-textured material and one root frame holding the parts.
std::vector<uint8_t> ModelBytes(std::vector<FmlPart> parts) {
    FmlModel model;
    FmlMaterial material;
    material.flags = 0;
    material.textures = {0};
    model.materials = {material};
    model.textureNames = {"lamp.bmp"};
    model.frames.push_back({"root", {0, 0, 0}, {FmlMesh{0, std::move(parts)}}});
    return FmlBytes(model);
}

ArchiveFile Model(const std::string& path, std::vector<FmlPart> parts) {
    return {"QuibFiles\\Fml\\Ruvex\\" + path, ModelBytes(std::move(parts))};
}

// A small lamp box centred on the point.
FmlPart Lamp(V3 at, float half = 1.2f) {
    return RigBox({at[0] - half, at[1], at[2] - half},
                  {at[0] + half, at[1] + 2 * half, at[2] + half}, kRigFileWritersWhite);
}

std::vector<ArchiveFile> LampModels() {
    std::vector<ArchiveFile> files = {
        Model("LIGHTMODEL\\STG_L2_L.fml", {Lamp({-30, 20, 262})}),
        Model("LIGHTMODEL\\STG_L1_L.fml", {Lamp({-20, 20, 262})}),
        Model("LIGHTMODEL\\STG_R2_L.fml", {Lamp({30, 20, 262})}),
        Model("LIGHTMODEL\\STG_R1_L.fml", {Lamp({20, 20, 262})}),
        Model("LIGHTMODEL\\MEGAS_L_L1.fml", {Lamp({-30, 50, 338}, 2.0f)}),
        Model("LIGHTMODEL\\MEGAS_A_L1.fml", {Lamp({0, 55, 338}, 2.0f)}),
        Model("LIGHTMODEL\\MEGAS_R_L1.fml", {Lamp({30, 50, 338}, 2.0f)}),
    };
    // The mat lamps stand around the ring as the keys of a number pad: 1 front left to 9 back
    // right, no 5.
    for (const char* key : {"2", "4", "6", "8", "1", "3", "7", "9"}) {
        const int n = key[0] - '1';
        const float x = static_cast<float>(n % 3 - 1) * 40.0f;
        const float z = static_cast<float>(n / 3 - 1) * 40.0f;
        files.push_back(Model(std::string("LIGHTMODEL\\MAT_L") + key + ".fml", {Lamp({x, 0, z})}));
    }
    return files;
}

// The rig hangs at height 40; its arm models are drawn raised by 40 along arm directions, the
// hub at the world origin, the lamp heads and lenses on the unraised arm directions.
std::vector<ArchiveFile> RigModels() {
    return {
        Model("TAKO\\TAKO_L6.fml", {RigBox({4, -0.3f, -0.3f}, {34, 0.3f, 0.3f}, kSteel)}),
        Model("TAKO\\TAKO_L12.fml", {RigBox({32.5f, -0.4f, -3}, {33.5f, 0.4f, 3}, kSteel)}),
        Model("TAKO\\TAKO_LONG.fml", {RigBox({20, -4, -0.25f}, {20.5f, 0, 0.25f}, kDarkSteel)}),
        Model("TAKO\\TAKO_SHORT.fml", {RigBox({12, -2, -0.25f}, {12.5f, 0, 0.25f}, kDarkSteel)}),
        Model("TAKO\\TAKO_SP.fml", {RigBox({-4, 39, -4}, {4, 42, 4}, kSteel)}),
        Model("TAKO\\TAKO_RTAKO.fml", {RigBox({33, 37.5f, -1}, {35, 39.5f, 1}, kDarkSteel)}),
        Model("TAKO\\TAKO_RCL.fml",
              {RigBox({33.2f, 37, -0.8f}, {34.8f, 37.5f, 0.8f}, kRigFileWritersWhite)}),
        Model("LIGHTMODEL\\TAKO_L6L.fml", {Wedge({34, -3, 0}, 0.6f, {10, -40, 0}, 5.0f)}),
    };
}

uint32_t Grey(float level, float alpha) {
    const auto g = static_cast<uint32_t>(std::clamp(level, 0.0f, 1.0f) * 255.0f);
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return a << 24 | g << 16 | g << 8 | g;
}

// Bright bands across the strip; the loops repeat it eleven times down the ramp.
Picture LoopPicture() {
    Picture picture{16, 16, std::vector<uint32_t>(256)};
    for (uint32_t y = 0; y < 16; ++y) {
        const float band = y < 10 ? 1.0f : 0.15f;
        for (uint32_t x = 0; x < 16; ++x)
            picture.texels[y * 16 + x] = Grey(band, 1.0f);
    }
    return picture;
}

// A soft round glow in a square of side, fading out at its edge.
void RigGlow(Picture& picture, uint32_t left, uint32_t top, uint32_t side) {
    const float r = static_cast<float>(side) / 2.0f;
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - r) / r;
            const float dy = (static_cast<float>(y) + 0.5f - r) / r;
            const float k = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            picture.texels[(top + y) * picture.width + left + x] = Grey(k, k);
        }
    }
}

// Sixteen glows of growing size, one per cell of the 4 x 4 frame atlas.
Picture SpriteAtlas() {
    Picture picture{64, 64, std::vector<uint32_t>(64 * 64)};
    for (uint32_t cell = 0; cell < 16; ++cell) {
        const uint32_t side = 8 + cell / 2;
        const uint32_t inset = (16 - side) / 2;
        RigGlow(picture, cell % 4 * 16 + inset, cell / 4 * 16 + inset, side);
    }
    return picture;
}

Picture SpotPicture() {
    Picture picture{32, 32, std::vector<uint32_t>(32 * 32)};
    RigGlow(picture, 0, 0, 32);
    return picture;
}

}  // namespace

std::vector<ArchiveFile> SampleRigFiles() {
    std::vector<ArchiveFile> files = LampModels();
    for (ArchiveFile& file : RigModels())
        files.push_back(std::move(file));
    const Picture white{4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu)};
    files.push_back({"TexFiles\\Ruvex\\HALL\\LAMP.bmp", BmpBytes(white, 32)});
    files.push_back({"TexFiles\\Ruvex\\HALL\\STG_SLOOP_L.bmp", BmpBytes(LoopPicture(), 32)});
    files.push_back({"TexFiles\\Ruvex\\HALL\\KOF_LIGHT.bmp", BmpBytes(SpriteAtlas(), 32)});
    files.push_back({"TexFiles\\Win\\Hall\\Spot.bmp", BmpBytes(SpotPicture(), 32)});
    return files;
}

}  // namespace datakit
