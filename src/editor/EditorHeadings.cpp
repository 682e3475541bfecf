// The editor's title bar and the help legend under it, whose layout follows the screen and
// cross-fades on every change: the old legend fades out over 10 ticks, the new one in over 10.
#include <algorithm>

#include "editor/WrestlerEditor.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Chooses from the main clock whether the title bar slides in, stands or slides out, then draws
// the title picture and the help legend on it. The legend is worked out as a layout and an alpha:
// the save menu comes first, then the categories at the 150 hold, then the slot menu, then the
// times before and after. A change of layout takes two stretches of 10 ticks, Falling for the old
// one and Rising for the new, so one legend is drawn at a time.
constexpr float kTitleWidth = 16.0f;
constexpr float kTitleHeight = 2.0f;
constexpr float kTitleFront = -0.1f;
constexpr float kFadeTicks = 10.0f;

// Help legend layouts.
constexpr uint8_t kPlainLegend = 0;
constexpr uint8_t kMenuLegend = 8;
constexpr uint8_t kSlotLegend = 11;

struct Legend {
    uint8_t layout;
    float alpha;
};

// Alpha goes from 1 at start to 0 ten ticks later: with start 130, time 134 gives (140 - 134) / 10
// = 0.6. The clamp keeps it at 0 from then on, which OuterLegend relies on between 140 and 1000.
Legend Falling(uint8_t layout, float t, float start) {
    return {layout, std::clamp((start + kFadeTicks - t) / kFadeTicks, 0.0f, 1.0f)};
}

// The mirror of Falling: with start 1080, time 1083 gives 0.3, and from 1090 on the clamp holds it
// at 1.
Legend Rising(uint8_t layout, float t, float start) {
    return {layout, std::clamp((t - start) / kFadeTicks, 0.0f, 1.0f)};
}

bool Within(float t, float from, float to) {
    return t >= from && t < to;
}

// These ranges must agree with the branches of DrawHeadings, or the picture and legend would be
// drawn without their bar. Both ends are exclusive: at 1010 and 1190 the title is already gone.
bool TitleUp(float t) {
    return Within(t, 70.0f, 1010.0f) || Within(t, 1070.0f, 1190.0f);
}

// Before and after editing: the choice and the way out.
Legend OuterLegend(float t) {
    if (t < 1000.0f) return t <= 130.0f ? Legend{kPlainLegend, 1.0f} : Falling(0, t, 130.0f);
    if (t < 1070.0f) return {kPlainLegend, 1.0f};
    if (t < 1080.0f) return Falling(kMenuLegend, t, 1070.0f);
    return Rising(kPlainLegend, t, 1080.0f);
}

// Each test relies on the ones above it having failed. At 155 the plain legend is at 0.5 and
// falling; at 165 the slot legend is at 0.5 and rising.
Legend SlotMenuLegend(float t) {
    if (t <= 160.0f) return Falling(kPlainLegend, t, 150.0f);
    if (t <= 170.0f) return Rising(kSlotLegend, t, 160.0f);
    if (t <= 290.0f) return {kSlotLegend, 1.0f};
    if (t <= 300.0f) return Falling(kSlotLegend, t, 290.0f);
    if (t <= 310.0f) return Rising(kMenuLegend, t, 300.0f);
    if (t <= 340.0f) return {kSlotLegend, 1.0f};
    if (t <= 350.0f) return Falling(kSlotLegend, t, 340.0f);
    if (t <= 360.0f) return Rising(kPlainLegend, t, 350.0f);
    return {kSlotLegend, 1.0f};
}

// A category whose own clock runs its sub-pages between `open` and `close`: the menu legend
// gives way to the plain one while a sub-page is open.
Legend SubPageLegend(float g, float open, float close) {
    // With open 20 and close 200, time 25 gives the menu legend at 0.5 and 35 the plain one at
    // 0.5; 40 to 180 is plain in full, 185 has it falling and 195 has the menu legend rising. The
    // four fades need close to be at least 40 above open.
    if (g <= open || g > close) return {kMenuLegend, 1.0f};
    if (g <= open + kFadeTicks) return Falling(kMenuLegend, g, open);
    if (g <= open + 2 * kFadeTicks) return Rising(kPlainLegend, g, open + kFadeTicks);
    if (g <= close - 2 * kFadeTicks) return {kPlainLegend, 1.0f};
    if (g <= close - kFadeTicks) return Falling(kPlainLegend, g, close - 2 * kFadeTicks);
    return Rising(kMenuLegend, g, close - kFadeTicks);
}

}  // namespace

