// The bottom bar of the editing screens: the five category tabs with the active one lit, and
// the L/R arrows beside the list that the player turns.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kTabsKind = 5;
constexpr std::array<float, WrestlerEditor::kRingCategories> kTabX = {-20.7f, -9.9f, 0.2f, 10.3f,
                                                                      20.8f};
// Indexed by the value of EditorCategory, like the label positions; only the second entry differs
// slightly from kTabX.
constexpr std::array<float, WrestlerEditor::kRingCategories> kHighlightX = {-20.7f, -10.0f, 0.2f,
                                                                            10.3f, 20.8f};
constexpr float kTabWidth = 9.6f;
constexpr float kTabHeight = 1.4f;
constexpr float kTabFront = -0.1f;
// Kept apart from kTabFront so that the highlight and the label on it do not lie in one plane.
constexpr float kHighlightFront = -0.05f;
constexpr uint32_t kLitLabel = 0xFFFFFFFFu;
constexpr uint32_t kDimLabel = 0xFF8C8C8Cu;
constexpr uint32_t kHighlight = 0x80F0C040u;

constexpr float kArrowSize = 1.5f;
constexpr float kArrowDepth = -60.0f;
constexpr float kSway = 0.25f;
// Degrees per unit of frame delta, so a full swing of the arrows takes 90 units.
constexpr float kSwayStep = 4.0f;

// The tab order of the categories, which is also the page-byte order of their pairs.
int PageBytePair(EditorCategory category) {
    // The enum value cannot stand in for this index: kAppearance is 1 in the enum but pair 2 here.
    // The caller doubles the result to reach the first byte of the pair, so kMoves gives 3 and
    // byte 6.
    switch (category) {
        case EditorCategory::kProfile:
            return 0;
        case EditorCategory::kAbilities:
            return 1;
        case EditorCategory::kAppearance:
            return 2;
        case EditorCategory::kMoves:
            return 3;
        case EditorCategory::kEntrance:
            return 4;
        case EditorCategory::kSaveMenu:
            break;
    }
    // The save menu has no page bytes; callers must test for the negative result before indexing.
    return -1;
}

// Replaces the alpha byte and keeps the colour. The clamp stops a value above 1 from overflowing
// the byte, and the fraction is cut off: 0.5 gives 127.
uint32_t WithAlpha(uint32_t colour, float alpha) {
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return (colour & 0x00FFFFFFu) | a << 24;
}

// How the bar shows on a panel clock: in place to 5, out over 5..15, hidden until backIn,
// back in over 20 ticks. A negative alpha means hidden.
enum class BarMove { kHidden, kInPlace, kSlideIn, kSlideOut };
// One frame's decision about the bar: how it moves, the alpha of the arrows and whether the bar's
// own clock restarts. The defaults draw nothing.
struct BarShow {
    BarMove move = BarMove::kHidden;
    float arrows = -1.0f;
    bool reset = false;
};

BarShow PanelBar(const EditorClock& clock, float backIn) {
    const float c = clock.now;
    if (c <= 5.0f) return {BarMove::kInPlace, 1.0f, false};
    // The restart is asked for only in the first frame past 5, while the previous time is still at
    // or below it. At c = 10 the arrows are at half alpha.
    if (c <= 15.0f) return {BarMove::kSlideOut, (15.0f - c) * 0.1f, clock.previous <= 5.0f};
    // A backIn of 0 means that the bar does not return on this clock. With 145 the arrows are at
    // 0.5 at time 155 and full from 165.
    if (backIn > 0.0f && c >= backIn) {
        return {BarMove::kSlideIn, std::min((c - backIn) * 0.05f, 1.0f), clock.Crossed(backIn)};
    }
    return {};
}

}  // namespace

