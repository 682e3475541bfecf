/*
 * Sets the device state and issues the draw calls for the ring. Ring::Draw covers the screens,
 * ropes, chains, corner models and mat; Ring::DrawModels covers the blended skirt backs and the
 * additive floor. State set by one step stays on the device for the next, so the order of the
 * steps matters. Rope offsets and the mat drop are only read here; the ring's frame step moves
 * them. Quarter-turn placements go through the graphics layer's one facing matrix, which the next
 * QuarterTurned call overwrites.
 */
#include "arena/ring/Ring.h"

#include "arena/ArenaObjects.h"
#include "arena/ring/RingDrawParts.h"
#include "arena/ring/RingTables.h"
#include "common/MathConstants.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace RingDrawing {

uint32_t DepthFlag() {
    return Engine().graphics.DepthSurfaceBound() ? 1 : 0;
}

// Works in the graphics layer's facing matrix and leaves the result there as well as returning a
// copy. DrawPart depends on that side effect, so a part has to be drawn before the next call here.
Matrix QuarterTurned(int quarters, float x, float y, float z) {
    GraphicsDevice& graphics = Engine().graphics;
    switch (quarters & 3) {
        case 0:
            graphics.SetFacing0();
            break;
        case 1:
            graphics.SetFacing90();
            break;
        case 2:
            graphics.SetFacing180();
            break;
        default:
            graphics.SetFacing270();
            break;
    }
    // Row 3 is the translation. It is written after the SetFacing call, so the point wins over
    // whatever that call leaves in the row.
    graphics.facing.m[3][0] = x;
    graphics.facing.m[3][1] = y;
    graphics.facing.m[3][2] = z;
    return graphics.facing;
}

void SetWorld(RenderDevice& device, const Matrix& world) {
    device.SetTransform(TransformType::World, world);
}

bool BindVertices(uint32_t buffer) {
    return buffer != 0 &&
           Engine().graphics.SetStreamSource(0, buffer, sizeof(RingVertex)) == DeviceResult::Ok;
}

void BindTexture(RenderDevice& device, const TextureEntry* texture) {
    device.SetTexture(0, texture ? texture->texture : nullptr);
}

// The first colour argument is fixed to the texture. With SelectArg1 the second one is ignored, so
// the diffuse that callers pass with it as colourArg2 has no effect.
void SetStage(RenderDevice& device, uint32_t colourOp, uint32_t colourArg2, uint32_t alphaOp,
              uint32_t alphaArg1) {
    device.SetTextureStageState(0, TSS::ColorOp, colourOp);
    device.SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::ColorArg2, colourArg2);
    device.SetTextureStageState(0, TSS::AlphaOp, alphaOp);
    device.SetTextureStageState(0, TSS::AlphaArg1, alphaArg1);
}

void SetRingFog(RenderDevice& device) {
    constexpr uint32_t kFogCaps = DeviceCaps::kVertexFog | DeviceCaps::kTableFog;
    if (Engine().graphics.fog && (Shell().app.flags.deviceCapsFlags & kFogCaps)) {
        // Render states are 32-bit integers, so the float goes in as its bit pattern. An end
        // distance of 100 becomes 110; FogEnable is left as it was.
        device.SetRenderState(RenderState::FogEnd, FloatBits(1.1f * Arena().hallFog.EndDistance()));
    } else {
        device.SetRenderState(RenderState::FogEnable, 0);
    }
}

}  // namespace RingDrawing

namespace {

using namespace RingDrawing;

constexpr float kRopeHeights[3] = {24.3f, 20.2f, 16.1f};
constexpr float kMatY = 12.0f;
constexpr float kSkirtDistance = 35.0f;
constexpr float kPostDistance = 35.0f;
constexpr float kRopeLine = 31.0f;

// Corner c between side c and side c + 1: its x and z signs, the chain's turn in degrees and
// the turnbuckle's and post's quarter turns.
struct Corner {
    float x, z;
    float chainDegrees;
    int quarters;
};
// For corner c the chain turns 90 * c - 45 degrees and the models (c + 3) % 4 quarters: corner 2
// gives 135 and 1. Corner 3 joins side 3 to side 0.
constexpr Corner kCorners[4] = {
    {-1.0f, 1.0f, -45.0f, 3},
    {1.0f, 1.0f, 45.0f, 0},
    {1.0f, -1.0f, 135.0f, 1},
    {-1.0f, -1.0f, 225.0f, 2},
};

// Sides in order: their quarter turn and where the skirt or skirt back hangs.
struct SidePlace {
    float x, z;
};
constexpr SidePlace kSides[4] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}};

