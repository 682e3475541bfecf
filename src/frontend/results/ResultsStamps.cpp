/*
 * Draws the winner, loser and draw stamps over the pictures. The three public methods choose the
 * sides and look up their places by match type, and DrawStamp does the drawing for all of them
 * with one texture, one vertex buffer and the main clock. The sides must have been read from the
 * match result before the first stamp is drawn.
 */
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/results/ResultsDraw.h"
#include "frontend/results/ResultsLayout.h"
#include "frontend/results/ResultsScreen.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Quarters of the stamp texture.
constexpr int kWinnerQuarter = 0;
constexpr int kLoserQuarter = 1;
constexpr int kDrawQuarter = 2;
constexpr float kStampHalfWidth = 2.56f;
constexpr float kStampHalfHeight = 0.64f;
constexpr float kStampDepth = -88.0f;
constexpr float kStampTurn = 20.0f;

}  // namespace

void ResultsScreen::DrawWinnerStamp() {
    const results_layout::StampPlaces places =
        results_layout::StampPositions(Match().rules.matchType);
    // The number of sides depends on the type, so a side that is valid for four is refused for
    // two. A type without a layout has zero sides and gets no stamp.
    if (bWinningSide < 0 || bWinningSide >= places.sides) return;
    const ResultsPoint at = places.side[static_cast<size_t>(bWinningSide)];
    DrawStamp(kWinnerQuarter, at.x, at.y);
}

// The two-team types stamp the losing side; the others every side but the winner's.
void ResultsScreen::DrawLoserStamps() {
    const results_layout::StampPlaces places =
        results_layout::StampPositions(Match().rules.matchType);
    if (places.sides == 2) {
        if (bLosingSide < 0 || bLosingSide >= places.sides) return;
        const ResultsPoint at = places.side[static_cast<size_t>(bLosingSide)];
        DrawStamp(kLoserQuarter, at.x, at.y);
        return;
    }
    // In type 3 with side 1 as the winner, sides 0 and 2 are stamped, at (0, 2) and (3.5, -1.5).
    for (int side = 0; side < places.sides; ++side) {
        if (side == bWinningSide) continue;
        const ResultsPoint at = places.side[static_cast<size_t>(side)];
        DrawStamp(kLoserQuarter, at.x, at.y);
    }
}

void ResultsScreen::DrawDrawStamps() {
    const results_layout::StampPlaces places =
        results_layout::DrawStampPositions(Match().rules.matchType);
    for (int k = 0; k < places.sides; ++k) {
        const ResultsPoint at = places.side[static_cast<size_t>(k)];
        DrawStamp(kDrawQuarter, at.x, at.y);
    }
}

// The stamp bounces as it lands: larger in the frames that pass 120, 122, 124, 126 and 128.
void ResultsScreen::DrawStamp(int quarter, float x, float y) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !hStampQuad) return;
    // The first match wins, so a long frame that passes several marks takes the largest scale.
    // Frames between the marks fall back to 1, which makes the bounce.
    float scale = 1.0f;
    if (clockTimeline.Crossed(120.0f)) {
        scale = 1.4f;
    } else if (clockTimeline.Crossed(122.0f)) {
        scale = 1.2f;
    } else if (clockTimeline.Crossed(124.0f)) {
        scale = 1.1f;
    } else if (clockTimeline.Crossed(126.0f) || clockTimeline.Crossed(128.0f)) {
        scale = 1.05f;
    }
    // The fade out runs from 300 to 310: at 305 the alpha is 5 * 0.1 = 0.5. Frame stops drawing
    // stamps at 310, so the value does not go below zero.
    const float alpha = fClock <= 300.0f ? 1.0f : (310.0f - fClock) * 0.1f;
    BeginFadingQuad(material, alpha);
    // Quarter 1 covers v from 0.25 to 0.5.
    const float v0 = 0.25f * static_cast<float>(quarter);
    WriteLitQuad(hStampQuad, -kStampHalfWidth, kStampHalfHeight, kStampHalfWidth, -kStampHalfHeight,
                 {0.0f, v0, 1.0f, v0 + 0.25f});
    device->SetTexture(0, TextureOf(pStampTexture));
    // Scaling and turning come before the translation, so the stamp grows and tilts about its own
    // centre and not about the screen's origin.
    DrawSheetQuad(hStampQuad, kVsQuadFormat, kVsQuadStride,
                  Matrix::Scaling(scale, scale, 1.0f) *
                      Matrix::RotationZ(kStampTurn * kRadiansPerDegree) *
                      Matrix::Translation(x, y, kStampDepth));
}

}  // namespace bex
