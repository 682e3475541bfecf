/*
 * Darkens the ground beneath chosen collision spheres of the shown wrestlers with textured squares
 * that grow wider and fainter with height. Load fetches the texture and makes a vertex buffer with
 * room for 24 squares. Draw sets its states, has BuildSquare accept or refuse each sphere, gathers
 * the accepted squares in a local array, then copies them to the buffer under one lock and draws
 * them in one call. Without a buffer Draw does nothing, so Load has to succeed first; it starts
 * with Release, so loading again does not leak the earlier texture and buffer.
 */
#include "arena/overlays/ShadowOverlay.h"

#include <array>
#include <cstring>

#include "common/DebugText.h"
#include "common/Matrix.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kTexCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Two triangles sharing the diagonal from corner 0 to corner 2. Load and BuildSquare both index
// through this table, which keeps positions and texture corners in step.
constexpr int kCornerOrder[ShadowOverlay::kVerticesPerSquare] = {0, 1, 2, 0, 2, 3};

// The entrance ramp, where the squares tilt with the slope.
bool OnRamp(float x, float z) {
    return -25.0f <= x && x <= 25.0f && 100.0f <= z && z <= 260.0f;
}

// The square under one sphere; false when the sphere casts none. Its texture corners are the
// ones Load wrote.
bool BuildSquare(const CollisionSphere& sphere, const Matrix& viewProjection,
                 std::array<ShadowVertex, ShadowOverlay::kVerticesPerSquare>& square) {
    const float x = sphere.worldX, y = sphere.worldY, z = sphere.worldZ;
    const float ground = Match().arenaCollision.GroundHeightAt(x, z);
    if (ground > y) return false;
    const float h = y - ground;
    // 17 or more above the ground (or no height at all): no shadow.
    if (!(h < 17.0f)) return false;
    // The height is cut to whole units and each unit takes 4 off: a height of 0.5 gives 64, 5.7
    // gives 44 and 16.9 gives 0. The two tests above keep s within 0 to 64.
    const int s = (16 - static_cast<int>(h)) * 4;
    // Grows as s falls. With a radius of 1, a height of 5.7 gives 1 - 44 / 64 + 1 = 1.3125, while
    // on the ground the size is the radius alone.
    const float size = 1.0f - static_cast<float>(s) / 64.0f + sphere.radius;
    if (!(size > 0.0f)) return false;
    // Just the ground point under the sphere is tested, against the near and far planes; squares
    // off to the side of the view are still built.
    const float depth = TransformCoord({x, ground, z}, viewProjection).z;
    if (!(depth >= 0.0f && depth < 1.0f)) return false;

    const float r = size * 2.5f;
    const float cornerX[4] = {x - r, x + r, x + r, x - r};
    const float cornerZ[4] = {z + r, z + r, z - r, z - r};
    float cornerY[4];
    if (OnRamp(x, z)) {
        // The edge at z + r is lifted more than the edge at z - r, so the square leans with the
        // ramp. Both lifts scale with the size, because a wider square needs a larger difference
        // for the same slope.
        cornerY[0] = cornerY[1] = ground + size * 0.3343f;
        cornerY[2] = cornerY[3] = ground + size * 0.2612f;
    } else {
        // A small lift keeps the square out of the ground's own plane, where the depth test would
        // make it flicker.
        cornerY[0] = cornerY[1] = cornerY[2] = cornerY[3] = ground + 0.3f;
    }
    const uint32_t grey = static_cast<uint32_t>(s);
    // The grey is how much gets taken away, not the shade that shows. With s = 44 the colour is
    // 0xFF2C2C2C, and a white texel leaves 1 - 44 / 255, about 83 percent, of the ground's
    // brightness; s = 0 leaves the ground unchanged.
    const uint32_t colour = 0xFF000000u | grey << 16 | grey << 8 | grey;
    for (size_t i = 0; i < square.size(); ++i) {
        const int corner = kCornerOrder[i];
        square[i] = {cornerX[corner], cornerY[corner],        cornerZ[corner],
                     colour,          kTexCorners[corner][0], kTexCorners[corner][1]};
    }
    return true;
}

