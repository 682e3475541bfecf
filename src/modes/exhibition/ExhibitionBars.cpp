/*
 * Draws the title bars, the help bar and its legend from the screen's clock. Ranges of fClock
 * decide whether a bar slides in, stands or slides out; at the holds -45 and 0, where fClock
 * rests, the back clock drives the help bar instead. DrawBars first restarts the bars' own clocks
 * where a phase begins, then draws the bars, then has DrawTitles lay the title picture on the bar
 * that is up, and ends with the legend and the help text.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kMenuHelpKind = 6;
constexpr uint8_t kLineupHelpKind = 4;
constexpr uint8_t kHelpLayout = 0;
constexpr int kMenuHelpMessage = 116;
constexpr uint32_t kQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kQuadStride = 24;

// The lower bound belongs to the range and the upper one does not, so neighbours such as -110 to
// -100 and -100 to -55 neither overlap nor leave a gap.
bool Within(float c, float from, float to) {
    return c >= from && c < to;
}

}  // namespace

// Bar B with the help bar and its legend in the menu phases; bar A with the line-up header in
// the selection phases.
void ExhibitionScreen::DrawBars() {
    if (!pTitleUnderBarA || !pTitleUnderBarB || !pHelpUnderBar) return;
    const float c = fClock;
    const bool backRuns = fBackClock != 0.0f;
    // Restarts come before the drawing, so a slide that begins this frame starts from its first
    // step. Bar B slides in from -110, slides in again after -44 on the way back, and slides out
    // from 1 and from 2000.
    for (float t : {-110.0f, -44.0f, 1.0f, 2000.0f}) {
        if (clockTimeline.Crossed(t)) pTitleUnderBarB->ResetClock();
    }
    if (clockTimeline.Crossed(-55.0f)) {
        pHelpUnderBar->SetKind(kMenuHelpKind);
        pHelpUnderBar->ResetClock();
    }
    if (clockTimeline.Crossed(-44.0f) || clockTimeline.Crossed(126.0f) ||
        clockTimeline.Crossed(180.0f) || clockTimeline.Crossed(250.0f)) {
        pHelpUnderBar->ResetClock();
        pTitleUnderBarA->ResetClock();
    }
    if (clockTimeline.Crossed(44.0f)) {
        // The kind changes here because the help bar comes back for the line-up phases with other
        // contents than it had in the menu phases.
        pHelpUnderBar->SetKind(kLineupHelpKind);
        pHelpUnderBar->ResetClock();
        pTitleUnderBarA->ResetClock();
    }
    // The back clock starts the help bar's slide-out at the -45 hold and, from 35 on, its slide-in
    // at the 0 hold.
    if (backTimeline.Crossed(2.0f) || backTimeline.Crossed(35.0f)) pHelpUnderBar->ResetClock();

    // Below zero means no legend and no help text this frame. The line-up phases leave it so,
    // although they draw the help bar.
    float legendAlpha = -1.0f;
    const bool comingBack = bBackRequest == 1;
    if (c < -110.0f) return;
    if (Within(c, -110.0f, -100.0f)) {
        pTitleUnderBarB->DrawTitleIn();
    } else if (Within(c, -100.0f, -55.0f)) {
        pTitleUnderBarB->DrawTitle();
    } else if (Within(c, -55.0f, -45.0f)) {
        pTitleUnderBarB->DrawTitle();
        pHelpUnderBar->DrawSlideIn();
        // Fades in over the ten ticks of the slide: at -50 this gives 5 * 0.1 = 0.5.
        legendAlpha = (c + 55.0f) * 0.1f;
    } else if (c == -45.0f) {
        pTitleUnderBarB->DrawTitle();
        if (!backRuns) {
            pHelpUnderBar->Draw();
            legendAlpha = 1.0f;
        } else if (fBackClock <= 10.0f) {
            pHelpUnderBar->DrawSlideOut();
            legendAlpha = (10.0f - fBackClock) * 0.1f;
        }
    } else if (c > -45.0f && c < -35.0f) {
        if (comingBack) {
            pTitleUnderBarB->DrawTitleIn();
        } else {
            pTitleUnderBarB->DrawTitle();
            pHelpUnderBar->DrawSlideOut();
            legendAlpha = (-35.0f - c) * 0.1f;
        }
    } else if (c >= -35.0f && c <= 0.0f) {
        if (comingBack) {
            pTitleUnderBarB->DrawTitleIn();
        } else {
            pTitleUnderBarB->DrawTitle();
        }
        if (c == 0.0f && backRuns && fBackClock >= 35.0f) {
            pHelpUnderBar->DrawSlideIn();
            legendAlpha = (fBackClock - 35.0f) * 0.1f;
        }
    } else if (c > 0.0f && c < 10.0f) {
        pTitleUnderBarB->DrawTitleOut();
    } else if (Within(c, 44.0f, 54.0f) || Within(c, 180.0f, 190.0f)) {
        pTitleUnderBarA->DrawTitleIn();
        pHelpUnderBar->DrawSlideIn();
        DrawLineupHeader();
    } else if (Within(c, 54.0f, 125.0f) || Within(c, 190.0f, 250.0f)) {
        pTitleUnderBarA->DrawTitle();
        pHelpUnderBar->Draw();
        DrawLineupHeader();
    } else if (Within(c, 125.0f, 136.0f) || Within(c, 250.0f, 260.0f)) {
        pTitleUnderBarA->DrawTitleOut();
        pHelpUnderBar->DrawSlideOut();
    } else if (Within(c, 2000.0f, 2030.0f)) {
        pTitleUnderBarB->DrawTitleOut();
    }

    DrawTitles();
    if (legendAlpha < 0.0f) return;
    Matrix second;
    pTitleUnderBarB->GetSecondMatrix(second);
    if (pHelpBar) {
        // The back clock can run past 45 while fClock rests at 0; at 50 the sum gives 1.5, so it
        // is capped here.
        pHelpBar->SetAlpha(legendAlpha > 1.0f ? 1.0f : legendAlpha);
        pHelpBar->Draw(second, kHelpLayout);
    }
    DrawMenuHelpText();
}

void ExhibitionScreen::DrawTitles() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !hTitleQuad) return;
    const float c = fClock;
    TextureEntry* title = nullptr;
    MenuUnderBar* bar = nullptr;
    Matrix scale = Matrix::Scaling(16.0f, 2.0f, 1.0f);
    if (Within(c, -110.0f, 10.0f) || Within(c, 2000.0f, 2030.0f)) {
        title = apTitleTexture[0];
        bar = pTitleUnderBarB.get();
        scale = Matrix::Scaling(12.8f, 2.0f, 1.0f);
    } else if (Within(c, 44.0f, 136.0f)) {
        title = apTitleTexture[1];
        bar = pTitleUnderBarA.get();
    } else if (Within(c, 180.0f, 260.0f)) {
        title = apTitleTexture[2];
        bar = pTitleUnderBarA.get();
    }
    if (!title || !bar) return;
    Matrix placement;
    bar->GetMatrix(placement);
    GraphicsDevice& graphics = Engine().graphics;
    // Depth testing is switched on only when a depth surface is bound.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetTexture(0, title->texture);
    // Factors apply from left to right: the quad is sized, moved 0.1 along the bar's own z axis,
    // then placed with the bar. The offset stands after the scaling and keeps the picture out of
    // the bar's plane, where the two would compete for depth.
    device->SetTransform(TransformType::World,
                         scale * Matrix::Translation(0.0f, 0.0f, -0.1f) * placement);
    device->SetVertexFormat(kQuadFormat);
    graphics.SetStreamSource(0, hTitleQuad, kQuadStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

// Message 116 on the help bar, lit by the panel light.
void ExhibitionScreen::DrawMenuHelpText() {
    GameMenu& menu = Frontend().menu;
    if (!menu.messageText || !pHelpUnderBar) return;
    Matrix bar;
    pHelpUnderBar->GetMatrix(bar);
    menu.messageText->SetBoxSize(25.0f, 2.0f);
    // The panel light is on for this one text only, so the enable and disable calls have to stay
    // paired.
    if (menu.lights) menu.lights->EnablePanelLight();
    menu.messageText->DrawMessage3D(
        kMenuHelpMessage,
        Matrix::Scaling(1.5f, 1.5f, 1.0f) * Matrix::Translation(0.0f, 0.0f, -0.01f) * bar, 1.0f);
    if (menu.lights) menu.lights->DisablePanelLight();
}

}  // namespace bex
