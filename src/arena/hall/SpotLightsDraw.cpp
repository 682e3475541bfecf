/*
 * Draws the spots in one of two ways. With a falloff texture, BeginPass saves stage 0 and the
 * model manager's flags and sets up an additive projection, SetProjection loads a spot's matrix
 * for what is drawn next, and EndPass puts the saved values back. DrawPool needs no falloff and
 * instead lays a textured quad on the floor near a spot's target, following the ramp and the flat
 * stage. BeginPass and EndPass must be paired, since EndPass writes back whatever was last saved.
 */
#include <algorithm>

#include "arena/hall/SpotLights.h"
#include "engine/EngineObjects.h"
#include "engine/scene/FrameTreeGround.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

// Slot i of savedStage0 belongs to entry i here, so both arrays must stay the same length.
// TextureTransformFlags is left out because EndPass always disables it.
constexpr std::array<TSS, 10> kPassStage0{
    TSS::TexCoordIndex, TSS::ColorArg1, TSS::ColorArg2, TSS::ColorOp,  TSS::MagFilter,
    TSS::MinFilter,     TSS::AddressU,  TSS::AddressV,  TSS::AddressW, TSS::BorderColor};
constexpr uint32_t kPoolFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
// Where the ramp meets the stage, and the heights of both.
constexpr float kStageEdge = 260.0f;
constexpr float kStageHeight = 20.1f;
constexpr float kRampFoot = 100.0f;
constexpr float kRampSlope = 0.125f;
constexpr float kLift = 0.1f;

// Pointers let the pass save, set and restore the manager's own flags, slot by slot, through
// savedDrawFlags.
std::array<uint8_t*, 4> SpotDrawFlags(ModelManager& models) {
    return {&models.skipMaterial, &models.skipAlphaStates, &models.skipLightingStates,
            &models.skipTextures};
}

// The ramp reaches the stage without a step: at z = 260 the slope gives 160 * 0.125 + 0.1 = 20.1,
// the stage's height. At z = 180 it gives 10.1, and before z = 100 it stays at 0.1.
float FloorHeight(float z) {
    if (z >= kStageEdge) return kStageHeight;
    return std::max((z - kRampFoot) * kRampSlope + kLift, kLift);
}

// Only the corners take the floor's height, so the floor between nearZ and farZ must be one plane;
// DrawPool splits at the stage edge for this.
void FanQuad(float h, float nearZ, float farZ, float nearV, float farV, uint32_t colour) {
    const std::array<ColouredVertex, 4> fan{{
        {-h, FloorHeight(nearZ), nearZ, colour, 0.0f, nearV},
        {h, FloorHeight(nearZ), nearZ, colour, 1.0f, nearV},
        {h, FloorHeight(farZ), farZ, colour, 1.0f, farV},
        {-h, FloorHeight(farZ), farZ, colour, 0.0f, farV},
    }};
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, fan.data(),
                                      sizeof(ColouredVertex));
}

}  // namespace

void SpotLights::BeginPass() {
    RenderDevice* device = Shell().app.Device();
    if (!falloff || !device) return;
    const uint32_t depth = Engine().graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::ZBias, 1);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // One plus One adds the spot's light to what is already drawn, so black texels leave the
    // picture unchanged.
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    for (size_t i = 0; i < kPassStage0.size(); ++i)
        savedStage0[i] = device->GetTextureStageState(0, kPassStage0[i]);
    const auto flags = SpotDrawFlags(Engine().models);
    for (size_t i = 0; i < flags.size(); ++i) {
        savedDrawFlags[i] = *flags[i];
        *flags[i] = 1;
    }
    device->SetTexture(0, falloff);
    device->SetTextureStageState(0, TSS::TextureTransformFlags, TextureTransform::kCount3);
    // The vertex's camera-space position becomes its texture coordinate, and texture matrix 0 from
    // SetProjection turns that into the volume's three coordinates.
    device->SetTextureStageState(0, TSS::TexCoordIndex, TexCoordGen::kCameraSpacePosition);
    device->SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::ColorArg2, TextureArg::kCurrent);
    device->SetTextureStageState(0, TSS::MagFilter, StateValue(TextureFilter::Linear));
    device->SetTextureStageState(0, TSS::MinFilter, StateValue(TextureFilter::Linear));
    for (TSS address : {TSS::AddressU, TSS::AddressV, TSS::AddressW})
        device->SetTextureStageState(0, address, StateValue(TextureAddress::Border));
    // Points outside the volume read black and gain no light.
    device->SetTextureStageState(0, TSS::BorderColor, 0);
}