void WrestlerEditor::DrawTabs() {
    // Stepped before any return, so the sway goes on while the bar is hidden. The single
    // subtraction is enough as long as one step stays below 360 degrees.
    arrowSway += kSwayStep * Shell().frame.delta;
    if (arrowSway >= 360.0f) arrowSway -= 360.0f;
    MenuUnderBar* bar = underBars[1].get();
    if (!bar) return;

    const float t = mainTimeline.now;
    // The branches below only choose what to show, and the drawing comes after them. A branch that
    // leaves this untouched keeps the bar hidden for the frame.
    BarShow show;
    bool tabsKind = false;
    if (!saveMenuTimeline.IsClosed()) {
        // An open save menu overrules every other clock: the bar leaves during its first 10 ticks
        // and then stays away.
        const float s = saveMenuTimeline.now;
        if (s <= 10.0f)
            show = {BarMove::kSlideOut, (10.0f - s) * 0.1f, saveMenuTimeline.Crossed(1)};
    } else if (t >= 1070.0f && t < 1080.0f) {
        // The way out of the editor: at t = 1075 the arrows are at half alpha, and from 1080 this
        // branch no longer applies.
        show = {BarMove::kSlideOut, (1080.0f - t) * 0.1f, mainTimeline.Crossed(1070)};
        tabsKind = show.reset;
    } else if (MainHeldAt(150) && PageBytePair(activeCategory) >= 0) {
        const EditorCategory category = activeCategory;
        const EditorClock& clock = CategoryClock(category);
        const float g = clock.now;
        // The first byte of the pair is the open page, 0 while the category shows its menu. An
        // open page hands the bar over to that page's panel clock.
        const uint8_t page = pageBytes[static_cast<size_t>(2 * PageBytePair(category))];
        // These two categories leave the bar standing under their menu; the others send it out
        // once their clock passes 20.
        const bool keepsBar =
            category == EditorCategory::kProfile || category == EditorCategory::kAbilities;
        if (page != 0) {
            if (keepsBar) {
                // With no return time the bar stays hidden after the slide out for as long as the
                // page clock runs on.
                show = PanelBar(pageClock, 0.0f);
            } else if (category == EditorCategory::kEntrance && page <= 8) {
                show = PanelBar(entrancePageTimeline, 145.0f);
            } else if (category == EditorCategory::kMoves && page == 1 && clock.Crossed(20)) {
                show = PanelBar(categoryClocks[kMoveClock + 1], 100.0f);
            }
        } else if (g <= 12.0f) {
            // The clock starts at 1 and is stepped before the bar first sees it.
            show = {BarMove::kSlideIn, std::min(g * 0.1f, 1.0f), clock.previous <= 1.0f};
            // Set on each frame of this opening slide, while the other branches that set the kind
            // do so only in the frame that restarts the bar's clock.
            tabsKind = true;
        } else if (g <= 20.0f) {
            // A closed input lock means that the bar is simply in place. While the lock runs the
            // bar is hidden below 30 and then comes in over 15 ticks: a lock time of 36 gives
            // alpha 0.4.
            if (inputLockClock.IsClosed()) {
                show = {BarMove::kInPlace, 1.0f, false};
            } else if (inputLockClock.now >= 30.0f) {
                show = {BarMove::kSlideIn, std::min((inputLockClock.now - 30.0f) / 15.0f, 1.0f),
                        inputLockClock.Crossed(30)};
                tabsKind = show.reset;
            }
        } else if (keepsBar) {
            show = {BarMove::kInPlace, 1.0f, false};
        } else if (g <= 30.0f) {
            show = {BarMove::kSlideOut, (30.0f - g) * 0.1f, clock.previous <= 21.0f};
        } else {
            // The category clock time at which the bar returns; between 30 and this time it is
            // hidden. Only the entrance category gets the 70 here. For moves, time 295 gives alpha
            // 0.5.
            const float back = category == EditorCategory::kAppearance ? 190.0f
                               : category == EditorCategory::kMoves    ? 290.0f
                                                                       : 70.0f;
            if (g >= back) {
                show = {BarMove::kSlideIn, std::min((g - back) * 0.1f, 1.0f), clock.Crossed(back)};
                tabsKind = show.reset;
            }
        }
    }

    if (show.move == BarMove::kHidden) return;
    // Kind and clock are set before the draw call so that the first frame of a slide already uses
    // them.
    if (tabsKind) bar->SetKind(kTabsKind);
    if (show.reset) bar->ResetClock();
    switch (show.move) {
        case BarMove::kInPlace:
            bar->Draw();
            break;
        case BarMove::kSlideIn:
            bar->DrawSlideIn();
            break;
        case BarMove::kSlideOut:
            bar->DrawSlideOut();
            break;
        case BarMove::kHidden:
            break;
    }
    // Drawn after the bar because both blend over it.
    DrawTabStrip();
    // Layout 10 has no case of its own in DrawLRArrows, so the arrows take the default places at
    // the two ends of the bar unless a panel clock moves them.
    DrawLRArrows(show.arrows, 10);
}

