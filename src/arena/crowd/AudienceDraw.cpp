/*
 * Culls the crowd against a widened view box and draws it in two passes, DrawBlocks for the floor
 * and DrawGroups for the walls, cards and banks. Both passes put figures and signs into the
 * engine's shared quad batcher under separate keys, then flush the figures before the signs.
 * CullBlocks stores its results in the inView flags, which the drawing here and the animation step
 * both read. DrawGroups runs the cull itself, while DrawBlocks relies on the flags from the latest
 * one.
 */
#include <cmath>

#include "arena/ArenaObjects.h"
#include "arena/crowd/Audience.h"
#include "arena/crowd/CrowdSprites.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kSpriteFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kBatchFlags = QuadBatcher::kTexturedWorld | QuadBatcher::kTwoTriangles;
constexpr uint8_t kFigureKey = 1;
constexpr uint8_t kSignKey = 2;
constexpr uint32_t kAlphaReference = 127;
constexpr uint32_t kGroupAlphaReference = 95;
// Box sizes are in projected units, where the screen spans -1 to 1, so 3 keeps blocks up to three
// half-widths from the centre.
constexpr float kBlockBox = 3.0f;
constexpr float kGroupBox = 2.0f;
constexpr int kFewParts = 9;
constexpr float kDensityParts = 10.0f;

// The sides of the view box a projected point lies beyond.
constexpr uint32_t kLeftOf = 0x1, kRightOf = 0x2, kBelow = 0x4, kAbove = 0x8, kNear = 0x10,
                   kFar = 0x20;

uint32_t Beyond(const Vec3& point, const Matrix& viewProjection, float box) {
    const Vec4 clip = Transform(point, viewProjection);
    // Behind the eye only the near side is certain: the divide would mirror x and y.
    if (!(clip.w > QuadBatcher::kMinimumW)) return kNear;
    // With a box of 3, a clip position of x 8 and w 2 projects to 4 and counts as right of the
    // view. Depth is tested against 0 to 1 and is not widened.
    const float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    uint32_t sides = 0;
    if (x < -box) sides |= kLeftOf;
    if (x > box) sides |= kRightOf;
    if (y < -box) sides |= kBelow;
    if (y > box) sides |= kAbove;
    if (z < 0.0f) sides |= kNear;
    if (z > 1.0f) sides |= kFar;
    return sides;
}

// Out of view only when every point lies beyond one same side.
bool InView(const std::array<Vec3, 5>& points, const Matrix& viewProjection, float box) {
    // Starts with all bits set, and each point keeps only the sides it shares with the earlier
    // ones. A point inside returns 0 and clears them all; points on the left (0x1) and right (0x2)
    // also leave 0, so a block that spans the view is kept even with no corner in it.
    uint32_t common = ~0u;
    for (const Vec3& point : points)
        common &= Beyond(point, viewProjection, box);
    return common == 0;
}

Matrix ViewProjection() {
    // Without a device the engine's own matrices are used, so culling still sets the flags that
    // the animation step reads.
    if (const RenderDevice* device = Shell().app.Device()) {
        return device->GetTransform(TransformType::View) *
               device->GetTransform(TransformType::Projection);
    }
    const GraphicsDevice& graphics = Engine().graphics;
    return graphics.view * graphics.projection;
}

bool CrowdShown() {
    return (Match().rules.displayFlags & DisplayFlag::kHall) != 0;
}

void SetCrowdStates(RenderDevice& device, GraphicsDevice& graphics) {
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetTextureStageState(0, TSS::MinFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TSS::MagFilter, StateValue(TextureFilter::Linear));
    SetColourModulateStage(device, TextureArg::kTexture);
    graphics.SetFogState(RenderState::FogEnable, 1);
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    // Texels with alpha below 127 are dropped and the rest are drawn opaque, so the sprites need
    // no sorting by depth.
    device.SetRenderState(RenderState::AlphaTestEnable, 1);
    device.SetRenderState(RenderState::AlphaRef, kAlphaReference);
    device.SetRenderState(RenderState::AlphaFunc, StateValue(CompareFunc::GreaterEqual));
    device.SetVertexFormat(kSpriteFormat);
    device.SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device.SetRenderState(RenderState::ShadeMode, StateValue(ShadeMode::Flat));
    device.SetTextureStageState(0, TSS::MipFilter, StateValue(TextureFilter::Linear));
}

