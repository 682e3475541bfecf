/*
 * Draws the options screen's title bar, with the title picture and the help bar hung on its
 * matrices. mainClock picks the phase, moving in, still or moving out, and outside those stretches
 * nothing is drawn. The matrices are read after the bar's own draw call of the frame.
 * HelpBarLayout works from pageClock and the open and previous pages and changes no state of the
 * screen, so the buttons can fade while the title stays put.
 */
#include "engine/EngineObjects.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kTitleWidth = 12.8f;
constexpr float kTitleHeight = 2.0f;
constexpr float kTitleFront = -0.1f;
// Help-bar layouts: the list's, the option pages' and the controller page's.
constexpr uint8_t kListHelp = 0;
constexpr uint8_t kOptionHelp = 3;
constexpr uint8_t kControllerHelp = 10;

bool From(float c, float low, float high) {
    return c >= low && c < high;
}

uint8_t PageHelp(int8_t page) {
    if (page == OptionsScreen::kControllerPage) return kControllerHelp;
    return page == OptionsScreen::kSavePage ? kListHelp : kOptionHelp;
}

}  // namespace

// The help bar fades from the list's buttons to the page's while a page opens, and back while
// it closes.
void OptionsScreen::HelpBarLayout(uint8_t& layout, float& alpha) const {
    alpha = 1.0f;
    layout = kListHelp;
    // The save page keeps the list's buttons and the controller page shows its own, both at full
    // strength, so neither fades while it is open.
    if (openPage == kSavePage) return;
    if (openPage == kControllerPage) {
        layout = kControllerHelp;
        return;
    }
    if (pageClock == 0.0f) return;
    const float u = pageClock;
    // The old buttons are gone at 10 before the new ones rise: 5 gives the list's layout at 0.5,
    // 15 the option pages' at 0.5.
    if (u < 10.0f) {
        alpha = (10.0f - u) * 0.1f;
    } else if (u < 20.0f) {
        alpha = (u - 10.0f) * 0.1f;
        layout = kOptionHelp;
    } else if (u < 50.0f) {
        if (openPage == kControllerPage || previousPage == kControllerPage) {
            layout = kControllerHelp;
        } else if (openPage != kSavePage && previousPage != kSavePage) {
            layout = kOptionHelp;
        }
    } else if (u < 60.0f) {
        // The fade-out takes its layout from previousPage, not openPage: 55 gives that page's
        // buttons at 0.5, 65 the list's at 0.5.
        alpha = (60.0f - u) * 0.1f;
        layout = PageHelp(previousPage);
    } else if (u < 70.0f) {
        alpha = (u - 60.0f) * 0.1f;
    }
}

void OptionsScreen::DrawTitleBar() {
    if (!titleBar) return;
    const float c = mainClock;
    if (mainTimeline.Crossed(70.0f) || mainTimeline.Crossed(121.0f) ||
        mainTimeline.Crossed(200.0f) || mainTimeline.Crossed(360.0f)) {
        titleBar->ResetMatrices();
    }
    // 120 is matched exactly as the resting point; any clock value past it, up to 130, draws the
    // title moving out.
    if (From(c, 70.0f, 120.0f) || From(c, 360.0f, 370.0f)) {
        titleBar->DrawTitleIn();
    } else if (c == 120.0f) {
        titleBar->DrawTitle();
    } else if ((c > 120.0f && c < 130.0f) || From(c, 200.0f, 210.0f)) {
        titleBar->DrawTitleOut();
    }

    const bool shown =
        (c >= 70.0f && c <= 130.0f) || (c >= 200.0f && c <= 210.0f) || (c >= 360.0f && c <= 370.0f);
    RenderDevice* device = Shell().app.Device();
    if (!shown || !device) return;
    Matrix bar;
    titleBar->GetMatrix(bar);
    device->SetRenderState(RenderState::Lighting, 0);
    Engine().graphics.SetAlphaBlend();
    DrawQuad(unitQuad, titleTexture,
             Matrix::Scaling(kTitleWidth, kTitleHeight, 1.0f) * bar *
                 Matrix::Translation(0.0f, 0.0f, kTitleFront));
    if (!helpBar) return;
    uint8_t layout = kListHelp;
    float alpha = 1.0f;
    HelpBarLayout(layout, alpha);
    helpBar->SetAlpha(alpha);
    Matrix second;
    titleBar->GetSecondMatrix(second);
    helpBar->Draw(second, layout);
}

}  // namespace bex
