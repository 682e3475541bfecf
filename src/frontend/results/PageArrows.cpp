/*
 * Draws the left and right page arrows of the new items page, swaying sideways in mirror image,
 * with a glow over one of them during a flip. The screen's clock sets how opaque the arrows are,
 * and fFlipClock sets the glow's side, strength and size. Both arrows and the glow share one quad,
 * so each is written and drawn before the next is written.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/results/ResultsDraw.h"
#include "frontend/results/ResultsScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr SheetCell kLeftArrow{0.0f, 0.0f, 0.5f, 1.0f};
constexpr SheetCell kRightArrow{0.5f, 0.0f, 1.0f, 1.0f};
constexpr float kArrowX = 19.0f;
constexpr float kArrowScale = 2.0f;
constexpr float kArrowDepth = -60.0f;

// Fades in from 350 to 360 and out from 370 to 380: 355 and 375 both give 0.5.
float ArrowAlpha(float c) {
    if (c <= 350.0f) return 0.0f;
    if (c < 360.0f) return (c - 350.0f) * 0.1f;
    if (c <= 370.0f) return 1.0f;
    if (c < 380.0f) return (380.0f - c) * 0.1f;
    return 0.0f;
}

// Channels come in as 0 to 255, not 0 to 1; fractions are dropped and the mask keeps each within
// its own byte.
uint32_t Argb(float a, float r, float g, float b) {
    auto byte = [](float v) { return static_cast<uint32_t>(v) & 0xFFu; };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace

void ResultsScreen::DrawPageArrows() {
    float& bob = Frontend().results.arrowBob;
    // Four degrees a tick make one sway last 90 ticks. It is stepped before the device check, so
    // it keeps running when nothing can be drawn.
    bob += 4.0f * Shell().frame.delta;
    if (bob >= 360.0f) bob -= 360.0f;
    RenderDevice* device = Shell().app.Device();
    if (!device || !hIconQuad) return;
    const float offset = std::sin(bob * kRadiansPerDegree) * 0.25f;
    const uint32_t colour = Argb(255.0f * ArrowAlpha(fClock), 255.0f, 255.0f, 255.0f);
    const Matrix scale = Matrix::Scaling(kArrowScale, kArrowScale, 1.0f);
    BeginColouredQuad(false);
    device->SetTexture(0, TextureOf(pArrowTexture));
    WriteColouredQuad(hIconQuad, 1.0f, colour, kLeftArrow);
    DrawSheetQuad(hIconQuad, kMenuQuadFormat, kMenuQuadStride,
                  scale * Matrix::Translation(-kArrowX - offset, 0.0f, kArrowDepth));
    WriteColouredQuad(hIconQuad, 1.0f, colour, kRightArrow);
    DrawSheetQuad(hIconQuad, kMenuQuadFormat, kMenuQuadStride,
                  scale * Matrix::Translation(kArrowX + offset, 0.0f, kArrowDepth));
    if (fFlipClock == 0.0f) return;

    // The arrow of the flip's direction glows, growing as the glow fades.
    const bool back = fFlipClock < 0.0f;
    const float h = static_cast<float>(static_cast<int>(std::fabs(fFlipClock)));
    // At 5 ticks the glow has strength 0.5 and scale 2.5; from 10 ticks on the clamp holds it at
    // zero.
    const float g = std::max(0.0f, 1.0f - h * 0.1f);
    const float glowScale = kArrowScale + h * 0.1f;
    BeginColouredQuad(true);
    WriteColouredQuad(hIconQuad, 1.0f, Argb(255.0f * g, 200.0f * g, 218.0f * g, 218.0f * g),
                      back ? kLeftArrow : kRightArrow);
    const float x = back ? -kArrowX - offset : kArrowX + offset;
    DrawSheetQuad(
        hIconQuad, kMenuQuadFormat, kMenuQuadStride,
        Matrix::Scaling(glowScale, glowScale, 1.0f) * Matrix::Translation(x, 0.0f, kArrowDepth));
    // Puts ordinary alpha blending back after the glow's own quad set-up.
    Engine().graphics.SetAlphaBlend();
}

}  // namespace bex
