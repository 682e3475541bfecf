// The part page's tab row and scale page, and the page indicator of the lists.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/appearance/AppearanceQuads.h"

namespace bex {

using namespace appearance_draw;

namespace {

constexpr float kLabelX = -5.5f;
constexpr float kLabelScale = 1.2f;
constexpr float kNameScale = 1.4f;
constexpr float kLabelY[kPartPageTabs] = {6.2f, 2.7f, -0.9f, -4.5f};
constexpr const char* kLabels[kPartPageTabs] = {"Model", "Texture", "Scale", "Color / Pattern"};
constexpr float kModelNameY = 4.5f;
constexpr float kTextureNameY = 1.0f;
constexpr float kAxisY = -2.3f;
constexpr float kAxisX[3] = {-5.5f, -1.5f, 2.5f};
constexpr const char* kAxisLabels[3] = {"X:", "Y:", "Z:"};
constexpr int kSwatches = 10;
constexpr float kSwatchY = -5.9f;
constexpr float kSwatchHalf = 0.45f;
constexpr float kDimmedSwatch = 100.0f / 255.0f;
constexpr float kTabTop = 5.25f;
constexpr float kTabStep = 3.5f;
constexpr float kTabWidth = 13.0f;
constexpr float kTabHeight = 3.0f;
constexpr uint32_t kTabBar = 0x304878u;
constexpr uint32_t kDimming = 0x000000u;
constexpr float kDimmingAlpha = 0.6f;
constexpr float kBarWidth = 13.0f;
constexpr float kBarHalfHeight = 0.4f;
constexpr uint32_t kScaleBar = 0x506070u;
// Distance the marker moves for one step of scale. The stored range of -50..50 that ScaleInput
// keeps becomes -3.75..3.75, which stays inside the bar's half width of 6.5.
constexpr float kMarkerStep = 0.075f;
constexpr float kMarkerHalf = 0.5f;
constexpr float kCaptionX = -3.0f;
constexpr float kCaptionY[3] = {4.7f, 1.2f, -2.3f};
constexpr const char* kScaleCaptions[3] = {"Scale X :", "Scale Y :", "Scale Z :"};
constexpr float kDigitX = 2.0f;
constexpr float kDigitStep = 0.8f;
constexpr float kIndicatorX = 3.5f;
constexpr float kIndicatorY = -6.25f;

// Ten colour cells along the top of the parts sheet; the scale marker beneath them.
SheetCell SwatchCell(int i) {
    // Each cell is a tenth of the sheet wide, so colour 3 spans u 0.3 to 0.4 in the top quarter.
    // The colour number is the cell number, with no table between them.
    const float u = static_cast<float>(i) / kSwatches;
    return {u, 0.0f, u + 1.0f / kSwatches, 0.25f};
}
constexpr SheetCell kMarkerCell{0.0f, 0.25f, 0.125f, 0.5f};

// Reads a fixed-width name field that ends at its first zero or, when the name fills it, at the
// width. The width is tested before the character, so a full field is not read past its end.
std::string RowText(const char* row, size_t width) {
    size_t n = 0;
    while (n < width && row[n] != 0)
        ++n;
    return std::string(row, n);
}

}  // namespace

// Gives the name shown for a model, or an empty string for a row outside the table. The row must
// be below both the loaded count and the fixed number of rows, since the count alone does not
// bound the array index. One stored name is swapped for another here for display, and the table
// keeps its own.
std::string appearance_draw::ModelDisplayName(const PartModelTable& table, int model) {
    if (model < 0 || model >= table.rowCount || model >= static_cast<int>(kPartModelRows))
        return {};
    const std::string name =
        RowText(table.rows[static_cast<size_t>(model)].model.data(), kPartNameWidth);
    return name == "Folk_Shoe" ? "Pointed Toe" : name;
}

// Draws in three passes: the bars, then the labels and current values, then a dark cover over each
// tab that is not available. The cover repeats the bar's rectangle, so a change to the bar's
// position or size has to be made in both loops.
void AppearanceCategory::DrawTabRow() {
    const Matrix world = WindowPlacement(editor, kTabWindow);
    for (int tab = 0; tab < kPartPageTabs; ++tab) {
        // Rows step down from the top: 5.25, 1.75, -1.75 and -5.25. With bars 3 high and a step of
        // 3.5, a gap of 0.5 is left between neighbours.
        const float y = kTabTop - kTabStep * static_cast<float>(tab);
        DrawFlatQuad(editor, nullptr, kWholePicture, -kTabWidth / 2, y + kTabHeight / 2,
                     kTabWidth / 2, y - kTabHeight / 2, Colour(kTabBar, 0.8f), world);
    }
    const int model = CurrentModel();
    const PartModelTable& table = editor.lists.partModels;
    for (int tab = 0; tab < kPartPageTabs; ++tab)
        QueueText(kLabels[tab], kLabelX, kLabelY[tab], kLabelScale, 1.0f, world);
    if (IsTabAvailable(kModelTab))
        QueueText(ModelDisplayName(table, model).c_str(), kLabelX, kModelNameY, kNameScale, 1.0f,
                  world);
    const int texture = CurrentTexture();
    // The texture number is checked against the current model's count before it indexes the
    // variants, so a number past that count leaves the name blank.
    if (IsTabAvailable(kTextureTab) && texture < CurrentTextureCount())
        QueueText(RowText(table.rows[static_cast<size_t>(model)]
                              .variants[static_cast<size_t>(texture)]
                              .data(),
                          kPartNameWidth)
                      .c_str(),
                  kLabelX, kTextureNameY, kNameScale, 1.0f, world);
    // An item without a block has neither scale nor colour, so the three axis values and the
    // swatches are left out together.
    if (const ItemBlock* block = CurrentItemBlock()) {
        for (size_t axis = 0; axis < 3; ++axis) {
            char text[16];
            // The block stores the offset from 100, so a stored -20 reads "X:80" and a stored 0
            // reads "X:100".
            std::snprintf(text, sizeof text, "%s%d", kAxisLabels[axis], block->scale[axis] + 100);
            QueueText(text, kAxisX[axis], kAxisY, kLabelScale, 1.0f, world);
        }
        const TextureEntry* parts = editor.textures[WrestlerEditor::kAppearanceParts];
        // While the colour tab is selected, the chosen swatch swings between 0.7 and 1.0. The sway
        // is in degrees and the sine's sign is dropped, so 0 and 180 give 0.7 and both 90 and 270
        // give 1.0. On another tab it stays fully lit.
        const float pulse =
            partPageTab == kColourTab
                ? 0.7f + 0.3f * std::fabs(
                                    std::sin(editor.arrowSway * std::numbers::pi_v<float> / 180.0f))
                : 1.0f;
        for (int i = 0; i < kSwatches; ++i) {
            // Centres the ten swatches on the window: the first lies at -4.5 and the last at 4.5.
            // A half width of 0.45 leaves 0.1 between them.
            const float x = static_cast<float>(i) - 4.5f;
            const float alpha = i == block->colour ? pulse : kDimmedSwatch;
            DrawFlatQuad(editor, parts, SwatchCell(i), x - kSwatchHalf, kSwatchY + kSwatchHalf,
                         x + kSwatchHalf, kSwatchY - kSwatchHalf, Colour(0xFFFFFFu, alpha), world);
        }
    }
    for (int tab = 0; tab < kPartPageTabs; ++tab) {
        if (IsTabAvailable(tab)) continue;
        const float y = kTabTop - kTabStep * static_cast<float>(tab);
        // The small depth offset keeps the cover out of the bar's own plane. It is applied before
        // the window placement, so it follows the window.
        DrawFlatQuad(editor, nullptr, kWholePicture, -kTabWidth / 2, y + kTabHeight / 2,
                     kTabWidth / 2, y - kTabHeight / 2, Colour(kDimming, kDimmingAlpha),
                     Matrix::Translation(0.0f, 0.0f, -0.05f) * world);
    }
}

// Draws one bar, marker and value for each axis, and nothing for an item that has no block. It
// only shows the values; ScaleInput changes them.
void AppearanceCategory::DrawScalePage() {
    const ItemBlock* block = CurrentItemBlock();
    if (!block) return;
    const Matrix world = WindowPlacement(editor, kListWindow);
    const TextureEntry* parts = editor.textures[WrestlerEditor::kAppearanceParts];
    for (int axis = 0; axis < 3; ++axis) {
        // The bars lie at 4.75, 1.25 and -2.25, level with the captions in kCaptionY. Moving one
        // set means moving the other.
        const float y = kTabTop - 0.5f - kTabStep * static_cast<float>(axis);
        const int v = block->scale[static_cast<size_t>(axis)];
        DrawFlatQuad(editor, nullptr, kWholePicture, -kBarWidth / 2, y + kBarHalfHeight,
                     kBarWidth / 2, y - kBarHalfHeight, Colour(kScaleBar, 1.0f), world);
        // Zero sits at the middle of the bar, as the quad is centred on x = 0. A stored 20 puts
        // the marker at 1.5 and a stored -50 puts it at -3.75.
        const float x = kMarkerStep * static_cast<float>(v);
        DrawFlatQuad(editor, parts, kMarkerCell, x - kMarkerHalf, y + kMarkerHalf, x + kMarkerHalf,
                     y - kMarkerHalf, Colour(0xFFFFFFu, 1.0f),
                     Matrix::Translation(0.0f, 0.0f, -0.05f) * world);
        QueueText(kScaleCaptions[axis], kCaptionX, kCaptionY[axis], kLabelScale, 1.0f, world);
        const int shown = v + 100;
        // Room for three characters and the terminator, which is enough for the shown range of 50
        // to 150.
        char digits[4] = {};
        std::snprintf(digits, sizeof digits, "%d", shown);
        // The digits are placed one by one at a fixed step, so their spacing does not depend on
        // the glyph widths. For 150 they start at 2.0, 2.8 and 3.6.
        for (int k = 0; digits[k] != 0; ++k) {
            const char digit[2] = {digits[k], 0};
            QueueText(digit, kDigitX + kDigitStep * static_cast<float>(k), kCaptionY[axis],
                      kLabelScale, 1.0f, world);
        }
    }
}

// The stored page counts from zero and is shown from one. Both numbers are padded to two digits,
// so listPage 2 of 12 pages reads "03 / 12".
void AppearanceCategory::DrawPageIndicator(int pages, float alpha) {
    char text[24];
    const int page = editor.listPage + 1;
    if (page < 10) {
        std::snprintf(text, sizeof text, "0%d / %02d", page, pages);
    } else {
        std::snprintf(text, sizeof text, "%d / %02d", page, pages);
    }
    QueueText(text, kIndicatorX, kIndicatorY, kLabelScale, alpha,
              WindowPlacement(editor, kListWindow));
}

// Fades out and back in around a page turn, the same way for either sign of the clock: 1 at rest,
// 0.6 at 2, 0 at 5 and 1 again at 10. The formula is meant for a clock within -10..10.
float AppearanceCategory::PageScrollAlpha() const {
    const float s = std::fabs(editor.pageTurnClock.now);
    return s <= 5.0f ? 1.0f - 0.2f * s : 0.2f * (s - 5.0f);
}

}  // namespace bex