void SpotLights::EndPass() {
    RenderDevice* device = Shell().app.Device();
    if (!falloff || !device) return;
    device->SetTransform(TextureMatrix(0), Matrix::Identity());
    // The projection's three coordinates would otherwise reach the next draw's 2D textures.
    device->SetTextureStageState(0, TSS::TextureTransformFlags, TextureTransform::kDisable);
    device->SetTexture(0, nullptr);
    const auto flags = SpotDrawFlags(Engine().models);
    for (size_t i = 0; i < flags.size(); ++i)
        *flags[i] = savedDrawFlags[i];
    for (size_t i = 0; i < kPassStage0.size(); ++i)
        device->SetTextureStageState(0, kPassStage0[i], savedStage0[i]);
    // The render states were not saved: these three get fixed values, and others from BeginPass,
    // such as CullMode, stay as it set them.
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    Engine().graphics.SetFogState(RenderState::FogEnable, 1);
    device->SetRenderState(RenderState::ZBias, 0);
}

void SpotLights::DrawPool(int spot) {
    RenderDevice* device = Shell().app.Device();
    if (!device || spot < 0 || spot >= count || !spotPicture) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1 : 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::StencilEnable, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    for (TSS op : {TSS::ColorOp, TSS::AlphaOp})
        device->SetTextureStageState(0, op, StateValue(TextureOp::Modulate));
    for (TSS arg : {TSS::ColorArg1, TSS::AlphaArg1})
        device->SetTextureStageState(0, arg, TextureArg::kTexture);
    for (TSS arg : {TSS::ColorArg2, TSS::AlphaArg2})
        device->SetTextureStageState(0, arg, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TSS::MipFilter, StateValue(TextureFilter::None));
    device->SetTextureStageState(0, TSS::TexCoordIndex, 0);
    device->SetTextureStageState(0, TSS::TextureTransformFlags, TextureTransform::kDisable);
    device->SetTextureStageState(1, TSS::ColorOp, StateValue(TextureOp::Disable));
    device->SetTextureStageState(1, TSS::AlphaOp, StateValue(TextureOp::Disable));

    const float c = targets[static_cast<size_t>(spot)].z - 12.0f;
    float h = 20.0f;
    float alpha = 160.0f;
    // Short of the ramp's first 20 units the pool shrinks and fades.
    if (c <= 120.0f) {
        // At c = 110 this gives alpha 80 and, below, h = 10. The near edge c - h stays at z = 100
        // throughout the fade, so the quad never crosses the foot of the ramp.
        alpha = 160.0f - (120.0f - c) * 160.0f * 0.05f;
        h = 20.0f - (120.0f - c) * 20.0f * 0.05f;
    }
    // Reached at c = 100 or less. Leaving here also keeps a negative alpha out of the unsigned
    // conversion below.
    if (alpha <= 0.0f) return;
    const uint32_t colour = std::min(static_cast<uint32_t>(alpha), 255u) << 24 | 0x00FFFFFFu;

    device->SetTexture(0, spotPicture->texture);
    device->SetVertexFormat(kPoolFormat);
    graphics.ResetWorld();
    const float nearZ = c - h;
    const float farZ = c + h;
    if (nearZ < kStageEdge && farZ > kStageEdge) {
        // Crossing the edge needs c above 240, where the pool is 40 long, so 0.025 is 1 / 40 and
        // the picture runs on unbroken. For c = 250 the quads cover 230 to 260 and 260 to 270, and
        // split is 0.25.
        const float split = 0.025f * (farZ - kStageEdge);
        FanQuad(h, nearZ, kStageEdge, 1.0f, split, colour);
        FanQuad(h, kStageEdge, farZ, split, 0.0f, colour);
    } else {
        FanQuad(h, nearZ, farZ, 1.0f, 0.0f, colour);
    }
}

}  // namespace bex