void WrestlerEditor::DrawTabStrip() {
    RenderDevice* device = Shell().app.Device();
    MenuUnderBar* bar = underBars[1].get();
    const uint32_t quad = buffers[kDynamicQuad];
    if (!device || !bar || !quad) return;
    // The bar's own placement is multiplied in last for each quad, so the highlight and the labels
    // travel with the bar while it slides.
    Matrix place;
    bar->GetMatrix(place);
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(material);

    // The save menu's value is 5, past the last tab, so then nothing is highlighted and all labels
    // are dim.
    const auto active = static_cast<size_t>(activeCategory);
    if (active < kHighlightX.size() && WriteColouredQuad(quad, 0.5f, kHighlight, kWholePicture)) {
        device->SetTexture(0, nullptr);
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      Matrix::Scaling(kTabWidth, kTabHeight, 1.0f) *
                          Matrix::Translation(kHighlightX[active], 0.0f, kHighlightFront) * place);
    }
    const TextureEntry* labels = textures[kUnderBar];
    device->SetTexture(0, labels ? labels->texture : nullptr);
    for (size_t k = 0; k < kTabX.size(); ++k) {
        // The label sheet holds the five names side by side, in tab order.
        const float u = 0.2f * static_cast<float>(k);
        // Tab 3, for example, shows the part of the sheet from u = 0.6 to 0.8.
        const SheetCell cell{u, 0.0f, u + 0.2f, 1.0f};
        // Colour and cell are written into the one dynamic quad, so it must be refilled before
        // each label is drawn.
        if (!WriteColouredQuad(quad, 0.5f, k == active ? kLitLabel : kDimLabel, cell)) return;
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      Matrix::Scaling(kTabWidth, kTabHeight, 1.0f) *
                          Matrix::Translation(kTabX[k], 0.0f, kTabFront) * place);
    }
}

void WrestlerEditor::DrawLRArrows(float alpha, int layout) {
    // Only the upper end is capped; the -1 of a hidden bar is turned away by the test below.
    alpha = std::min(alpha, 1.0f);
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = buffers[kDynamicQuad];
    const TextureEntry* arrows = textures[kPageArrows];
    if (alpha <= 0.0f || layout < 0 || layout > 10 || !device || !quad || !arrows) return;

    float left = -19.0f, y = -13.75f, right = 19.0f;
    const EditorClock& movesPanel = categoryClocks[kMoveClock + 1];
    const EditorClock& appearance = CategoryClock(EditorCategory::kAppearance);
    // While one of these panels shows its list, the arrows move from the bottom bar to either side
    // of that list in the left half.
    if (appearance.Crossed(80) || appearance.Crossed(110) ||
        (movesPanel.now >= 35.0f && movesPanel.now <= 85.0f) ||
        (entrancePageTimeline.now >= 35.0f && entrancePageTimeline.now <= 130.0f)) {
        left = -18.0f;
        y = -4.0f;
        right = -1.0f;
    }
    // The profile's list pages (layouts 2 and 8) and grid pages (4, 5 and 7).
    if (activeCategory == EditorCategory::kProfile) {
        // Tested after the panel clocks, so these profile layouts override the places chosen
        // above; other layouts keep them.
        if (layout == 2 || layout == 8) {
            left = -8.5f;
            y = -4.5f;
            right = 8.5f;
        } else if (layout == 4 || layout == 5 || layout == 7) {
            left = 0.0f;
            y = 0.0f;
            right = 18.0f;
        }
    }
    // arrowSway is in degrees. At 90 the offset is the full 0.25, at 270 it is -0.25.
    const float sway = kSway * std::sin(arrowSway * std::numbers::pi_v<float> / 180.0f);

    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(material);
    device->SetTexture(0, arrows->texture);
    // The sign gives the direction of the turn: negative lights the left arrow, positive the
    // right, and zero leaves both dim.
    const float turn = pageTurnClock.now;
    struct Arrow {
        float x;
        SheetCell cell;
        bool lit;
    };
    // Opposite signs on the sway make the arrows move apart and together instead of drifting the
    // same way.
    const Arrow pair[] = {{left - sway, {0.0f, 0.0f, 0.5f, 1.0f}, turn < 0.0f},
                          {right + sway, {0.5f, 0.0f, 1.0f, 1.0f}, turn > 0.0f}};
    for (const Arrow& arrow : pair) {
        const uint32_t colour = WithAlpha(arrow.lit ? kLitLabel : kDimLabel, alpha);
        if (!WriteColouredQuad(quad, 0.5f, colour, arrow.cell)) return;
        // Unlike the tabs, the arrows are not placed by the bar's matrix: they keep their position
        // while it slides and only fade.
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      Matrix::Scaling(kArrowSize, kArrowSize, 1.0f) *
                          Matrix::Translation(arrow.x, y, kArrowDepth));
    }
}

}  // namespace bex
