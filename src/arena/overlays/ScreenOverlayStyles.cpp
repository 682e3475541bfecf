/*
 * Holds the drawing of the four overlay styles. Each routine calls SetStates with a texture factor
 * before its geometry and then draws fixed parts of the one picture. Movement comes purely from
 * the counter passed in: it turns and shades the card, picks picture cells for the blinking pieces
 * and sets the strip's brightness, while the static piece takes no counter.
 */
#include <cmath>

#include "arena/hall/HallColours.h"
#include "arena/overlays/ScreenOverlay.h"
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"

namespace bex {

namespace {

constexpr uint32_t kScreenOverlayStylesWhite = 0xFFFFFFFFu;
constexpr float kSide = ScreenOverlay::kTextureSide;

// All four channels at g.
uint32_t Grey(float g) {
    return PackHallColour({g, g, g, g});
}

}  // namespace

// The card is real 3D geometry in a 100 x 100 viewport. The view, projection and world transforms
// set here stay on the device afterwards; the viewport is put back at the end, without which later
// draws would land in the small corner.
void ScreenOverlay::DrawCard(RenderDevice& device, int32_t counter) {
    GraphicsDevice& graphics = Engine().graphics;
    const Viewport screen = Engine().camera.secondViewport;
    Viewport corner;
    // With the second viewport at 0, 0 the corner starts at 499, 17: the casts drop the fractions
    // of 499.99997 and 17.14.
    corner.x = static_cast<uint32_t>((static_cast<float>(screen.x) + 450.0f) * 1.111111f);
    corner.y = static_cast<uint32_t>((static_cast<float>(screen.y) + 16.0f) * 1.0714285f);
    corner.width = corner.height = 100;
    corner.minZ = 0.0f;
    corner.maxZ = 1.0f;
    device.SetViewport(corner);
    // The eye is one unit from the card and looks along negative z, so positive x points left on
    // the screen; that is why the front face has u = 0 at x = 1. Half the view is tan(22.5
    // degrees) = 0.414 high, so a card of half height 0.3 fills about 72 of the 100 pixels when
    // facing the eye.
    device.SetTransform(
        TransformType::View,
        Matrix::LookAtLH({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}));
    device.SetTransform(TransformType::Projection,
                        Matrix::PerspectiveFovLH(kPi * 0.25f, 1.0f, 0.1f, 1000.0f));
    device.SetTexture(0, TextureOf(texture));
    device.SetTexture(1, nullptr);
    device.SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));

    // Edge-on at counter 0, a tenth of a radian more every draw.
    const float angle = static_cast<float>(counter) * 0.1f + 1.5707964f;
    // Brightness and alpha follow how far the card faces the eye: about 0 at counter 0, where the
    // alpha test drops it whole, and about 1 at counter 16. This call turns culling off, so it
    // must precede the cull mode below.
    SetStates(Grey(std::fabs(std::cos(angle))));
    // The face turned away is the one culled, so front and back never show together.
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::CounterClockwise));
    device.SetTransform(TransformType::World,
                        Matrix::RotationY(angle) * Matrix::Scaling(0.3f, 0.3f, 0.3f));
    device.SetVertexFormat(kCardFormat);
    graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, kCardVertices / 3, kCard.data(),
                             sizeof(OverlayCardVertex));

    device.SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::SelectArg1));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::SelectArg1));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetRenderState(RenderState::TextureFactor, kScreenOverlayStylesWhite);
    device.SetViewport(screen);
}

void ScreenOverlay::DrawBlinkingPieces(int32_t counter) {
    // Unsigned, so the remainders stay non-negative once the counter has wrapped below zero. At
    // step 7 the first piece takes row 224 (7 % 2 = 1) and the last takes row 176 + 16 * 2 = 208.
    const uint32_t step = static_cast<uint32_t>(counter);
    SetStates(kScreenOverlayStylesWhite);
    DrawPiece(472, 39, texture, kSide, kSide, 64, step % 2 == 0 ? 192.0f : 224.0f, 48, 32, 1);
    DrawPiece(575, 39, texture, kSide, kSide, 112, 192, 48, 32, 1);
    DrawPiece(516, 47, texture, kSide, kSide, 160, static_cast<float>(176 + 16 * (step % 5)), 56,
              16, 1);
}

void ScreenOverlay::DrawPulsingStrip(RenderDevice& device, int32_t counter) {
    // One pulse lasts pi / 0.025, about 126 draws, from dark at counter 0 to brightest near
    // counter 63.
    SetStates(Grey(std::fabs(std::sin(static_cast<float>(counter) * 0.025f))));
    // Both changes must follow SetStates. With the alpha test left on, a factor below 39 would cut
    // out the whole strip instead of letting it fade.
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
    DrawPiece(65, 324, texture, kSide, kSide, 0, 161, 256, 14, 2);
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
}

void ScreenOverlay::DrawStaticPiece() {
    SetStates(kScreenOverlayStylesWhite);
    DrawPiece(479, 34, texture, kSide, kSide, 112, 224, 48, 32, 2);
}

}  // namespace bex