// The height of the chain or turnbuckle joining rope i and the rope of the next side.
float JoinOffset(const Ring& ring, int rope) {
    // Ropes are numbered 3 * side + height, so adding 3 reaches the same height on the next side
    // and the modulo wraps the last side to the first: rope 10 pairs with rope 1.
    return (ring.ropeOffsets[static_cast<size_t>(rope)] +
            ring.ropeOffsets[static_cast<size_t>((rope + 3) % Ring::kRopes)]) /
           2.0f;
}

void DrawRopes(Ring& ring, RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    device.SetRenderState(RenderState::ZEnable, DepthFlag());
    device.SetRenderState(RenderState::ZWriteEnable, DepthFlag());
    // The screens' first pass sets the depth test to Always; without this line the ropes would
    // also cover things that stand in front of them.
    device.SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
    // Rope u follows the position along the rope, from -31 to 31, and v runs from 0.5 to 1.5, so
    // the texture has to repeat.
    device.SetTextureStageState(0, TSS::AddressU, StateValue(TextureAddress::Wrap));
    device.SetTextureStageState(0, TSS::AddressV, StateValue(TextureAddress::Wrap));
    device.SetVertexFormat(kRingVertexFormat);
    if (ring.ropeTexture) BindTexture(device, ring.ropeTexture);
    if (graphics.SetIndices(ring.ropeIndexBuffer, 0) != DeviceResult::Ok) return;
    for (const Ring::RopeRecord& rope : ring.ropes) {
        // A zero count marks a rope that UpdateRope has not filled yet, and the loop ends there,
        // leaving out the ropes after it too. The count is only tested, not used as the size of
        // the draw.
        if (rope.triangleCount == 0) break;
        SetWorld(device, rope.placement);
        // Every rope draws its three segments, a bent one too (its third folded up at its end).
        if (BindVertices(rope.vertexBuffer))
            graphics.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, Ring::kRopeVertices, 0,
                                          Ring::kRopeIndices / 3);
    }
}

void DrawChains(Ring& ring, RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    BindTexture(device, ring.chainTexture);
    if (graphics.SetIndices(ring.chainIndexBuffer, 0) != DeviceResult::Ok) return;
    for (int c = 0; c < 4; ++c) {
        const Corner& corner = kCorners[c];
        Matrix turn = Matrix::RotationY(corner.chainDegrees * kRadiansPerDegree);
        for (int h = 0; h < 3; ++h) {
            // Only the translation row changes from height to height. The rope offsets are absent
            // because UpdateChains writes them into the chain's vertices; adding them here would
            // move the chain twice as far.
            turn.m[3][0] = corner.x * kRopeLine;
            turn.m[3][1] = kRopeHeights[h];
            turn.m[3][2] = corner.z * kRopeLine;
            SetWorld(device, turn);
            if (BindVertices(ring.chains[static_cast<size_t>(3 * c + h)].vertexBuffer))
                graphics.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, Ring::kChainVertices,
                                              0, Ring::kChainIndices / 3);
        }
    }
}

void DrawPart(ModelData* model) {
    ModelManager& models = Engine().models;
    models.model = model;
    models.worldMatrix = &Engine().graphics.facing;
    models.DrawModel();
}

void DrawCornerModels(Ring& ring) {
    for (int c = 0; c < 4; ++c) {
        const Corner& corner = kCorners[c];
        for (int h = 0; h < 3; ++h) {
            // The returned copy is not needed, as DrawPart points the model manager at the facing
            // matrix this call fills. The rope offset goes into the matrix here, where the chains
            // carry it in their vertices.
            QuarterTurned(corner.quarters, corner.x * kRopeLine,
                          JoinOffset(ring, 3 * c + h) + kRopeHeights[h], corner.z * kRopeLine);
            if (ring.turnbuckleModel) DrawPart(ring.turnbuckleModel);
        }
    }
    for (const Corner& corner : kCorners) {
        QuarterTurned(corner.quarters, corner.x * kPostDistance, 0.0f, corner.z * kPostDistance);
        if (ring.postModel) DrawPart(ring.postModel);
    }
}

