// Drawing an entrance settings page: row bands, labels and values, colour swatches, level
// quads, the covers over unused or switched-off rows, and the row cursor.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntrancePageTable.h"
#include "editor/entrance/EntranceSettingsText.h"
#include "editor/slots/CursorGlide.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

namespace layout = entrance_layout;

constexpr float kBandWidth = 13.0f;
constexpr float kBandHeight = 0.8f;
constexpr float kLabelX = -5.5f;
constexpr float kLabelScale = 1.4f;
constexpr float kMinX = -5.5f;
constexpr float kMaxX = 5.5f;
constexpr float kLevelScale = 1.0f;
constexpr float kEntranceSettingsDrawSwatchHeight = 1.2f;
constexpr float kPulseStep = 6.0f;
constexpr float kLevelWidth = 1.5f;
constexpr float kLevelHeight = 0.75f;
constexpr float kCoverWidth = 13.5f;
constexpr float kCoverHeight = 3.0f;
constexpr float kEntranceSettingsDrawCursorTop = 4.75f;
// The level texture holds its unlit picture in the left half and its lit picture in the right
// half.
constexpr SheetCell kUnlitHalf{0.0f, 0.0f, 0.5f, 1.0f};
constexpr SheetCell kLitHalf{0.5f, 0.0f, 1.0f, 1.0f};

float ValueY(int row) {
    return layout::BandY(row) - layout::kValueDrop;
}

// The row of the level quads and their count, first level and x step origin.
struct LevelRow {
    // Row -1 together with a count of 0 stands for a page without levels: the quad loop then runs
    // zero times and MIN and MAX are skipped.
    int row = -1;
    int levels = 0;
    int firstLevel = 0;
    float left = 0.0f;
    uint8_t value = 0;
};

// Finds the one row of the page that shows levels. The left values centre the quads at a spacing
// of 1.5: four run from -2.25 to 2.25, five from -3 to 3 and three from -1.5 to 1.5.
LevelRow LevelsOf(WrestlerEditor& editor, uint8_t page) {
    EntranceBytes bytes = editor.Entrance();
    const EntrancePageInfo& info = EntrancePageOf(page);
    if (page == kHallPage) return {0, 4, 0, -2.25f, bytes.HallBrightness()};
    if (page == kFlashPage) return {1, 5, 0, -3.0f, bytes.FlashAmount()};
    if (info.speed) {
        if (info.lowestSpeed == 0) return {3, 5, 0, -3.0f, (bytes.*info.speed)()};
        // A raised lowest speed leaves three quads, counted from that speed. With a lowest of 2,
        // they stand for 2, 3 and 4.
        return {3, 3, info.lowestSpeed, -1.5f, (bytes.*info.speed)()};
    }
    return {};
}

// Rows 1..3 that carry a cover now.
std::array<bool, 4> CoveredRows(WrestlerEditor& editor, uint8_t page) {
    const EntrancePageInfo& info = EntrancePageOf(page);
    EntranceBytes bytes = editor.Entrance();
    // The null test comes first because a page without a switch has no byte to read; such a page
    // counts as not switched off.
    const bool switchOff = info.switchByte && (bytes.*info.switchByte)() == 0;
    if (page == kHallPage) return {false, true, true, true};
    // Fog and flash use nothing below row 1, so rows 2 and 3 stay covered whatever the switch
    // says.
    if (page == kFogPage || page == kFlashPage) return {false, switchOff, true, true};
    if (page == kSpotPage)
        return {false, !(HasShaderCapability() && bytes.SpotSwitch() == 1), true, true};
    // The remaining pages cover all three lower rows together when switched off. Row 0 stays open,
    // since it holds the switch itself.
    return {false, switchOff, switchOff, switchOff};
}

}  // namespace

// Replaces any top byte already in rgb. An alpha of 0.75 on white becomes 191, giving 0xBFFFFFFF.
uint32_t EntranceArgb(uint32_t rgb, float alpha) {
    // An alpha above 1 would need more than eight bits and lose its top bit in the shift, so it is
    // limited first.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    return (static_cast<uint32_t>(std::lround(alpha * 255.0f)) << 24) | (rgb & 0x00FFFFFFu);
}

void DrawEntranceQuad(WrestlerEditor& editor, const TextureEntry* texture, uint32_t argb,
                      const SheetCell& cell, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = editor.buffers[WrestlerEditor::kDynamicQuad];
    // A buffer handle of 0 means there is nothing to write into, so the quad is skipped before any
    // render state is touched.
    if (!device || !quad) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(editor.material);
    device->SetTexture(0, texture ? texture->texture : nullptr);
    // Every quad reuses the same dynamic buffer, so each has to be drawn before the next one is
    // written.
    if (!WriteColouredQuad(quad, 0.5f, argb, cell)) return;
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, world);
}

