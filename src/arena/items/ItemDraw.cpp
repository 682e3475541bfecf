/*
 * Draws the items in two walks over the manager's list: Draw renders the models, and
 * DrawSecondPass lays blended shadows under the items that are not held. Both set the device
 * states first, then let KeepStageOperations record the stage operations, and then send frames
 * through DrawRigid to the shared ModelManager. Its skip flags, scale and current model are shared
 * state, so each pass sets the flags it needs before drawing. Without a device both passes do
 * nothing.
 */
#include "arena/items/ItemManager.h"
#include "engine/EngineObjects.h"
#include "engine/models/EnvironmentStage.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

// The alpha of 0x7F out of 0xFF roughly halves the shadow texture's alpha through the Modulate
// operation in DrawSecondPass.
constexpr uint32_t kShadowFactor = 0x7F7F7F7Fu;
constexpr uint32_t kShadowDepthBias = 3;

// Depth testing and writing are switched on only while a depth surface is bound.
uint32_t DepthFlag() {
    return Engine().graphics.DepthSurfaceBound() ? 1 : 0;
}

}  // namespace

// Items are drawn unblended with the alpha test on. Alpha comes from the texture alone, so vertex
// colours change an item's colour but not its cut-out.
void ItemManager::DrawStates(RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    const auto set = [&device](RenderState state, uint32_t value) {
        device.SetRenderState(state, value);
    };
    set(RenderState::ZEnable, DepthFlag());
    set(RenderState::ZWriteEnable, DepthFlag());
    set(RenderState::CullMode, StateValue(CullMode::None));
    set(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    set(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    set(RenderState::AlphaTestEnable, 1);
    graphics.SetFogState(RenderState::FogEnable, 1);
    set(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    set(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device.SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::SelectArg1));
    device.SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    set(RenderState::Ambient, ItemManager::kAmbient);

    // One white directional light shines down at a slant; light 1 is switched off so that an
    // earlier setting cannot add to it.
    Light light;
    light.type = LightType::Directional;
    light.diffuse = {1, 1, 1, 1};
    light.specular = {1, 1, 1, 1};
    light.direction = {1, -1, 1};
    graphics.SetLight(0, light);
    device.LightEnable(0, true);
    device.LightEnable(1, false);
    SetEnvironmentStage(device);
}

namespace {

// What DrawModel keeps for the meshes before it draws: the stage operations an
// environment-mapped mesh turns stage 1 back to. The rigid frame calls below skip DrawModel.
void KeepStageOperations(RenderDevice& device) {
    // A reference to the manager's own array, so the values read from the device land there
    // directly. Call this after the stage states are set, or the old operations would be kept.
    uint32_t(&kept)[4] = Engine().models.savedStageStates;
    kept[0] = device.GetTextureStageState(0, TSS::ColorOp);
    kept[1] = device.GetTextureStageState(0, TSS::AlphaOp);
    kept[2] = device.GetTextureStageState(1, TSS::ColorOp);
    kept[3] = device.GetTextureStageState(1, TSS::AlphaOp);
}

// The manager keeps a pointer to the matrix, not a copy, so world has to live at least until the
// frame is drawn.
void DrawRigid(RenderDevice& device, ModelData* model, FrameNode& frame, const Matrix& world) {
    ModelManager& models = Engine().models;
    models.model = model;
    models.worldMatrix = &world;
    device.SetTransform(TransformType::World, world);
    models.DrawFrameRigid(&frame);
}

// A value of 1 tells the model code to leave that group of states alone, so the states set by the
// pass stay in force.
void SetDrawFlags(uint8_t material, uint8_t alpha, uint8_t lighting, uint8_t textures) {
    ModelManager& models = Engine().models;
    models.skipMaterial = material;
    models.skipAlphaStates = alpha;
    models.skipLightingStates = lighting;
    models.skipTextures = textures;
}

}  // namespace

void ItemManager::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    DrawStates(*device);
    // Read after DrawStates, so the kept stage 1 operations are those left by SetEnvironmentStage.
    KeepStageOperations(*device);
    ModelManager& models = Engine().models;
    // The holder's scale already goes into the vertices when a part is morphed, so no further
    // scale is applied here.
    models.modelScale = 1.0f;
    SetDrawFlags(0, 0, 0, 0);

    // Hides just the items in someone's hands; those lying or flying about are still drawn.
    const bool hideHeld = (Match().rules.displayFlags & DisplayFlag::kInScene) != 0;
    for (ItemInstance* item = head_; item; item = item->next) {
        ItemPart& body = item->parts[0];
        if (!item->visible || !body.hasMorphFrame) continue;
        const bool held = item->state == ItemInstance::kHeld;
        if (held && hideHeld) continue;
        ItemPart& second = item->parts[1];
        // The second part is the copy for the other hand and has its own matrix, set by
        // HoldInHands. A loose item shows its first part alone.
        if (held && second.hasMorphFrame)
            DrawRigid(*device, second.model, second.morphFrame, second.world);
        DrawRigid(*device, body.model, body.morphFrame, item->world);
    }

    // Stage 1 was set up for environment mapping and is switched off again, so what is drawn next
    // does not inherit its texture or coordinates.
    device->SetTexture(1, nullptr);
    device->SetTextureStageState(1, TSS::ColorOp, StateValue(TextureOp::Disable));
    device->SetTextureStageState(1, TSS::AlphaOp, StateValue(TextureOp::Disable));
    device->SetTextureStageState(1, TSS::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(1, TSS::ColorArg2, TextureArg::kCurrent);
    device->SetTextureStageState(1, TSS::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(1, TSS::AlphaArg2, TextureArg::kCurrent);
    device->SetTextureStageState(1, TSS::TexCoordIndex, 0);
    device->SetTextureStageState(1, TSS::TextureTransformFlags, TextureTransform::kDisable);
}

// Shadows are tested against depth but do not write it, and the depth bias keeps them from
// flickering against the ground they lie on. The cull mode and the colour operation are not set
// here, so they stay as earlier drawing left them.
void ItemManager::DrawSecondPass() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    const auto set = [device](RenderState state, uint32_t value) {
        device->SetRenderState(state, value);
    };
    device->SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::AlphaArg2, TextureArg::kTFactor);
    set(RenderState::TextureFactor, kShadowFactor);
    set(RenderState::ZEnable, DepthFlag());
    set(RenderState::ZWriteEnable, 0);
    set(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    set(RenderState::AlphaBlendEnable, 1);
    set(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    set(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    set(RenderState::AlphaTestEnable, 0);
    graphics.SetFogState(RenderState::FogEnable, 1);
    set(RenderState::SpecularEnable, 0);
    set(RenderState::Lighting, 0);
    set(RenderState::ZBias, kShadowDepthBias);
    // Materials, alpha and lighting are skipped because the meshes would otherwise replace the
    // shadow states; textures stay on, since they give the shadow its shape.
    SetDrawFlags(1, 1, 1, 0);
    KeepStageOperations(*device);

    for (ItemInstance* item = head_; item; item = item->next) {
        // Held items cast no shadow here. The others use the matrix from UpdateMatrices, which
        // lies at ground height instead of at the item.
        if (item->state == ItemInstance::kHeld || !item->visible || !item->shadowFrame) continue;
        DrawRigid(*device, item->parts[0].model, *item->shadowFrame, item->shadowMatrix);
    }

    set(RenderState::ZWriteEnable, DepthFlag());
    set(RenderState::ZBias, 0);
    set(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device->SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::AlphaArg2, TextureArg::kDiffuse);
    set(RenderState::Ambient, kRestoredAmbient);
    set(RenderState::SpecularMaterialSource, StateValue(MaterialSource::Material));
    // Cleared again because the flags belong to the shared ModelManager and would change later
    // model drawing.
    SetDrawFlags(0, 0, 0, 0);
}

}  // namespace bex
