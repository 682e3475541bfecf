#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "BlockLetters.h"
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

// The help texture's images, in the order A to N: A to D the keys of the keyboard's default
// set-up (S confirms, A goes back, C deletes, Return starts), E to N the words beside them.
struct HelpCell {
    float left, right, top, bottom;
    uint32_t ground;
    const char* words;
};

constexpr uint32_t kKeyCap = 0xFFD8D8E0u;
constexpr HelpCell kHelpCells[] = {
    {0.0f, 0.25f, 0.0f, 0.0625f, kKeyCap, "S"},     {0.25f, 0.5f, 0.0f, 0.0625f, kKeyCap, "A"},
    {0.75f, 1.0f, 0.0f, 0.0625f, kKeyCap, "C"},     {0.0f, 0.5f, 0.25f, 0.3125f, kKeyCap, "RETURN"},
    {0.0f, 0.375f, 0.3175f, 0.375f, 0, "BACK"},     {0.375f, 1.0f, 0.316f, 0.375f, 0, "CONFIRM"},
    {0.0f, 0.375f, 0.375f, 0.4375f, 0, "CANCEL"},   {0.0f, 0.375f, 0.1875f, 0.25f, 0, "SELECT"},
    {0.375f, 1.0f, 0.1875f, 0.25f, 0, "DECIDE"},    {0.25f, 1.0f, 0.0625f, 0.125f, 0, "SAVE"},
    {0.0f, 0.875f, 0.125f, 0.1875f, 0, "NEXT"},     {0.0f, 1.0f, 0.4375f, 0.5f, 0, "DEFAULTS"},
    {0.0f, 0.875f, 0.625f, 0.6875f, 0, "SET KEYS"}, {0.0f, 0.875f, 0.6875f, 0.7625f, 0, "DELETE"},
};

// The words are painted at twice their width: the bar shows each image about half as wide
// as the texture holds it. Keys are dark letters on a light cap, words white.
void PaintHelpWords(Picture& picture, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1,
                    const HelpCell& cell) {
    const uint32_t h = y1 - y0;
    const uint32_t scale = h >= 16 ? 2 : 1;
    const uint32_t textWidth = BlockTextWidth(cell.words, scale);
    Picture words{textWidth + 2, 7 * scale + 2,
                  std::vector<uint32_t>(size_t{textWidth + 2} * (7 * scale + 2), 0u)};
    const uint32_t ink = cell.ground ? 0xFF202030u : 0xFFFFFFFFu;
    PaintBlockText(words, 1, 1, cell.words, scale, ink);
    const uint32_t room = x1 - x0;
    const float stretch = std::min(2.0f, static_cast<float>(room) / words.width);
    const auto width = static_cast<uint32_t>(static_cast<float>(words.width) * stretch);
    const uint32_t left = x0 + (room - std::min(room, width)) / 2;
    const uint32_t top = y0 + (h - std::min(h, words.height)) / 2;
    for (uint32_t y = 0; y < std::min(h, words.height); ++y) {
        for (uint32_t x = 0; x < std::min(room, width); ++x) {
            const auto from = static_cast<uint32_t>(static_cast<float>(x) / stretch);
            const uint32_t texel = words.texels[size_t{y} * words.width + from];
            // A key cap keeps its colour under the letter's outline.
            if (texel >> 24 && !(cell.ground && texel == 0xFF000000u))
                picture.texels[size_t{top + y} * picture.width + left + x] = texel;
        }
    }
}

Picture HelpPicture() {
    constexpr uint32_t kSide = 256;
    Picture picture{kSide, kSide, std::vector<uint32_t>(size_t{kSide} * kSide, 0u)};
    const auto texel = [](float t) { return static_cast<uint32_t>(t * kSide); };
    for (const HelpCell& cell : kHelpCells) {
        // Rows from the first whole one inside, so that E and F keep off D's last row.
        const auto top = static_cast<uint32_t>(std::ceil(cell.top * kSide));
        const uint32_t bottom = texel(cell.bottom), left = texel(cell.left);
        const uint32_t right = texel(cell.right);
        if (cell.ground) {
            // A key cap: rounded off by leaving its corners clear.
            for (uint32_t y = top; y < bottom; ++y)
                for (uint32_t x = left + 8; x < right - 8; ++x) {
                    const bool corner =
                        (y == top || y + 1 == bottom) && (x == left + 8 || x + 1 == right - 8);
                    if (!corner) picture.texels[size_t{y} * kSide + x] = cell.ground;
                }
        }
        PaintHelpWords(picture, left, top, right, bottom, cell);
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