void SetStates(RenderDevice& device, GraphicsDevice& graphics) {
    device.SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    // Squares are tested against the scene's depth but do not write their own, so overlapping
    // shadows do not hide one another.
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    // The result is the ground times one minus the source. Overlaps therefore multiply: two
    // squares that each leave 75 percent leave about 56 percent together.
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::Zero));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcColor));
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    SetModulateStage(device);
    for (TextureStageState filter : {TextureStageState::MagFilter, TextureStageState::MinFilter,
                                     TextureStageState::MipFilter}) {
        device.SetTextureStageState(0, filter, StateValue(TextureFilter::Linear));
    }
    device.SetTextureStageState(0, TextureStageState::TextureTransformFlags,
                                TextureTransform::kDisable);
    // One stage: whatever a model left on the second would be added to the shadow.
    device.SetTextureStageState(1, TextureStageState::ColorOp, StateValue(TextureOp::Disable));
    device.SetTextureStageState(1, TextureStageState::AlphaOp, StateValue(TextureOp::Disable));
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    // Fog would mix its colour into the source, and this blend would turn that into extra
    // darkening over the square.
    device.SetRenderState(RenderState::FogEnable, 0);
    device.SetRenderState(RenderState::SpecularEnable, 0);
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
}

}  // namespace

bool ShadowOverlay::Load() {
    Release();
    EngineObjects& engine = Engine();
    texture = engine.textures.LoadTexture(kTextureName, 0);
    // This data also fixes the buffer's size: 24 squares of 6 vertices of 24 bytes, 3456 bytes,
    // the most Draw ever locks. The positions stay at 0 here, since Draw writes whole vertices
    // before it draws them.
    std::array<ShadowVertex, size_t{kSquares} * kVerticesPerSquare> squares{};
    for (size_t i = 0; i < squares.size(); ++i) {
        const int corner = kCornerOrder[i % kVerticesPerSquare];
        squares[i].u = kTexCorners[corner][0];
        squares[i].v = kTexCorners[corner][1];
    }
    GraphicsDevice& graphics = engine.graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(vertexBuffer, squares.data(),
                                             static_cast<uint32_t>(sizeof squares))) {
        DebugLine("ShadowOverlay::Load: the shadow vertex buffer cannot be made");
        vertexBuffer = 0;
        return false;
    }
    return true;
}

void ShadowOverlay::Release() {
    if (texture) Engine().textures.ReleaseTexture(texture);
    texture = nullptr;
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
}

void ShadowOverlay::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !vertexBuffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetStates(*device, graphics);
    graphics.SetStreamSource(0, vertexBuffer, kStride);
    device->SetVertexFormat(kVertexFormat);
    device->SetTexture(0, texture ? texture->texture : nullptr);
    graphics.ApplyWorldMatrix();

    // Read back from the device, so the camera's transforms must be set before Draw is called.
    const Matrix viewProjection =
        device->GetTransform(TransformType::View) * device->GetTransform(TransformType::Projection);
    std::array<std::array<ShadowVertex, kVerticesPerSquare>, kSquares> squares{};
    // Counts accepted squares. BuildSquare writes nothing when it refuses a sphere, so the next
    // sphere reuses the same entry and the array has no gaps.
    int n = 0;
    const MatchRules& rules = Match().rules;
    const WrestlerSlots& wrestlers = Match().wrestlers;
    for (size_t slot = 0; slot < wrestlers.slots.size() && slot < rules.perSlot.size(); ++slot) {
        const CollisionSpheres* list = wrestlers.slots[slot].spheres;
        if (!rules.perSlot[slot].shown || !list) continue;
        // A list shorter than its shadow spheres casts nothing rather than read past its end.
        if (list->count < kSpheresNeeded || list->spheres.size() < kSpheresNeeded) continue;
        // The highest index is 13, hence the 14 spheres required above. At four squares a wrestler
        // the array holds six wrestlers; past that the test on n drops squares instead of writing
        // beyond the end.
        for (int index : kShadowSpheres) {
            if (n >= kSquares) break;
            const CollisionSphere& sphere = list->spheres[static_cast<size_t>(index)];
            if (BuildSquare(sphere, viewProjection, squares[static_cast<size_t>(n)])) ++n;
        }
    }
    if (n == 0) return;

    // Every square goes to the device in one commit.
    void* data = nullptr;
    // Covers just the squares in use: five squares take 5 * 6 * 24 = 720 bytes. The nested arrays
    // lie end to end in memory, so one copy from the start takes them all.
    const uint32_t bytes = static_cast<uint32_t>(n) * kVerticesPerSquare * kStride;
    if (graphics.LockVertexBuffer(vertexBuffer, 0, bytes, &data, 0) != DeviceResult::Ok) return;
    std::memcpy(data, squares.data(), bytes);
    graphics.UnlockVertexBuffer(vertexBuffer, true);
    graphics.DrawPrimitive(PrimitiveType::TriangleList, 0, static_cast<uint32_t>(2 * n));
}

}  // namespace bex
