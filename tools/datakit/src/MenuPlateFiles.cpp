// Owner: widgets-c
#include <array>
#include <cstdint>

#include "FmlWriter.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

// The plate loads at model scale 0.106, the cursor at 1.06 and is drawn about twice its size;
// the sizes below are scene units, the files hold them divided back.
constexpr float kPlateScale = 0.106f;
constexpr float kCursorScale = 1.06f * 2.0f;
constexpr float kPlateWidth = 22.0f, kPlateHeight = 9.0f;
constexpr float kCursorWidth = 24.0f, kCursorHeight = 10.6f, kCursorBar = 0.6f;

using Corner = std::array<float, 2>;

// A flat quad in z = 0 facing the viewer (-z), its texture square spread over it, appended to
// the part as one strip of four.
void AddPlateQuad(FmlPart& part, Corner low, Corner high, float scale) {
    const auto first = static_cast<uint16_t>(part.vertices.size());
    const std::array<Corner, 4> corners = {
        {{low[0], high[1]}, {high[0], high[1]}, {low[0], low[1]}, {high[0], low[1]}}};
    const std::array<Corner, 4> uvs = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        FmlVertex v;
        v.position = {corners[i][0] / scale, corners[i][1] / scale, 0.0f};
        v.normal = {0, 0, -1};
        v.u = uvs[i][0];
        v.v = uvs[i][1];
        part.vertices.push_back(v);
    }
    for (uint16_t i = 0; i < 4; ++i)
        part.indices.push_back(static_cast<uint16_t>(first + i));
    part.strips.push_back(4);
}

FmlModel FlatModel(const FmlPart& part, std::array<float, 3> diffuse) {
    FmlModel model;
    FmlMaterial material;
    material.diffuse = diffuse;
    material.ambient = {diffuse[0] * 0.5f, diffuse[1] * 0.5f, diffuse[2] * 0.5f};
    model.materials = {material};
    model.frames.push_back({"root", {0, 0, 0}, {{0, {part}}}});
    return model;
}

// The plate: one panel that shows whatever picture is bound when it is drawn.
FmlModel PlateModel() {
    FmlPart part{{}};
    AddPlateQuad(part, {-kPlateWidth / 2, -kPlateHeight / 2}, {kPlateWidth / 2, kPlateHeight / 2},
                 kPlateScale);
    return FlatModel(part, {1.0f, 1.0f, 1.0f});
}

// The cursor: a frame of four bars around the plate.
FmlModel CursorModel() {
    constexpr float x = kCursorWidth / 2, y = kCursorHeight / 2, t = kCursorBar;
    FmlPart part{{}};
    AddPlateQuad(part, {-x, y - t}, {x, y}, kCursorScale);
    AddPlateQuad(part, {-x, -y}, {x, -y + t}, kCursorScale);
    AddPlateQuad(part, {-x, -y}, {-x + t, y}, kCursorScale);
    AddPlateQuad(part, {x - t, -y}, {x, y}, kCursorScale);
    return FlatModel(part, {1.0f, 0.8f, 0.1f});
}

// Left half: a white arrow pointing down on a clear ground (the up arrows are drawn flipped);
// right half: a grey block the carousel never shows.
Picture PlateCursorPicture() {
    constexpr uint32_t kSide = 32;
    Picture picture{kSide * 2, kSide, std::vector<uint32_t>(kSide * 2 * kSide, 0x00000000u)};
    for (uint32_t y = 0; y < kSide; ++y) {
        const uint32_t half = (kSide - 1 - y) / 2;
        for (uint32_t x = 0; x < kSide; ++x) {
            const bool inArrow =
                y >= 4 && y < kSide - 2 && x + half + 1 > kSide / 2 && x < kSide / 2 + half + 1;
            if (inArrow) picture.texels[y * kSide * 2 + x] = 0xFFFFFFFFu;
            picture.texels[y * kSide * 2 + kSide + x] = 0xFF808080u;
        }
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> MenuPlateFiles() {
    return {{"QuibFiles\\Fml\\Menu\\p_menu.fml", FmlBytes(PlateModel())},
            {"QuibFiles\\Fml\\Menu\\cursor2.fml", FmlBytes(CursorModel())},
            {"TexFiles\\Menu\\cursor_plate.bmp", BmpBytes(PlateCursorPicture(), 32)}};
}

}  // namespace datakit
