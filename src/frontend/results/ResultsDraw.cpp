/*
 * Sets the render states for the results screen's quads and leaves the drawing to the caller. Both
 * entry points do nothing without a device, and both multiply the texture's alpha by the diffuse
 * alpha. They differ in where that diffuse alpha comes from: the material when lit, the vertex
 * colour when unlit.
 */
#include "frontend/results/ResultsDraw.h"

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

void ModulateAlpha(RenderDevice& device) {
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
}

}  // namespace

void BeginFadingQuad(Material& material, float alpha) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetAlphaBlend();
    graphics.SetLinearFilter();
    ModulateAlpha(*device);
    device->SetRenderState(RenderState::Lighting, 1);
    // The caller's own material is changed, so this alpha stays in it until the next call sets
    // another.
    material.diffuse.a = alpha;
    material.ambient.a = alpha;
    material.specular.a = alpha;
    graphics.SetMaterial(material);
}

void BeginColouredQuad(bool additive) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    if (additive) {
        graphics.SetAdditiveBlend();
    } else {
        graphics.SetAlphaBlend();
    }
    graphics.SetLinearFilter();
    ModulateAlpha(*device);
    device->SetRenderState(RenderState::Lighting, 0);
}

}  // namespace bex