// Both ends of the glide are worked out from row numbers. On a settings page, with top 4.75 and
// step 3.55, moving from row 0 to row 1 goes from 4.75 to 1.2.
void DrawEntranceCursorMarker(WrestlerEditor& editor, const TextureEntry* texture, float topY,
                              float step, const Matrix& window) {
    const float from = topY - step * static_cast<float>(editor.previousSlotCursor);
    const float to = topY - step * static_cast<float>(editor.slotCursor);
    const float y = cursor_glide::Between(editor.cursorGlideClock, from, to);
    RenderDevice* device = Shell().app.Device();
    if (!device || !texture) return;
    constexpr float kSize = 1.25f;
    constexpr float kX = -7.0f;
    DrawEntranceQuad(
        editor, texture, layout::kWhite, kWholePicture,
        Matrix::Scaling(kSize, kSize, 1.0f) * Matrix::Translation(kX, y, layout::kDepth) * window);
}

// Handles the page's input and draws it in one pass. The rows change their bytes before the
// swatches, levels and covers read them, so a press shows in the same frame. Drawing runs from the
// bands up to the covers and the cursor marker.
void EntranceCategory::DrawEntranceSettings() {
    const uint8_t page = editor.EntrancePage();
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get());
    ClearMenuDepth();
    DrawSettingRowBands();
    MoveColourColumn();
    HallBrightnessRow();
    FlashAmountRow();
    EntranceSpeedRow();

    if (MenuTextRenderer* text = Frontend().menu.textRenderer.get()) {
        // Dropping old strings first keeps the flush below to this page's text.
        text->Clear();
        DrawEntranceRowLabels();
        EntranceSwitchRow();
        DrawAnimationName();
        SpotLightTypeRow();
        text->Flush();
    } else {
        // These two rows also handle input, so they run even without a text renderer and leave out
        // only their labels.
        EntranceSwitchRow();
        SpotLightTypeRow();
    }
    DrawColourSwatches();

    const LevelRow levels = LevelsOf(editor, page);
    for (int k = 0; k < levels.levels; ++k) {
        // Only the quad equal to the value is lit, not those below it. A value outside the shown
        // range lights none.
        const bool lit = levels.firstLevel + k == levels.value;
        DrawEntranceQuad(editor, editor.textures[WrestlerEditor::kEntranceSpeed], layout::kWhite,
                         lit ? kLitHalf : kUnlitHalf,
                         Matrix::Scaling(kLevelWidth, kLevelHeight, 1.0f) *
                             Matrix::Translation(kLevelWidth * static_cast<float>(k) + levels.left,
                                                 ValueY(levels.row), layout::kDepth) *
                             window);
    }

    // Covers follow the text, swatches and levels they have to dim, and sit at twice their depth
    // offset. They are read after the switch row ran, so a toggle covers or uncovers rows at once.
    const std::array<bool, 4> covered = CoveredRows(editor, page);
    for (int row = 1; row < 4; ++row) {
        if (!covered[static_cast<size_t>(row)]) continue;
        // The centre lies 0.45 below the band, and the height of 3 stays under the row step of
        // 3.55, so neighbouring covers do not touch.
        editor.DrawShade(Matrix::Scaling(kCoverWidth, kCoverHeight, 1.0f) *
                         Matrix::Translation(0.0f, layout::BandY(row) - layout::kValueDrop * 0.5f,
                                             2.0f * layout::kDepth) *
                         window);
    }
    DrawEntranceCursorMarker(editor, editor.textures[WrestlerEditor::kCursor1],
                             kEntranceSettingsDrawCursorTop, layout::kRowStep, window);
}

void EntranceCategory::DrawSettingRowBands() {
    const uint8_t page = editor.EntrancePage();
    // Pages from the slope page on belong to the second menu. The chosen menu's current entry
    // picks the bar colour, with 0 standing in when the menu does not exist.
    const PlateCarousel* menu = editor
                                    .menus[page >= kSlopePage ? WrestlerEditor::kEntranceLightsMenu
                                                              : WrestlerEditor::kEntranceMenu]
                                    .get();
    const int kind = menu ? menu->GetCurrent() : 0;
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get());
    for (int row = 0; row < 4; ++row) {
        editor.DrawColourBar(
            kind, Matrix::Scaling(kBandWidth, kBandHeight, 1.0f) *
                      Matrix::Translation(0.0f, layout::BandY(row), layout::kDepth) * window);
    }
}

