/*
 * Draws the title with its start prompt, and the sliding title bar with its text and help bar.
 * DrawTitle places two quads at fixed positions, while DrawTitleBar picks its phase from the main
 * clock, moves the bar, and then hangs the text on the resulting matrix. Both turn depth, culling
 * and lighting off for their flat quads.
 */
#include "engine/EngineObjects.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kTitleDepth = -35.1f;
constexpr float kTitleTextWidth = 12.8f;
constexpr float kTitleTextHeight = 2.0f;
constexpr float kTitleTextFront = -0.1f;
constexpr uint8_t kHelpLayout = 0;

bool Within(float c, float low, float high) {
    return c >= low && c <= high;
}
// Excludes the low end, unlike Within: at exactly 330, where Reenter puts the clock, the bar
// neither moves nor shows.
bool Above(float c, float low, float high) {
    return c > low && c <= high;
}

void SetFlatStates(RenderDevice& device) {
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetRenderState(RenderState::Lighting, 0);
    Engine().graphics.SetAlphaBlend();
}

}  // namespace

void MainMenuScreen::DrawTitle() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    SetFlatStates(*device);
    DrawQuad(titleQuad, titleTexture, Matrix::Translation(1.0f, 5.0f, kTitleDepth));
    DrawQuad(promptQuad, promptTexture, Matrix::Translation(0.0f, -12.5f, kTitleDepth));
    device->SetRenderState(RenderState::Lighting, Engine().graphics.lighting ? 1 : 0);
}

void MainMenuScreen::DrawTitleBar() {
    const float c = clock;
    if (!titleBar || c < 40.0f) return;
    // A slide starts from fresh matrices, so they are reset around the times a slide begins. 330
    // is not in the list because Reenter resets them itself.
    if (mainTimeline.Crossed(40.0f) || mainTimeline.Crossed(121.0f) ||
        mainTimeline.Crossed(200.0f) || mainTimeline.Crossed(731.0f) ||
        mainTimeline.Crossed(1000.0f)) {
        titleBar->ResetMatrices();
    }
    if (c < 120.0f || Above(c, 330.0f, 360.0f) || Above(c, 730.0f, 760.0f)) {
        titleBar->DrawTitleIn();
    } else if (c == 120.0f) {
        titleBar->DrawTitle();
    } else if (Above(c, 120.0f, 130.0f) || Within(c, 200.0f, 210.0f) ||
               Within(c, 1000.0f, 1030.0f)) {
        titleBar->DrawTitleOut();
    }

    // Repeats the phases above as visible spans: 125 is sliding out and shown, while 150 falls in
    // none of them and returns before the render states are touched.
    const bool shown = Within(c, 40.0f, 130.0f) || Within(c, 200.0f, 210.0f) ||
                       Above(c, 330.0f, 360.0f) || Above(c, 730.0f, 760.0f) ||
                       Within(c, 1000.0f, 1030.0f);
    RenderDevice* device = Shell().app.Device();
    if (!shown || !device) return;
    Matrix bar;
    titleBar->GetMatrix(bar);
    SetFlatStates(*device);
    // The unit quad runs from -1 to 1, so the text measures 25.6 by 4 before the bar's matrix. The
    // bar's matrix is applied last, which keeps the text on the bar while it slides.
    DrawUnitQuad(titleBarText, Matrix::Scaling(kTitleTextWidth, kTitleTextHeight, 1.0f) *
                                   Matrix::Translation(0.0f, 0.0f, kTitleTextFront) * bar);
    Matrix second;
    titleBar->GetSecondMatrix(second);
    if (helpBar) helpBar->Draw(second, kHelpLayout);
}

}  // namespace bex