void DrawMat(Ring& ring, RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    // Mat, apron and skirt share this height, so they sink together when Bounce drives matDrop
    // below zero: a drop of -2 puts them at 10.
    const float y = kMatY + ring.matDrop;
    device.SetVertexFormat(kRingVertexFormat);
    BindTexture(device, ring.matTexture);
    SetWorld(device, Matrix::Translation(0.0f, y, 0.0f));
    if (BindVertices(ring.matVertexBuffer) &&
        graphics.SetIndices(ring.matIndexBuffer, 0) == DeviceResult::Ok) {
        // Each strip spans two neighbouring rows of the 4 by 4 vertex grid: strip 1 uses vertices
        // 4 to 11 and indices 8 to 15, and its 8 indices make 6 triangles.
        for (uint32_t r = 0; r < 3; ++r)
            graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 4 * r, 8, 8 * r, 6);
    }

    BindTexture(device, ring.apronTexture);
    if (BindVertices(ring.apronVertexBuffer)) {
        for (int side = 0; side < 4; ++side) {
            SetWorld(device, QuarterTurned(side, 0.0f, y, 0.0f));
            graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 4);
        }
    }
    if (BindVertices(ring.skirtVertexBuffer)) {
        for (int side = 0; side < 4; ++side) {
            const SidePlace& place = kSides[side];
            SetWorld(device,
                     QuarterTurned(side, place.x * kSkirtDistance, y, place.z * kSkirtDistance));
            // Eight triangles take ten vertices, or five rungs. BuildSkirt puts the fifth rung 12
            // below the mat height, so at rest the hem lies at height 0.
            graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 8);
        }
    }
}

void DrawSkirtBacks(Ring& ring, RenderDevice& device) {
    struct Strip {
        uint32_t first, triangles;
    };
    // The strips take vertices 0 to 3, 4 to 11 and 12 to 15; drawn as one strip they would be
    // joined by extra triangles.
    constexpr Strip kStrips[] = {{0, 2}, {4, 6}, {12, 2}};
    BindTexture(device, ring.skirtBackTexture);
    if (!BindVertices(ring.skirtBackVertexBuffer)) return;
    for (int side = 0; side < 4; ++side) {
        const SidePlace& place = kSides[side];
        // The height is 0 and not the mat's, so the backs stay still while the mat bounces.
        SetWorld(device,
                 QuarterTurned(side, place.x * kSkirtDistance, 0.0f, place.z * kSkirtDistance));
        for (const Strip& strip : kStrips)
            Engine().graphics.DrawPrimitive(PrimitiveType::TriangleStrip, strip.first,
                                            strip.triangles);
    }
}

// Added over what lies below: the model manager keeps this blend and the lighting for the call.
void DrawFloor(Ring& ring, RenderDevice& device) {
    GraphicsDevice& graphics = Engine().graphics;
    ModelManager& models = Engine().models;
    device.SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    graphics.SetFogState(RenderState::FogEnable, 1);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::One));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    SetStage(device, StateValue(TextureOp::Modulate), TextureArg::kCurrent,
             StateValue(TextureOp::Disable), TextureArg::kTexture);
    graphics.ResetWorld();
    if (!ring.floorModel) return;
    const uint8_t keptBlend = models.skipAlphaStates;
    const uint8_t keptLighting = models.skipLightingStates;
    models.skipAlphaStates = 1;
    models.skipLightingStates = 1;
    // The manager still holds this pointer after the function returns, so the matrix is static; a
    // local one would leave the pointer dangling.
    static const Matrix identity = Matrix::Identity();
    models.model = ring.floorModel;
    models.worldMatrix = &identity;
    models.DrawModel();
    models.skipAlphaStates = keptBlend;
    models.skipLightingStates = keptLighting;
}

}  // namespace

void Ring::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetMaterial(Engine().materials.Record(0));
    device->SetVertexFormat(kRingVertexFormat);
    SetRingFog(*device);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::SpecularEnable, 0);

    DrawScreens(*this, *device);
    // The screens' first pass turns fog on through the graphics layer, so the ring's own fog
    // choice is applied again before the ropes.
    SetRingFog(*device);
    DrawRopes(*this, *device);
    DrawChains(*this, *device);
    DrawCornerModels(*this);
    DrawMat(*this, *device);

    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

void Ring::DrawModels() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetVertexFormat(kRingVertexFormat);
    device->SetRenderState(RenderState::ZWriteEnable, DepthFlag());
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    Engine().graphics.SetFogState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    SetStage(*device, StateValue(TextureOp::SelectArg1), TextureArg::kDiffuse,
             StateValue(TextureOp::SelectArg1), TextureArg::kDiffuse);

    // The skirt backs come first, as DrawFloor replaces the vertex format, blend and stage set up
    // above and turns depth writing off.
    DrawSkirtBacks(*this, *device);
    DrawFloor(*this, *device);
    device->SetRenderState(RenderState::ZWriteEnable, DepthFlag());
}

}  // namespace bex
