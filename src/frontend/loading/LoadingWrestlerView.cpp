/*
 * Prepares the device for 3D models on the loading screen, poses a wrestler for it, and draws a
 * captured picture and single menu models. SetWrestlerView supplies the camera, lights and stages,
 * which DrawMenuModel does not set itself. PoseWrestler and DrawMenuModel work through the shared
 * ModelManager: they point its fields at their own data for the length of the call and then put
 * the old values back. SaveRenderStates and RestoreRenderStates bracket such drawing, so that the
 * states in kSavedList survive it.
 */
#include "arena/ArenaObjects.h"
#include "arena/scenes/ScenePerformers.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/SavedStates.h"
#include "frontend/loading/LoadingScreen.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// 10 degrees in radians: so narrow a view shows little perspective distortion and needs the
// subject far from the camera.
constexpr float kWrestlerFieldOfView = 0.1745329f;
constexpr float kWrestlerAspect = 1.2857143f;
constexpr float kLoadingWrestlerViewNear = 0.1f;
constexpr float kLoadingWrestlerViewFar = 100.0f;
constexpr uint32_t kAlphaReference = 31;
constexpr uint32_t kAmbient = 0xFF414141u;
constexpr int32_t kNoAction = 255;

// Depth test and writes are kept twice: the wrestler drawing may change them in between.
constexpr std::array<SavedState, LoadingScreen::kSavedStates> kSavedList = JoinSavedStates(
    kSceneSavedStates, std::array{Render(RenderState::ZEnable), Render(RenderState::ZWriteEnable)},
    kBlendSavedStates, std::array{Render(RenderState::ZFunc)}, kStageZeroSavedStates,
    std::array{Stage(0, TextureStageState::TextureTransformFlags)}, kStageOneSavedStates);

// The direction is the way the light travels, not where it stands: {-1, -1, -1} shines from the
// +x, +y, +z side. The fourth component of both colours is 0, and the light's other fields keep
// their defaults.
Light Directional(float level, const Vector3& direction) {
    Light light;
    light.type = LightType::Directional;
    light.diffuse = {level, level, level, 0.0f};
    light.specular = {level, level, level, 0.0f};
    light.direction = direction;
    return light;
}

}  // namespace

void LoadingScreen::SetWrestlerView() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    auto set = [device](RenderState state, uint32_t value) {
        device->SetRenderState(state, value);
    };
    auto stage = [device](uint32_t s, TextureStageState state, uint32_t value) {
        device->SetTextureStageState(s, state, value);
    };
    // The camera sits at the origin and looks along -z, so models belong at negative z. In this
    // left-handed view +x then points to the left of the screen.
    device->SetTransform(
        TransformType::View,
        Matrix::LookAtLH({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}));
    device->SetTransform(
        TransformType::Projection,
        Matrix::PerspectiveFovLH(kWrestlerFieldOfView, kWrestlerAspect, kLoadingWrestlerViewNear,
                                 kLoadingWrestlerViewFar));
    // Depth test and writes are switched on only while a depth surface is bound; otherwise the
    // models are drawn without either.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    set(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    set(RenderState::CullMode, StateValue(CullMode::None));
    set(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
    set(RenderState::ZEnable, depth);
    set(RenderState::ZWriteEnable, depth);
    graphics.SetFogState(RenderState::FogEnable, 0);
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::AlphaTestEnable, 1);
    set(RenderState::AlphaRef, kAlphaReference);
    set(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    SetColourModulateStage(*device, TextureArg::kTexture);
    set(RenderState::Ambient, kAmbient);
    // The main light comes from above and behind the camera, on the left of the screen. The second
    // one fills in from the right at a quarter of the strength, and its specular is cleared so
    // that it adds no second highlight.
    device->SetLight(0, Directional(1.0f, {-1.0f, -1.0f, -1.0f}));
    Light fill = Directional(0.25f, {1.0f, -1.0f, -1.0f});
    fill.specular = {};
    device->SetLight(1, fill);
    device->LightEnable(0, true);
    device->LightEnable(1, true);
    set(RenderState::Lighting, graphics.lighting ? 1 : 0);

    // The match lights its wrestlers with the ring's sphere map: the introduction looks the same.
    Engine().models.environmentTexture = Arena().ring.sphereMap;
    stage(1, TextureStageState::MagFilter, StateValue(TextureFilter::Linear));
    stage(1, TextureStageState::MinFilter, StateValue(TextureFilter::Linear));
    // Stage 1 adds the sphere map on top of the lit result of stage 0, so it can only brighten the
    // wrestler.
    stage(1, TextureStageState::ColorOp, StateValue(TextureOp::Add));
    stage(1, TextureStageState::ColorArg1, TextureArg::kTexture);
    stage(1, TextureStageState::ColorArg2, TextureArg::kCurrent);
    // The texture coordinates come from the camera-space normal instead of the vertices, so the
    // reflection shifts as the model turns.
    stage(1, TextureStageState::TexCoordIndex, TexCoordGen::kCameraSpaceNormal | 1);
    stage(1, TextureStageState::TextureTransformFlags, 2);
    // Halving takes a normal's range of -1 to 1 down to a span of one whole texture. The y scale
    // is negative because v runs downwards while the normal's y points up.
    Matrix sphere = Matrix::Scaling(0.5f, -0.5f, 1.0f);
    sphere(2, 0) = 0.5f;
    sphere(2, 1) = 0.5f;
    device->SetTransform(TextureMatrix(1), sphere);
}

