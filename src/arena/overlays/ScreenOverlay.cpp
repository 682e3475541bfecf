/*
 * Draws one of four small animations over the frame, chosen by a style number, inside a scene of
 * its own. Draw loads the shared picture on first use, hands the style's counter to the matching
 * routine and steps the counter afterwards, so the first draw of a style sees 0. The routines put
 * their render states in place with SetStates and place rectangles of the picture with DrawPiece.
 * The device comes from the shell and may be null; then nothing is drawn, but the counter still
 * advances.
 */
#include "arena/overlays/ScreenOverlay.h"

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

void SetStage0(RenderDevice& device, TextureStageState state, uint32_t value) {
    device.SetTextureStageState(0, state, value);
}

}  // namespace

ScreenOverlay::~ScreenOverlay() = default;

void ScreenOverlay::Draw(int style) {
    // Callers pass 0..3; anything else has no counter to step.
    if (style < 0 || style >= kStyles) return;
    if (!loaded) Load();
    GraphicsDevice& graphics = Engine().graphics;
    int32_t& counter = counters[static_cast<size_t>(style)];
    graphics.BeginScene();
    // The scene calls stay outside this test, so begin and end remain paired when there is no
    // device.
    if (RenderDevice* device = Shell().app.Device()) {
        switch (style) {
            case 0:
                DrawCard(*device, counter);
                break;
            case 1:
                DrawBlinkingPieces(counter);
                break;
            case 2:
                DrawPulsingStrip(*device, counter);
                break;
            default:
                DrawStaticPiece();
                break;
        }
    }
    graphics.EndScene();
    // Wraps instead of overflowing after 2^31 draws.
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
}

// Draw's test of loaded is what makes this run once; a direct call asks for the texture again.
void ScreenOverlay::Load() {
    texture = Engine().textures.LoadTexture(kTextureName, 0);
    if (!texture) LoadFailed("ScreenOverlay::Load: Load Failed  %s", kTextureName);
    // Tried once: a missing picture is not looked for again every frame.
    loaded = 1;
}

// Sets what the pieces rely on instead of trusting what an earlier draw left. A style that needs
// something else has to change it after this call, as DrawCard does with culling and
// DrawPulsingStrip with blending.
void ScreenOverlay::SetStates(uint32_t textureFactor) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    // The test sees the alpha after modulation. Under a factor alpha of 64, a texel of alpha 255
    // gives 64 and passes the reference of 39, while a texel of 128 gives about 32 and is dropped.
    device->SetRenderState(RenderState::AlphaRef, kAlphaReference);
    // The reference only means something with a comparison that can fail.
    device->SetRenderState(RenderState::AlphaFunc, StateValue(CompareFunc::GreaterEqual));
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::Always));
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::TextureFactor, textureFactor);
    SetStage0(*device, TextureStageState::AddressU, StateValue(TextureAddress::Wrap));
    SetStage0(*device, TextureStageState::AddressV, StateValue(TextureAddress::Wrap));
    SetStage0(*device, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    // The vertices carry no colour of their own, so the texture factor is the only tint and fade a
    // piece gets.
    SetStage0(*device, TextureStageState::ColorArg1, TextureArg::kTexture);
    SetStage0(*device, TextureStageState::ColorArg2, TextureArg::kTFactor);
    SetStage0(*device, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    SetStage0(*device, TextureStageState::AlphaArg1, TextureArg::kTexture);
    SetStage0(*device, TextureStageState::AlphaArg2, TextureArg::kTFactor);
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
}

// The rectangle is in texels and the position in pixels; only the size is scaled. A rectangle 0,
// 161, 256, 14 of a 256 x 256 texture at scale 2 covers 512 x 28 pixels, with v from 161 / 256 =
// 0.629 to 175 / 256 = 0.684. The texture size is a divisor and must not be zero. No blend state
// is set here, so SetStates comes first.
void ScreenOverlay::DrawPiece(float x, float y, const TextureEntry* pieceTexture,
                              float textureWidth, float textureHeight, float rectX, float rectY,
                              float rectWidth, float rectHeight, float scale) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const Viewport& screen = Engine().camera.secondViewport;
    const float left = static_cast<float>(screen.x) + x + 0.5f;
    const float top = static_cast<float>(screen.y) + y + 0.5f;
    const float right = left + rectWidth * scale;
    const float bottom = top + rectHeight * scale;
    const float uLeft = rectX / textureWidth;
    const float vTop = rectY / textureHeight;
    const float uRight = (rectX + rectWidth) / textureWidth;
    const float vBottom = (rectY + rectHeight) / textureHeight;
    // Clockwise from the top left, which the fan turns into triangles 0-1-2 and 0-2-3. An rhw of 1
    // marks the positions as already in screen space, so no matrix moves them.
    const OverlayPieceVertex corners[4] = {
        {left, top, 0.0f, 1.0f, uLeft, vTop},
        {right, top, 0.0f, 1.0f, uRight, vTop},
        {right, bottom, 0.0f, 1.0f, uRight, vBottom},
        {left, bottom, 0.0f, 1.0f, uLeft, vBottom},
    };
    device->SetTexture(0, TextureOf(pieceTexture));
    device->SetVertexFormat(kPieceFormat);
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, corners,
                                      sizeof(OverlayPieceVertex));
}

}  // namespace bex
