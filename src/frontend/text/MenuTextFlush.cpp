/*
 * Draws the label batch that AddString has filled: reads a set of device states, sets up alpha,
 * culling, depth and lighting for text, sends the vertices straight from memory in one call and
 * writes the states back. The count is not reset, so another call draws the same labels again
 * until Clear runs.
 */
#include <array>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/SavedStates.h"
#include "frontend/text/MenuTextRenderer.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr std::array<SavedState, 20> kSavedStates = JoinSavedStates(
    kSceneSavedStates, kBlendSavedStates, std::array{Render(RenderState::ZFunc)},
    kStageZeroSavedStates, std::array{Stage(0, TextureStageState::TextureTransformFlags)},
    kStageOneSavedStates);

}  // namespace

void MenuTextRenderer::Flush() {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const auto saved = ReadSavedStates(*device, kSavedStates);

    graphics.ApplyWorldMatrix();
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    // Labels lie over everything the scene drew.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    // Six vertices a character make two triangles: 10 characters send 60 vertices as 20 triangles.
    // With an empty batch the depth clear above has still taken place.
    if (count > 0 && batch) {
        device->SetTexture(0, texture ? texture->texture : nullptr);
        device->SetVertexFormat(kVertexFormat);
        graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, 2 * count, batch.get(),
                                 sizeof(TextVertex));
    }

    WriteSavedStates(*device, graphics, kSavedStates, saved);
}

}  // namespace bex