// Covers only part of what SetCrowdStates changes: lighting, fog, the alpha test and the vertex
// format stay as the crowd left them, so a later pass must set its own.
void RestoreStates(RenderDevice& device) {
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetRenderState(RenderState::ShadeMode, StateValue(ShadeMode::Gouraud));
    device.SetTextureStageState(0, TSS::MipFilter, StateValue(TextureFilter::None));
    device.SetTextureStageState(0, TSS::ColorArg2, TextureArg::kDiffuse);
}

// Figures first with both faces, then the signs with only the faces turned to the camera.
void FlushFiguresAndSigns(QuadBatcher& batcher, RenderDevice* device) {
    // The figures use the cull mode the caller has set: none from DrawBlocks, counter-clockwise
    // from DrawGroups.
    batcher.Flush(kFigureKey, kBatchFlags);
    if (device)
        device->SetRenderState(RenderState::CullMode, StateValue(CullMode::CounterClockwise));
    batcher.Flush(kSignKey, kBatchFlags);
}

}  // namespace

void Audience::CullBlocks() {
    if (!CrowdShown()) return;
    const Matrix viewProjection = ViewProjection();
    int shown = 0;
    for (CrowdBlock& block : blocks) {
        block.inView = InView(block.points, viewProjection, kBlockBox);
        shown += block.inView ? 1 : 0;
    }
    for (CrowdGroup& group : groups) {
        group.inView = InView(group.points, viewProjection, kGroupBox);
        shown += group.inView ? 1 : 0;
    }
    // Fewer visible parts give a higher flash density: 1 part gives about 3.16, 4 give 1.58 and 9
    // give 1.05. With none, or more than nine, the previous density stays.
    if (shown >= 1 && shown <= kFewParts) {
        Arena().flashes.density = std::sqrt(kDensityParts / static_cast<float>(shown));
    }
}

// The figures draw random numbers for cheers and flashes, so the pass runs without a device
// too; only the device states are skipped.
void Audience::DrawBlocks() {
    if (!CrowdShown()) return;
    RenderDevice* device = Shell().app.Device();
    if (device) SetCrowdStates(*device, Engine().graphics);
    QuadBatcher& batcher = Engine().quads;
    batcher.BeginFrame();
    const float heading = CameraHeadingDegrees();
    for (CrowdBlock& block : blocks) {
        if (block.inView) block.Draw(*this, batcher, heading, phase);
    }
    FlushFiguresAndSigns(batcher, device);
    if (device) RestoreStates(*device);
}

void Audience::DrawGroups() {
    if (!CrowdShown()) return;
    // Must come before the loop below, which skips groups by the flags this sets.
    CullBlocks();
    RenderDevice* device = Shell().app.Device();
    if (device) {
        SetCrowdStates(*device, Engine().graphics);
        device->SetRenderState(RenderState::CullMode, StateValue(CullMode::CounterClockwise));
        // The state takes the float's raw bits. A fieldOfView of 32 gives a bias of 0.5; it is set
        // back to 0 after drawing so that later passes are not affected.
        device->SetTextureStageState(0, TSS::MipMapLodBias,
                                     FloatBits(Engine().graphics.fieldOfView / 64.0f));
        // During scenes the wall figures keep the alpha blending they had.
        if (!(Match().rules.displayFlags & DisplayFlag::kInScene)) {
            // SetCrowdStates has already turned blending off, so what changes outside scenes is
            // the reference: texels with alpha 95 to 126 are drawn too.
            device->SetRenderState(RenderState::AlphaBlendEnable, 0);
            device->SetRenderState(RenderState::AlphaRef, kGroupAlphaReference);
        }
    }
    QuadBatcher& batcher = Engine().quads;
    batcher.BeginFrame();
    for (CrowdGroup& group : groups) {
        if (group.inView) group.Draw(*this, batcher);
    }
    FlushFiguresAndSigns(batcher, device);
    // Cards and banks are drawn before RestoreStates, so they still have the crowd's alpha test
    // and counter-clockwise culling.
    cards.Draw(*this);
    banks.Draw(*this);
    if (device) {
        RestoreStates(*device);
        device->SetTextureStageState(0, TSS::MipMapLodBias, FloatBits(0.0f));
        device->SetRenderState(RenderState::AlphaRef, kAlphaReference);
    }
}

}  // namespace bex
