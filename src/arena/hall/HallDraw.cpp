/*
 * Draws the hall in passes: Draw puts down the solid geometry and the crowd, DrawPictureScreens
 * the nets and the crowd's extra pass, and DrawSpotLights the light that is added on top. The
 * hall's own models go through DrawSlot, which hands one at a time to the shared model manager.
 * Device states carry over from one step to the next, so the order of the calls matters.
 * DrawSpotLights also passes the spot targets that Hall::Frame moves on to the light nodes and the
 * projection.
 */
#include <initializer_list>

#include "arena/ArenaObjects.h"
#include "arena/hall/Hall.h"
#include "arena/hall/HallSpots.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "engine/scene/LightSet.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
// With GreaterEqual, an alpha of 127 is kept and 126 is dropped when the alpha test is on.
constexpr uint32_t kAlphaReference = 127;
constexpr uint32_t kAllArmsFlag = 0x80000000u;

// Slots by draw pass; 25 is loaded but never drawn.
constexpr std::initializer_list<int> kFloorSlots = {19, 20, 18, 22};
// Starts at the middle slots 8 and 9 and works outwards to 0 and 17.
constexpr std::initializer_list<int> kStandSlots = {8,  9, 7,  10, 6,  11, 5,  12, 4,
                                                    13, 3, 14, 2,  15, 1,  16, 0,  17};
constexpr int kFenceSlot = 36;
constexpr int kArchSlot = 23;
constexpr std::initializer_list<int> kVideoWallSlots = {24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
constexpr int kCeilingSlot = 21;

const Matrix& Identity() {
    // Static because the model manager still holds a pointer to it after DrawSlot returns.
    static const Matrix identity = Matrix::Identity();
    return identity;
}

void DrawSlot(const HallModelSlot& slot) {
    if (!slot.entry || !slot.entry->model) return;
    ModelManager& models = Engine().models;
    models.model = slot.entry->model;
    models.worldMatrix = &Identity();
    models.DrawModel();
}

void DrawSlots(const Hall& hall, std::initializer_list<int> slots) {
    for (int slot : slots)
        DrawSlot(hall.models[static_cast<size_t>(slot)]);
}

void SetGeometryStates(RenderDevice& device, GraphicsDevice& graphics) {
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device.SetRenderState(RenderState::ZEnable, depth);
    device.SetRenderState(RenderState::ZWriteEnable, depth);
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetRenderState(RenderState::VertexBlend, 0);
    device.SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 1);
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::AlphaRef, kAlphaReference);
    device.SetRenderState(RenderState::AlphaFunc, StateValue(CompareFunc::GreaterEqual));
    device.SetTextureStageState(0, TSS::MinFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TSS::MipFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TSS::MagFilter, StateValue(TextureFilter::Linear));
    SetColourModulateStage(device, TextureArg::kTexture);
    device.SetVertexFormat(kVertexFormat);
}

// The model manager's four draw flags, put back after a pass so the draws after it keep theirs.
struct DrawFlags {
    explicit DrawFlags(ModelManager& models)
        : models_(models),
          saved_{models.skipMaterial, models.skipAlphaStates, models.skipLightingStates,
                 models.skipTextures} {}
    // Runs when the object goes out of scope; the indices follow the order in which the
    // constructor filled saved_.
    ~DrawFlags() {
        models_.skipMaterial = saved_[0];
        models_.skipAlphaStates = saved_[1];
        models_.skipLightingStates = saved_[2];
        models_.skipTextures = saved_[3];
    }
    DrawFlags(const DrawFlags&) = delete;
    DrawFlags& operator=(const DrawFlags&) = delete;

private:
    ModelManager& models_;
    uint8_t saved_[4];
};

}  // namespace

