/*
 * Sets render states for text quads in two independent steps: how pixels are blended and depth
 * tested, and where lighting takes its colours from. Nothing is saved or restored here, so the
 * states stay in force for later draws until something else sets them.
 */
#include "frontend/draw/TextQuadStates.h"

#include "engine/device/GraphicsDevice.h"
#include "platform/RenderDevice.h"

namespace bex {

void SetTextQuadStates(RenderDevice& device, GraphicsDevice& graphics) {
    device.SetTextureStageState(0, TextureStageState::AlphaOp,
                                static_cast<uint32_t>(TextureOp::Modulate));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    // Test and write switch together: with no depth surface bound both are off, and overlapping
    // quads simply cover each other in draw order.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device.SetRenderState(RenderState::ZEnable, depth);
    device.SetRenderState(RenderState::ZWriteEnable, depth);
    graphics.SetAlphaBlend();
    device.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
}

void SetVertexColourMaterialSources(RenderDevice& device) {
    device.SetRenderState(RenderState::DiffuseMaterialSource, StateValue(MaterialSource::Color1));
    device.SetRenderState(RenderState::AmbientMaterialSource, StateValue(MaterialSource::Color1));
    device.SetRenderState(RenderState::SpecularMaterialSource,
                          StateValue(MaterialSource::Material));
    device.SetRenderState(RenderState::EmissiveMaterialSource,
                          StateValue(MaterialSource::Material));
}

}  // namespace bex