void EntranceCategory::DrawEntranceRowLabels() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get());
    for (int row = 0; row < 4; ++row) {
        const char* label = info.labels[static_cast<size_t>(row)];
        // Moving spots need the device's shaders; without them the row is not offered.
        if (!label || (page == kSpotPage && row == 1 && !HasShaderCapability())) continue;
        text->AddString(
            label,
            Matrix::Translation(kLabelX, layout::BandY(row) + layout::kLabelRise, layout::kDepth) *
                window,
            kLabelScale, layout::kWhite, 0);
    }
    const LevelRow levels = LevelsOf(editor, page);
    // MIN and MAX belong to the level quads, so a page without a level row ends here.
    if (levels.row < 0) return;
    const float y = ValueY(levels.row);
    text->AddString("MIN", Matrix::Translation(kMinX, y, layout::kDepth) * window, kLevelScale,
                    layout::kWhite, MenuTextRenderer::kCentre);
    text->AddString("MAX", Matrix::Translation(kMaxX, y, layout::kDepth) * window, kLevelScale,
                    layout::kWhite, MenuTextRenderer::kCentre);
}

// Lays out the page's colour bytes as swatches and pulses the one under the cursor. The layout is
// collected first so that one loop can draw all the arrangements.
void EntranceCategory::DrawColourSwatches() {
    const uint8_t page = editor.EntrancePage();
    const EntrancePageInfo& info = EntrancePageOf(page);
    // The phase is in degrees and moves 6 for each unit of frame time, a full turn in 60 units. It
    // advances before the colour test, so it keeps running on pages without swatches.
    swatchPulse += kPulseStep * Shell().frame.delta;
    if (swatchPulse >= 360.0f) swatchPulse -= 360.0f;
    if (!info.colours[0]) return;
    const Matrix window = EntranceWindowMatrix(editor.panelWindows[kEntranceSettingsWindow].get());
    // The sine swings the alpha between 0.5 and 1.0 around 0.75, the steady alpha of the other
    // swatches.
    const float pulse = 0.75f + 0.25f * std::sin(swatchPulse * std::numbers::pi_v<float> / 180.0f);
    EntranceBytes bytes = editor.Entrance();
    struct Swatch {
        int row;
        int column;
        float x;
        float width;
        EntrancePageInfo::Byte byte;
    };
    // Nine places are enough for the widest layout, the nine-column row.
    std::array<Swatch, 9> swatches{};
    size_t count = 0;
    // The video wall has one full-width colour on each of rows 1 to 3, so row 1 takes colour 0 and
    // row 3 takes colour 2.
    if (page == kVideoWallPage) {
        for (int row = 1; row <= 3; ++row)
            swatches[count++] = {row, 0, 0.0f, 12.0f, info.colours[static_cast<size_t>(row - 1)]};
    } else if (info.colourColumns == 9) {
        // The centres run from -5.6 to 5.6 in steps of 1.4; a width of 1 leaves gaps of 0.4.
        for (int c = 0; c < 9; ++c)
            swatches[count++] = {1, c, 1.4f * static_cast<float>(c) - 5.6f, 1.0f,
                                 info.colours[static_cast<size_t>(c)]};
    } else if (info.colourColumns == 2) {
        // Centres at -3.1 and 3.1 with a width of 5.8 fill the same 12 units as a single swatch,
        // with a gap of 0.4 in the middle.
        for (int c = 0; c < 2; ++c)
            swatches[count++] = {1, c, 6.2f * static_cast<float>(c) - 3.1f, 5.8f,
                                 info.colours[static_cast<size_t>(c)]};
    } else {
        swatches[count++] = {1, 0, 0.0f, 12.0f, info.colours[0]};
    }
    for (size_t k = 0; k < count; ++k) {
        const Swatch& s = swatches[k];
        // The column counts only where there are several; otherwise the row alone decides,
        // whatever colourColumn holds.
        const bool current =
            s.row == editor.slotCursor && (info.colourColumns <= 1 || s.column == colourColumn);
        DrawColourSwatch((bytes.*s.byte)(), current ? pulse : 0.75f,
                         Matrix::Scaling(s.width, kEntranceSettingsDrawSwatchHeight, 1.0f) *
                             Matrix::Translation(s.x, ValueY(s.row), layout::kDepth) * window);
    }
}

// Passing no texture gives a flat quad in the looked-up colour.
void EntranceCategory::DrawColourSwatch(uint8_t colour, float alpha, const Matrix& world) {
    DrawEntranceQuad(editor, nullptr, EntranceArgb(EntranceColourRgb(colour), alpha), kWholePicture,
                     world);
}

}  // namespace bex