void Hall::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    ModelManager& modelManager = Engine().models;
    Audience& audience = Arena().audience;
    const uint32_t options = Shell().app.flags.gameOptions;
    // Has to be created before the flags are changed below, as it saves the values it finds.
    const DrawFlags flags(modelManager);

    SetGeometryStates(*device, graphics);
    modelManager.skipAlphaStates = 1;
    modelManager.skipLightingStates = 1;
    modelManager.skipMaterial = 0;
    modelManager.skipTextures = 0;
    graphics.SetFacing0();
    graphics.ResetWorld();

    DrawSlots(*this, kFloorSlots);
    // The wall pass runs the in-view test of both crowds; the floor crowd needs it without it.
    if (!(options & GameOption::kCrowdGroupsHidden))
        audience.DrawGroups();
    else
        audience.CullBlocks();
    // SetGeometryStates already turned this off; it is repeated so the stands are drawn without
    // the alpha test whatever the crowd pass left set.
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    if (!(options & GameOption::kStandsHidden)) {
        DrawSlots(*this, kStandSlots);
        DrawSlot(models[kFenceSlot]);
    }
    if (!(options & GameOption::kCrowdBlocksHidden)) audience.DrawBlocks();
    graphics.ResetWorld();
    DrawSlot(models[kArchSlot]);
    // From here on pixels with an alpha below 127 are dropped; the stands and the arch are drawn
    // without this test.
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    if (!(options & GameOption::kVideoWallFrameHidden)) DrawSlots(*this, kVideoWallSlots);
    if (!(options & GameOption::kLightRigHidden))
        rig.Draw((Match().rules.displayFlags & kAllArmsFlag) != 0);
    if (!(options & GameOption::kCeilingHidden)) {
        // Fog, blending and the world matrix are set again in case the light rig drawn before has
        // changed them.
        graphics.SetFogState(RenderState::FogEnable, 1);
        device->SetRenderState(RenderState::AlphaBlendEnable, 0);
        graphics.ResetWorld();
        DrawSlot(models[kCeilingSlot]);
    }
    panels.DrawSign();
}

void Hall::DrawPictureScreens() {
    panels.DrawNets();
    Arena().audience.DrawExtraPass();
}

void Hall::DrawSpotLights() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    ModelManager& modelManager = Engine().models;
    SpotLights& spots = Arena().spotLights;
    const uint32_t options = Shell().app.flags.gameOptions;
    const bool projected = (Shell().app.flags.deviceCapsFlags & DeviceCaps::kShaders) != 0;
    graphics.ResetWorld();

    const int spotCount = HallSpotCount(*this);
    if (switches[8] && !(options & GameOption::kSpotLightsOff)) {
        // Their sprites draw without depth test from now on; nothing sets it again.
        for (int j = 0; j < spotCount; ++j) {
            if (LightNode* node = sweepLights[static_cast<size_t>(j)]) node->depthTest = 0;
        }
        if (sweepMode == 0 || sweepMode == 1) {
            modelManager.model = stageControl.entry ? stageControl.entry->model : nullptr;
            spots.BeginPass();
            for (int j = 0; j < spotCount; ++j) {
                const Vec3& target = spotTargets[static_cast<size_t>(j)];
                // The light node, the spot light and the projection share one target, and it is
                // stored before SetProjection(j) is called.
                if (LightNode* node = sweepLights[static_cast<size_t>(j)]) node->target = target;
                if (static_cast<size_t>(j) < spots.targets.size())
                    spots.targets[static_cast<size_t>(j)] = target;
                spots.SetProjection(j);
                // With shaders the model is drawn once for each spot, so two spots mean two draws,
                // each after its own SetProjection.
                if (projected) DrawSlot(stageControl);
            }
            // Without shaders only spot 0 gets a pool, and only while the spots follow the
            // performers.
            if (!projected && sweepMode == 0 && spotCount > 0) spots.DrawPool(0);
            spots.EndPass();
        }
    }

    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::FogEnable, 0);
    // Depth is still tested when there is a depth surface but not written, so the scene can hide
    // the lights yet they don't hide one another.
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // One and One add the light to the picture, so black changes nothing. Fog is off, since it
    // would add its own colour as well.
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    device->SetRenderState(RenderState::VertexBlend, 0);
    SetColourModulateStage(*device, TextureArg::kDiffuse);
    graphics.ResetWorld();

    if (switches[0]) loops.Draw();
    modelManager.skipAlphaStates = 1;
    // The range includes last. Fade is called here only for lamps about to be drawn, so a group
    // whose switch is off is not faded by this pass.
    const auto drawLamps = [this](size_t first, size_t last) {
        for (size_t i = first; i <= last; ++i) {
            lamps[i].Fade();
            lamps[i].Draw();
        }
    };
    if (switches[1]) drawLamps(0, 3);
    if (switches[2]) drawLamps(4, 6);
    if (switches[4]) {
        drawLamps(7, 14);
        rig.DrawRays();
    }

    // Depth writing and fog are set again for what follows; the additive blend factors are not
    // reset here, so a pass that needs others must set them.
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    graphics.SetFogState(RenderState::FogEnable, 1);
    device->SetRenderState(RenderState::Lighting, 0);
    // Set to 0 whatever it was before, unlike Draw, which puts the old value back.
    modelManager.skipAlphaStates = 0;
}

}  // namespace bex