void WrestlerEditor::DrawHeadings() {
    MenuUnderBar* title = underBars[0].get();
    // Without a title bar the legend is skipped too, and with it the update of helpFadeFlag.
    if (!title) return;
    const float t = mainTimeline.now;
    if (Within(t, 70.0f, 120.0f)) {
        // The matrices are reset in the frame that enters the slide, before it is drawn, so that
        // the slide does not go on from an older position.
        if (mainTimeline.Crossed(70)) title->ResetMatrices();
        title->DrawTitleIn();
    } else if (t >= 120.0f && t <= 1000.0f) {
        // Time 1000 also fits the next branch; being tested first, this one keeps the bar standing
        // for that moment.
        title->DrawTitle();
    } else if (Within(t, 1000.0f, 1010.0f)) {
        if (mainTimeline.Crossed(1001)) title->ResetMatrices();
        title->DrawTitleOut();
    } else if (Within(t, 1070.0f, 1180.0f)) {
        title->DrawTitle();
    } else if (Within(t, 1180.0f, 1190.0f)) {
        if (mainTimeline.Crossed(1180)) title->ResetMatrices();
        title->DrawTitleOut();
    }

    RenderDevice* device = Shell().app.Device();
    if (TitleUp(t) && device && textures[kTitle]) {
        Matrix bar;
        title->GetMatrix(bar);
        // The matrices apply from left to right: the quad is sized, shifted off the bar's plane by
        // kTitleFront, then carried along by the bar's own placement.
        DrawMenuPictureQuad(*device, buffers[kDynamicQuad], material, *textures[kTitle],
                            Matrix::Scaling(kTitleWidth, kTitleHeight, 1.0f) *
                                Matrix::Translation(0.0f, 0.0f, kTitleFront) * bar);
    }
    DrawHelpLegend();
}

void WrestlerEditor::DrawHelpLegend() {
    bool anyCategory = false;
    float openingSum = 0.0f;
    for (int k = 0; k < kRingCategories; ++k) {
        const EditorClock& clock = CategoryClock(static_cast<EditorCategory>(k));
        anyCategory = anyCategory || !clock.IsClosed();
        openingSum += clock.now;
    }
    // Set when the main clock arrives with no category open. Moving between categories does not
    // set it, so the menu legend fades in on arrival and not on every switch.
    if (mainTimeline.Crossed(149) && !anyCategory) helpFadeFlag = 1;

    const float t = mainTimeline.now;
    const float g = CategoryClock(activeCategory).now;
    Legend legend{kPlainLegend, 1.0f};
    if (!saveMenuTimeline.IsClosed()) {
        legend = {kSlotLegend, 1.0f};
    } else if (MainHeldAt(150)) {
        // The first category to reach 10 ends the fade; until then the alpha is a tenth of the
        // summed clocks, so a clock at 4 with the others at 0 gives 0.4.
        if (helpFadeFlag && g >= 10.0f) helpFadeFlag = 0;
        if (openingSum <= 10.0f) {
            legend = {kMenuLegend, helpFadeFlag ? std::min(openingSum * 0.1f, 1.0f) : 1.0f};
        } else if (activeCategory == EditorCategory::kAppearance) {
            legend = SubPageLegend(g, 20.0f, 200.0f);
        } else if (activeCategory == EditorCategory::kMoves) {
            legend = SubPageLegend(g, 20.0f, 300.0f);
        } else {
            legend = {kMenuLegend, 1.0f};
        }
    } else if (t > 150.0f && t <= 400.0f && !anyCategory) {
        legend = SlotMenuLegend(t);
    } else {
        legend = OuterLegend(t);
    }

    MenuUnderBar* title = underBars[0].get();
    // The legend sits in the title bar's second piece (the bottom bar has none): nothing to
    // draw on while the title bar is away.
    if (!helpBar || !title || !TitleUp(t)) return;
    Matrix place;
    title->GetSecondMatrix(place);
    helpBar->SetAlpha(legend.alpha);
    helpBar->Draw(place, legend.layout);
}

}  // namespace bex
