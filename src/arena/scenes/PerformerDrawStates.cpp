/*
 * Sets the device up for drawing entrance performers and later switches the extra texture stages
 * off again. SetPerformerStates goes before the draws and EndPerformerStates after them; both do
 * nothing without a device. Only stages 1 and 2 are put back, so later draws must set the render
 * states and stage 0 themselves.
 */
#include "arena/scenes/PerformerDrawStates.h"

#include "engine/EngineObjects.h"
#include "engine/models/EnvironmentStage.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kAlphaReference = 31;

}  // namespace

void SetPerformerStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Depth testing and writing are turned on only while a depth surface is bound.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    const auto set = [device](RenderState state, uint32_t value) {
        device->SetRenderState(state, value);
    };
    device->SetTexture(0, nullptr);
    set(RenderState::CullMode, StateValue(CullMode::None));
    set(RenderState::ZEnable, depth);
    set(RenderState::ZWriteEnable, depth);
    set(RenderState::Lighting, graphics.lighting ? 1 : 0);
    graphics.SetFogState(RenderState::FogEnable, 1);
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::AlphaTestEnable, 1);
    set(RenderState::AlphaRef, kAlphaReference);
    set(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    set(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    set(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    set(RenderState::SpecularMaterialSource, StateValue(MaterialSource::Material));
    Material white;
    // White diffuse and ambient leave the light colours unscaled by the material.
    white.diffuse = white.ambient = {1, 1, 1, 1};
    graphics.SetMaterial(white);

    device->SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::ColorArg2, TextureArg::kDiffuse);
    // Alpha comes from the texture alone, so vertex or material alpha can't change which pixels
    // pass the alpha test.
    device->SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::TexCoordIndex, 0);
    device->SetTextureStageState(0, TSS::TextureTransformFlags, TextureTransform::kCount2);

    SetEnvironmentStage(*device);
}

void EndPerformerStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    // The stage 1 texture is unbound as well, so the device no longer holds on to it.
    device->SetTexture(1, nullptr);
    device->SetTextureStageState(1, TSS::ColorOp, StateValue(TextureOp::Disable));
    device->SetTextureStageState(2, TSS::ColorOp, StateValue(TextureOp::Disable));
}

}  // namespace bex
