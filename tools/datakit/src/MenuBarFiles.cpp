#include <array>
#include <cmath>
#include <string>

#include "FmlWriter.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

// A bar model: a thin flat-colour panel centred on the origin, its front face at z 0.
struct BarModel {
    const char* name;
    float width, height;
    std::array<float, 3> colour;
};

// The under bars, the explanation bar and the title bar's two pieces, sized so that the
// bars' scales of the game fill the view's width.
constexpr BarModel kBarModels[] = {
    {"underbar_css", 22.0f, 1.6f, {0.20f, 0.30f, 0.55f}},
    {"under bar1", 64.0f, 5.0f, {0.15f, 0.25f, 0.50f}},
    {"under bar2", 22.0f, 1.6f, {0.25f, 0.35f, 0.60f}},
    {"c_window36_6", 36.0f, 6.0f, {0.30f, 0.30f, 0.45f}},
    {"c_window40_2", 40.0f, 2.0f, {0.20f, 0.40f, 0.50f}},
    {"up&low_win2", 14.0f, 2.0f, {0.20f, 0.35f, 0.70f}},
    {"explanation_bar", 22.0f, 1.6f, {0.35f, 0.30f, 0.55f}},
    {"c_window8_2", 8.0f, 2.0f, {0.85f, 0.55f, 0.15f}},
};

FmlModel BarPanel(const BarModel& bar) {
    constexpr float kDepth = 0.2f;
    FmlModel model;
    FmlMaterial material;
    material.diffuse = bar.colour;
    material.ambient = {bar.colour[0] * 0.5f, bar.colour[1] * 0.5f, bar.colour[2] * 0.5f};
    model.materials = {material};
    const float w = bar.width / 2.0f, h = bar.height / 2.0f;
    model.frames.push_back(
        {"bar", {0, 0, 0}, {FmlMesh{0, {FmlBoxPart({-w, -h, 0}, {w, h, kDepth}, {})}}}});
    return model;
}

// The help texture's image rectangles (texture coordinates), in the order A to N, each
// painted its own colour.
struct HelpCell {
    float left, right, top, bottom;
    uint32_t colour;
};

constexpr HelpCell kHelpCells[] = {
    {0.0f, 0.25f, 0.0f, 0.0625f, 0xFFE03030u},    {0.25f, 0.5f, 0.0f, 0.0625f, 0xFF30C040u},
    {0.75f, 1.0f, 0.0f, 0.0625f, 0xFF3060E0u},    {0.0f, 0.5f, 0.25f, 0.3125f, 0xFFE0C020u},
    {0.0f, 0.375f, 0.3175f, 0.375f, 0xFFF0F0F0u}, {0.375f, 1.0f, 0.316f, 0.375f, 0xFFC060E0u},
    {0.0f, 0.375f, 0.375f, 0.4375f, 0xFF40D0D0u}, {0.0f, 0.375f, 0.1875f, 0.25f, 0xFFF08030u},
    {0.375f, 1.0f, 0.1875f, 0.25f, 0xFF80F080u},  {0.25f, 1.0f, 0.0625f, 0.125f, 0xFFF0A0C0u},
    {0.0f, 0.875f, 0.125f, 0.1875f, 0xFFA0A0F0u}, {0.0f, 1.0f, 0.4375f, 0.5f, 0xFFD0D070u},
    {0.0f, 0.875f, 0.625f, 0.6875f, 0xFF70B0F0u}, {0.0f, 0.875f, 0.6875f, 0.7625f, 0xFFB07050u},
};

Picture HelpPicture() {
    constexpr uint32_t kSide = 256;
    Picture picture{kSide, kSide, std::vector<uint32_t>(size_t{kSide} * kSide, 0u)};
    const auto texel = [](float t) { return static_cast<uint32_t>(t * kSide); };
    for (const HelpCell& cell : kHelpCells) {
        // Rows from the first whole one inside, so that E and F keep off D's last row.
        const auto top = static_cast<uint32_t>(std::ceil(cell.top * kSide));
        for (uint32_t y = top; y < texel(cell.bottom); ++y)
            for (uint32_t x = texel(cell.left); x < texel(cell.right); ++x)
                picture.texels[size_t{y} * kSide + x] = cell.colour;
    }
    return picture;
}

// A bar of light blue fading to a darker blue towards its bottom.
Picture ColourBarPicture() {
    constexpr uint32_t kWidth = 64, kHeight = 16;
    Picture picture{kWidth, kHeight, std::vector<uint32_t>(size_t{kWidth} * kHeight)};
    for (uint32_t y = 0; y < kHeight; ++y) {
        const uint32_t shade = 0xC0 - y * 6;
        const uint32_t colour = 0xFF000000u | (shade / 3) << 16 | (shade * 2 / 3) << 8 | shade;
        for (uint32_t x = 0; x < kWidth; ++x)
            picture.texels[size_t{y} * kWidth + x] = colour;
    }
    return picture;
}

}  // namespace

// "Menu\p_menu" and "Menu\cursor2" are the plate group's.
std::vector<ArchiveFile> MenuBarFiles() {
    std::vector<ArchiveFile> files;
    for (const BarModel& bar : kBarModels)
        files.push_back(
            {std::string("QuibFiles\\Fml\\Menu\\") + bar.name + ".fml", FmlBytes(BarPanel(bar))});
    files.push_back({"TexFiles\\Menu\\helptex.bmp", BmpBytes(HelpPicture(), 32)});
    files.push_back({"TexFiles\\Menu\\colorbar_p4.bmp", BmpBytes(ColourBarPicture(), 32)});
    return files;
}

}  // namespace datakit
