/*
 * Draws a player's slot cursor as quads cut from the picture sheet, with position, alpha and burst
 * all worked out from the player's clock and slide value. SetPadAssignmentStates has to run first,
 * as the drawing code sets no texture or stage states itself. The quads share one vertex buffer,
 * hMenuQuad, so each is written and drawn before the next write replaces it. DrawPadCursor lays
 * down the frame and the marker, then hands the frame's matrix to DrawClaimBurst while its player
 * is in the burst.
 */
#include "modes/exhibition/PadCursorDraw.h"

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/MenuFrameStates.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/PadCursor.h"
#include "modes/exhibition/SheetQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kColouredFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
// Twelve bytes of position, four of colour and eight of texture coordinates.
constexpr uint32_t kColouredStride = 24;
constexpr float kPadCursorDrawSlideTicks = 6.0f;
constexpr float kCursorLift = 1.5f;
constexpr float kPadCursorDrawCursorDepth = -80.0f;
// Slightly off the frame's depth, so the two quads do not lie in one plane.
constexpr float kMarkerDepth = -80.01f;
constexpr float kFrameScale = 0.75f;
constexpr float kMarkerScale = 0.7f;
constexpr float kHalf = 1.0f;
constexpr float kBurstStart = 20.0f;
constexpr float kBurstEnd = 30.0f;

void DrawMenuQuad(const ExhibitionScreen& screen, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    device->SetTransform(TransformType::World, world);
    device->SetVertexFormat(kColouredFormat);
    graphics.SetStreamSource(0, screen.hMenuQuad, kColouredStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

}  // namespace

void SetPadAssignmentStates(ExhibitionScreen& screen) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetBlendedPieceStates(*device, graphics, false);
    // Texture alpha times vertex alpha, which is how PadCursorAlpha fades a quad.
    device->SetTextureStageState(0, TextureStageState::AlphaOp,
                                 static_cast<uint32_t>(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    graphics.SetLinearFilter();
    device->SetTexture(0, TextureOf(screen.apVsPicture[0]));
    graphics.SetMaterial(screen.material);
}

float PadCursorAlpha(float p) {
    if (p <= 10.0f) return p * 0.1f;
    if (p < 20.0f) return (20.0f - p) * 0.1f;
    // Reached by a claim, which starts at 21; a cancelled clock goes back to 0 on crossing 20. So
    // 15 gives 0.5 on the way out, while 25 gives full alpha.
    if (p < kBurstEnd) return 1.0f;
    if (p < 40.0f) return (40.0f - p) * 0.1f;
    return 0.0f;
}

void DrawPadCursor(ExhibitionScreen& screen, uint8_t k) {
    if (k >= ExhibitionScreen::kPads || !Shell().app.Device() || !screen.hMenuQuad) return;
    const float p = screen.afPadClock[k];
    if (p <= 0.0f || p >= 40.0f) return;
    // A cursor of 6 (not started) or outside the type's slots has no window to stand over.
    SlotPlace to{};
    if (!SlotWindowPlace(screen.bExhibitionType, screen.abPadCursor[k], to)) return;
    // SlotWindowPlace leaves its output alone when it fails, so a previous slot outside the type
    // makes the cursor stand still.
    SlotPlace from = to;
    SlotWindowPlace(screen.bExhibitionType, screen.abPadPrevious[k], from);
    const float fade = screen.afPadFade[k];
    // Fade 0 is the previous place and 6 the new one: from slot 0 to 1 of type 0, fade 3 gives (3
    // * -6 + 3 * -2.5) / 6 = -4.25.
    const float x =
        ((kPadCursorDrawSlideTicks - fade) * from.x + fade * to.x) / kPadCursorDrawSlideTicks;
    const float y =
        ((kPadCursorDrawSlideTicks - fade) * from.y + fade * to.y) / kPadCursorDrawSlideTicks +
        kCursorLift;
    const uint32_t colour = VertexColour(1.0f, 1.0f, 1.0f, PadCursorAlpha(p));

    const Matrix cursor = Matrix::Scaling(kFrameScale, kFrameScale, kFrameScale) *
                          Matrix::Translation(x, y, kPadCursorDrawCursorDepth);
    if (WriteColouredQuad(screen.hMenuQuad, kHalf, colour, kCursorFrameCell))
        DrawMenuQuad(screen, cursor);
    if (WriteColouredQuad(screen.hMenuQuad, kHalf, colour, OwnerMarkerCell(k)))
        DrawMenuQuad(screen, Matrix::Scaling(kMarkerScale, kMarkerScale, kMarkerScale) *
                                 Matrix::Translation(x, y, kMarkerDepth));
    if (p >= kBurstStart && p < kBurstEnd) screen.DrawClaimBurst(cursor);
}

// Each player within ten ticks of its claim: the cursor frame growing and fading in the
// claimed slot's colour, added to what lies behind.
void ExhibitionScreen::DrawClaimBurst(const Matrix& cursor) {
    if (!Shell().app.Device() || !hMenuQuad) return;
    GraphicsDevice& graphics = Engine().graphics;
    for (uint8_t k = 0; k < kPads; ++k) {
        const float p = afPadClock[k];
        const int slot = abPadCursor[k];
        // The slot test also drops a player who has no cursor yet.
        if (p < kBurstStart || p >= kBurstEnd || slot >= SlotCount(bExhibitionType)) continue;
        const float fade = (kBurstEnd - p) * 0.1f;
        const SlotColour c = LoadSlotColour(slot);
        if (!WriteColouredQuad(hMenuQuad, kHalf,
                               VertexColour(c.r * fade, c.g * fade, c.b * fade, fade),
                               kCursorFrameCell))
            continue;
        // At clock 25 this is 1.33, which with the frame's own 0.75 scale gives a burst of size
        // 1.0.
        const float grow = 1.0f + (p - kBurstStart) / 15.0f;
        graphics.SetAdditiveBlend();
        DrawMenuQuad(*this, Matrix::Scaling(grow, grow, kFrameScale) * cursor);
    }
    // Put back so that later quads are not added to the picture as well.
    graphics.SetAlphaBlend();
}

}  // namespace bex
