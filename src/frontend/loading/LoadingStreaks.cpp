/*
 * Draws a turning field of glowing streaks around a camera fixed at the origin. Each call derives
 * the rotation from nModeDraws, then rewrites the alpha and texture offset of the streaks inside
 * the vertex buffer, and draws them from that buffer. The scroll position lives only in the
 * buffer, so it carries over from one call to the next.
 */
#include <cmath>

#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/loading/LoadingScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// 150 degrees in radians, a very wide view.
constexpr float kStreakFieldOfView = 2.6179938f;
constexpr float kAspect = 4.0f / 3.0f;
constexpr float kNear = 0.1f;
constexpr float kFar = 100.0f;

void SetStreakStates(RenderDevice& device) {
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetTextureStageState(0, TextureStageState::AddressU, StateValue(TextureAddress::Wrap));
    device.SetTextureStageState(0, TextureStageState::AddressV, StateValue(TextureAddress::Wrap));
    device.SetTextureStageState(0, TextureStageState::MagFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TextureStageState::MinFilter, StateValue(TextureFilter::Linear));
    SetColourModulateStage(device, TextureArg::kDiffuse);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    // Source alpha with a destination factor of one adds light to what is there. Adding gives the
    // same sum in any order, so the streaks need neither sorting nor a depth test.
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
}

}  // namespace

void LoadingScreen::DrawLightStreaks() {
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    if (!device || !hStreakBuffer) return;
    const float n = static_cast<float>(nModeDraws);
    device->SetTransform(
        TransformType::View,
        Matrix::LookAtLH({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}));
    device->SetTransform(TransformType::Projection,
                         Matrix::PerspectiveFovLH(kStreakFieldOfView, kAspect, kNear, kFar));
    device->SetTransform(TransformType::World,
                         Matrix::RotationYawPitchRoll(0.01f * n, 0.02f * n, 0.005f * n));
    SetStreakStates(*device);
    device->SetTexture(0, TextureOf(apTexture[0]));

    void* data = nullptr;
    // The lock asks for no discard, because the loop reads the old colours and offsets back and
    // leaves the positions alone.
    if (graphics.LockVertexBuffer(hStreakBuffer, 0, 0, &data, 0) != DeviceResult::Ok || !data)
        return;
    auto* vertices = static_cast<StreakVertex*>(data);
    for (int i = 0; i < kStreaks; ++i) {
        const float s = static_cast<float>(i % 8) * 0.125f;
        // Stays within 63 to 191, so the shift below cannot spill out of the alpha byte. With
        // nTotalDraws = 10 and i = 4, s is 0.5 and sin(5) * 64 truncates to -61, giving 66. Each
        // eighth streak has s = 0: a steady 127 and no scrolling.
        const int alpha =
            static_cast<int>(std::sin(static_cast<float>(nTotalDraws) * s) * 64.0f) + 127;
        for (int k = 0; k < 4; ++k) {
            StreakVertex& v = vertices[i * 4 + k];
            v.colour = (v.colour & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24);
            // Grows without being reset here; the Wrap addressing set above keeps the picture
            // repeating.
            v.v += s;
        }
    }
    graphics.UnlockVertexBuffer(hStreakBuffer, true);
    device->SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);
    graphics.SetStreamSource(0, hStreakBuffer, sizeof(StreakVertex));
    // One call per streak, since a single strip would join neighbouring streaks with extra
    // triangles.
    for (int i = 0; i < kStreaks; ++i)
        graphics.DrawPrimitive(PrimitiveType::TriangleStrip, static_cast<uint32_t>(i * 4), 2);
}

}  // namespace bex