// Builds the slot's bone matrices for one motion at a fixed place, facing angle 0. The position,
// facing and world matrix stay changed in the slot; its action, last action and motion are only
// swapped for the build and come back at the end. Without a status nothing is touched.
void LoadingScreen::PoseWrestler(WrestlerSlot& slot, MotionEntry* motion, const Vec3& position,
                                 float scale) {
    if (!slot.status) return;
    WrestlerStatus& status = *slot.status;
    slot.position = position;
    slot.facing = 0.0f;
    // Sine and cosine are stored beside the angle and have to agree with it: 0 and 1 for angle 0.
    slot.facingSin = 0.0f;
    slot.facingCos = 1.0f;
    const int32_t action = status.action;
    const int32_t lastAction = status.lastAction;
    MotionEntry* const keptMotion = status.pose.motion;
    status.action = kNoAction;
    status.lastAction = kNoAction;
    status.pose.motion = motion;

    ModelManager& models = Engine().models;
    slot.world = Matrix::Translation(position.x, position.y, position.z);
    // From here to the restore at the end the shared manager points at this slot. An early return
    // in between would leave it, and the status, with the temporary values.
    const float keptScale = models.modelScale;
    Skeleton* const keptSkeleton = models.skeleton;
    PoseBlock* const keptPose = models.pose;
    const Matrix* const keptWorld = models.worldMatrix;
    models.modelScale = scale;
    models.skeleton = slot.skeleton;
    models.pose = &status.pose;
    models.worldMatrix = &slot.world;

    if (slot.skeleton && status.pose.boneMatrices) {
        // The order matters: the reset clears the scales of whichever wrestler was posed before,
        // the body scales of this one go on top, and the matrices are built last from the result.
        // Without a motion the build uses the bones as they stand.
        models.ResetBoneScales();
        Match().bodyScaler.Apply(slot.bodyScales);
        if (BoneEntry* neckEnd = models.Special(SpecialBone::NeckEnd)) neckEnd->worldTarget = 0;
        if (motion) models.ApplyMotion();
        models.BuildPoseWorld();
    }

    models.modelScale = keptScale;
    models.skeleton = keptSkeleton;
    models.pose = keptPose;
    models.worldMatrix = keptWorld;
    status.action = action;
    status.lastAction = lastAction;
    status.pose.motion = keptMotion;
}

// Draws the picture in Image512 with the corners already held in captureQuad. It sets its own
// stages, alpha test and vertex format, so SetWrestlerView has to run again before more models are
// drawn.
void LoadingScreen::DrawCapture() {
    RenderDevice* device = Shell().app.Device();
    const std::shared_ptr<Texture>& picture = Shell().app.Targets().Image512;
    if (!device || !picture) return;
    device->SetTexture(0, picture);
    device->SetTexture(1, nullptr);
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    // Point sampling keeps each texel's alpha exact. Linear filtering would mix edge texels with
    // transparent neighbours, and the test below would then cut them off.
    device->SetTextureStageState(0, TextureStageState::MagFilter, StateValue(TextureFilter::Point));
    device->SetTextureStageState(0, TextureStageState::MinFilter, StateValue(TextureFilter::Point));
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    // With GreaterEqual, just the fully opaque texels pass.
    device->SetRenderState(RenderState::AlphaRef, 255);
    device->SetRenderState(RenderState::AlphaFunc, StateValue(CompareFunc::GreaterEqual));
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetVertexFormat(Fvf::kXyzRhw | Fvf::kTex1);
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, captureQuad.data(),
                                      sizeof(CaptureVertex));
}

// Draws one rigid model with the view, projection and lights that are current. The manager keeps
// only a pointer to the world matrix, so the caller's matrix has to live until the call returns; a
// null model draws nothing.
void LoadingScreen::DrawMenuModel(const Matrix& world, ModelData* model) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !model) return;
    GraphicsDevice& graphics = Engine().graphics;
    ModelManager& models = Engine().models;
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device->SetRenderState(RenderState::ShadeMode, StateValue(ShadeMode::Gouraud));
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::SpecularMaterialSource,
                           StateValue(MaterialSource::Material));
    // A scale in the world matrix would otherwise lengthen or shorten the normals and change the
    // brightness.
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    const Matrix* const keptWorld = models.worldMatrix;
    ModelData* const keptModel = models.model;
    models.worldMatrix = &world;
    models.model = model;
    models.DrawModelRigid();
    models.worldMatrix = keptWorld;
    models.model = keptModel;
}

void LoadingScreen::SaveRenderStates() {
    if (RenderDevice* device = Shell().app.Device())
        adwSavedStates = ReadSavedStates(*device, kSavedList);
}

// Values are matched to states by their position in kSavedList, so both calls have to use the same
// list and a save has to come first.
void LoadingScreen::RestoreRenderStates() {
    if (RenderDevice* device = Shell().app.Device())
        WriteSavedStates(*device, Engine().graphics, kSavedList, adwSavedStates);
}

}  // namespace bex
