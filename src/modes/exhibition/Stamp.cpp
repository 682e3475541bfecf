/*
 * Draws the stamp put on a position and steps its counter once per draw. The counter in abStamp
 * decides the size, the alpha and the sound: it climbs from 1, rests at kStampDown, and once moved
 * past that climbs to 20 and falls back to 0, which means no stamp.
 */
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/menu/MenuSounds.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SelectionLayout.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kStampTexture = 2;
constexpr uint32_t kStampLitFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;
// Three floats of position, three of normal and two of texture coordinates make 8 floats, 32
// bytes; it must agree with the format above and with the quad's buffer.
constexpr uint32_t kStampLitStride = 32;
constexpr float kStampDegrees = 3.14159265358979f / 180.0f;
constexpr int kLandCue = 13;
constexpr int kLiftCue = 14;
constexpr uint8_t kStampGone = 20;

// The stamp bounces as it lands.
float SizeFactor(uint8_t counter) {
    // The even counts between these cases fall back to 1.0, so the size jumps out and back by less
    // each time: 1.4, 1.0, 1.2, 1.0, 1.1.
    switch (counter) {
        case 1:
            return 1.4f;
        case 3:
            return 1.2f;
        case 5:
            return 1.1f;
        case 7:
        case 9:
            return 1.05f;
        default:
            return 1.0f;
    }
}

// Past kStampDown each count takes a tenth away, so a lifting stamp at 15 has 0.5 and at 19 has
// 0.1.
float StampAlpha(uint8_t counter) {
    if (counter <= ExhibitionScreen::kStampDown) return 1.0f;
    if (counter >= kStampGone) return 0.0f;
    return static_cast<float>(kStampGone - counter) * 0.1f;
}

}  // namespace

// A value past 20 cannot come from the counter itself; it ends like 20 rather than climbing on.
void ExhibitionScreen::CountStamp(int position) {
    uint8_t& stamp = abStamp[static_cast<size_t>(position)];
    // 0 and kStampDown are resting values: the counter stays there until other code changes it.
    if (stamp == 0 || stamp == kStampDown) return;
    stamp = stamp >= kStampGone ? 0 : static_cast<uint8_t>(stamp + 1);
}

// A counter of 0 would still draw a full stamp, so call this only while the position has one.
void ExhibitionScreen::DrawStamp(float x, float y, float z, int position) {
    const uint8_t counter = abStamp[static_cast<size_t>(position)];
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    if (device && hStampQuad) {
        // With the depth cleared, nothing drawn earlier can hide the stamp.
        graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
        graphics.SetAlphaBlend();
        graphics.SetLinearFilter();
        device->SetRenderState(RenderState::Lighting, 1);
        device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
        device->SetTextureStageState(0, TextureStageState::AlphaOp,
                                     StateValue(TextureOp::Modulate));
        // Texture alpha times diffuse alpha lets the material below fade the stamp and still keeps
        // the picture's own cut-out.
        device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
        device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
        const float alpha = StampAlpha(counter);
        Material white{};
        white.diffuse = {1.0f, 1.0f, 1.0f, alpha};
        white.ambient = {1.0f, 1.0f, 1.0f, alpha};
        white.specular = {1.0f, 1.0f, 1.0f, alpha};
        white.power = 50.0f;
        graphics.SetMaterial(white);
        const float s = SizeFactor(counter);
        // Scaling comes before the turn, so the stamp keeps its 4 to 1 shape while tilted; moving
        // comes last, so the tilt does not swing it away from its place.
        device->SetTransform(TransformType::World, Matrix::Scaling(2.56f * s, 0.64f * s, 1.0f) *
                                                       Matrix::RotationZ(20.0f * kStampDegrees) *
                                                       Matrix::Translation(x, y, z));
        device->SetTexture(0, TextureOf(apLightTexture[kStampTexture]));
        selection::PanelLight(true);
        device->SetVertexFormat(kStampLitFormat);
        graphics.SetStreamSource(0, hStampQuad, kStampLitStride);
        graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
        selection::PanelLight(false);
        graphics.SetMaterial(material);
    }
    // Sound and counting stand outside the device check, so the stamp's sequence runs on even when
    // nothing can be drawn.
    if (counter == 1) PlayMenuSound(kLandCue);
    if (counter == kStampLifting) PlayMenuSound(kLiftCue);
    CountStamp(position);
}

}  // namespace bex
