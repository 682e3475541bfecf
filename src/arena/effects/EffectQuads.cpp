/*
 * Draws the effect quads gathered in the engine's batcher and holds small colour and random
 * helpers for the effects. BeginEffectQuads opens the batch, emitters add quads, and
 * FlushEffectQuads sets the render states and draws the streaks before the textured quads. Render
 * states are saved on entry to the flush and restored by a destructor when it returns, so both
 * passes run under the same settings.
 */
#include "arena/effects/EffectQuads.h"

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
using TSS = TextureStageState;

constexpr uint8_t kStreakKey = 3;
constexpr uint8_t kTexturedKey = 4;
constexpr uint32_t kStreakFlags = QuadBatcher::kScreenSpace | QuadBatcher::kTwoTriangles;
constexpr uint32_t kTexturedFlags = QuadBatcher::kTexturedWorld | QuadBatcher::kTwoTriangles;
constexpr uint32_t kStagesCleared = 3;

// Render states put back as they were when it goes out of scope.
template <size_t N>
class SavedStates {
public:
    SavedStates(RenderDevice& device, const RenderState (&states)[N]) : device_(device) {
        for (size_t i = 0; i < N; ++i) {
            // The state names are copied because callers pass a braced list, a temporary that is
            // gone once the constructor ends.
            states_[i] = states[i];
            values_[i] = device.GetRenderState(states[i]);
        }
    }
    ~SavedStates() {
        for (size_t i = 0; i < N; ++i)
            device_.SetRenderState(states_[i], values_[i]);
    }
    SavedStates(const SavedStates&) = delete;
    SavedStates& operator=(const SavedStates&) = delete;

private:
    RenderDevice& device_;
    RenderState states_[N];
    uint32_t values_[N];
};

// The streaks: diffuse colour alone, blended.
void FlushStreaks(RenderDevice& device, QuadBatcher& batcher) {
    const SavedStates<1> blending(device, {RenderState::AlphaBlendEnable});
    const TSS stageStates[] = {TSS::ColorOp, TSS::ColorArg1, TSS::AlphaOp, TSS::AlphaArg1};
    // SavedStates handles render states only, so these texture stage values are saved and put back
    // by hand.
    uint32_t stageValues[4];
    for (size_t i = 0; i < 4; ++i)
        stageValues[i] = device.GetTextureStageState(0, stageStates[i]);
    // Selecting the diffuse argument for both colour and alpha keeps any texture out of the
    // result.
    device.SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::SelectArg1));
    device.SetTextureStageState(0, TSS::ColorArg1, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::SelectArg1));
    device.SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kDiffuse);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    batcher.Flush(kStreakKey, kStreakFlags);
    for (size_t i = 0; i < 4; ++i)
        device.SetTextureStageState(0, stageStates[i], stageValues[i]);
}

// The textured quads: texture times diffuse, filtered.
void FlushTextured(RenderDevice& device, QuadBatcher& batcher) {
    // Both operations and all four arguments are set here, so this pass does not depend on what
    // the streak pass restored. They stay set after the flush, as does the linear filter.
    device.SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::AlphaArg2, TextureArg::kDiffuse);
    Engine().graphics.SetLinearFilter();
    batcher.Flush(kTexturedKey, kTexturedFlags);
}
}  // namespace

void BeginEffectQuads() {
    Engine().quads.BeginFrame();
}

void FlushEffectQuads() {
    GraphicsDevice& graphics = Engine().graphics;
    QuadBatcher& batcher = Engine().quads;
    RenderDevice* device = Shell().app.Device();
    // Without a device the quads are still freed, as a drawn flush frees them.
    if (!device) {
        batcher.Flush(kStreakKey, kStreakFlags);
        batcher.Flush(kTexturedKey, kTexturedFlags);
        return;
    }
    graphics.ResetWorld();
    // Must come before the first SetRenderState below, or the effects' own values would be saved
    // and restored in place of the caller's.
    const SavedStates<10> saved(
        *device, {RenderState::Lighting, RenderState::FogEnable, RenderState::ZEnable,
                  RenderState::ZWriteEnable, RenderState::VertexBlend, RenderState::CullMode,
                  RenderState::AlphaBlendEnable, RenderState::SrcBlend, RenderState::DestBlend,
                  RenderState::TextureFactor});
    const EffectState& shared = Arena().effectState;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::FogEnable, 0);
    // Depth testing is turned on only when there is a depth surface to test against.
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    // Effects are still hidden by nearer scenery, but with writes off the blended quads do not cut
    // holes in one another.
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    // Quads are drawn whichever way they wind on the screen.
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // One pair serves the whole batch: whatever the shared state holds at this moment applies to
    // the streaks and the textured quads alike.
    device->SetRenderState(RenderState::SrcBlend, shared.sourceBlend);
    device->SetRenderState(RenderState::DestBlend, shared.destinationBlend);
    device->SetRenderState(RenderState::TextureFactor, 0xFFFFFFFFu);
    // Unbinds what earlier drawing left on these stages.
    for (uint32_t stage = 0; stage < kStagesCleared; ++stage)
        device->SetTexture(stage, nullptr);
    FlushStreaks(*device, batcher);
    FlushTextured(*device, batcher);
}

uint32_t ScaleColour(uint32_t argb, float k) {
    uint32_t out = argb & 0xFF000000u;
    for (int shift = 16; shift >= 0; shift -= 8) {
        // The factor must not be negative, as a negative float has no defined conversion to
        // unsigned. For 0x80FF4020, k = 0.5 gives 0x807F2010, and k = 2 gives 0x80FF8040 with red
        // held at 255 so that it cannot spill into alpha.
        const float scaled = static_cast<float>((argb >> shift) & 0xFFu) * k;
        const uint32_t channel = scaled >= 255.0f ? 255u : static_cast<uint32_t>(scaled);
        out |= channel << shift;
    }
    return out;
}

float EffectRandom() {
    // The remainder is at most 32766, so the result can be 0 but stays just below 1.
    return static_cast<float>(Shell().random.Next() % 32767) / 32767.0f;
}

}  // namespace bex
