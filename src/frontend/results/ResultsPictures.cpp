/*
 * Draws one picture for each slot of the match type, faded by the main clock. DrawPictures takes
 * the count and places from the layout tables, and DrawPicture rewrites the vertex buffer it
 * shares with the stamps before each draw.
 */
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

constexpr float kPictureHalf = 5.5f;
constexpr float kPictureDepth = -60.0f;

// The pictures fade in over 60..70 and out over 310..320.
float PictureAlpha(float c) {
    if (c < 60.0f) return 0.0f;
    // At 65 this gives 5 * 0.1 = 0.5; the fade out gives the same at 315.
    if (c < 70.0f) return (c - 60.0f) * 0.1f;
    if (c <= 310.0f) return 1.0f;
    if (c < 320.0f) return (320.0f - c) * 0.1f;
    return 0.0f;
}

}  // namespace

void ResultsScreen::DrawPictures() {
    const uint8_t type = Match().rules.matchType;
    const int count = results_layout::SlotCount(type);
    for (int slot = 0; slot < count; ++slot) {
        // The presence test lets a lone picture move to the middle of its side: in type 0, slot 0
        // goes from y 6 to y 1 when slot 1 is absent.
        const ResultsPoint at = results_layout::PicturePosition(
            type, slot, [this](int other) { return SlotPresent(other); });
        DrawPicture(slot, at.x, at.y);
    }
}

void ResultsScreen::DrawPicture(int slot, float x, float y) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !hStampQuad) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Depths left by earlier drawing are dropped so that they cannot hide this picture.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    BeginFadingQuad(material, PictureAlpha(fClock));
    WriteLitQuad(hStampQuad, -kPictureHalf, kPictureHalf, kPictureHalf, -kPictureHalf,
                 kWholePicture);
    device->SetTexture(0, TextureOf(apPicture[static_cast<size_t>(slot)]));
    DrawSheetQuad(hStampQuad, kVsQuadFormat, kVsQuadStride,
                  Matrix::Translation(x, y, kPictureDepth));
}

}  // namespace bex
