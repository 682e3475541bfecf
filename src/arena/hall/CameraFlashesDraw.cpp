/*
 * Draws the visible camera flashes as glows in screen space. DrawGlows sets the shared states
 * once, then DrawGlow projects each slot, drops those out of view or facing away, and draws a star
 * and a halo whose size and brightness follow the flash's level and angle. The projection reads
 * the view and projection transforms from the device, so the scene's camera must still be set
 * there. The star overwrites the light set's glow mesh, while the halo is built on the stack.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "arena/hall/CameraFlashes.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kScreenStride = sizeof(ScreenVertex);
constexpr uint32_t kStarVertices = 9;
constexpr uint32_t kStarIndices = 12;
// The ninth rim point repeats the first, which closes the eight segments.
constexpr uint32_t kHaloRim = 9;
// Glows this close to the screen's edge would be cut off; they are left out.
constexpr float kBorderX = 32.0f;
constexpr float kBorderY = 16.0f;

// Copies the level into red, green and blue, so 127 becomes 0xFF7F7F7F. The level must lie in
// 0..255, or it would spill into the neighbouring channel.
uint32_t Grey(int level) {
    return 0xFF000000u | static_cast<uint32_t>(level) * 0x10101u;
}

Matrix CurrentViewProjection(const RenderDevice& device) {
    return device.GetTransform(TransformType::View) *
           device.GetTransform(TransformType::Projection);
}

// The four-armed star: the light set's glow grid with its corners L out and its edge points W.
void DrawStar(float sx, float sy, float length, float width, uint32_t colour) {
    GraphicsDevice& graphics = Engine().graphics;
    LightSet& lights = Engine().lights;
    // The two fans below read six indices each, and nine vertices are written, so a smaller mesh
    // would be overrun.
    if (lights.ElementCount(LightSet::kGlowMesh) < kStarVertices ||
        lights.ElementCount(LightSet::kGlowIndices) < kStarIndices ||
        !lights.IndexBuffer(LightSet::kGlowIndices)) {
        return;
    }
    const uint32_t buffer = lights.VertexBuffer(LightSet::kGlowMesh);
    const float l = length, w = width;
    // A 3 by 3 grid, row by row. The corners lie far out while the edge midpoints are pulled in
    // close to the centre, which leaves four thin arms along the diagonals.
    const float points[kStarVertices][2] = {{sx - l, sy - l}, {sx, sy - w}, {sx + l, sy - l},
                                            {sx - w, sy},     {sx, sy},     {sx + w, sy},
                                            {sx - l, sy + l}, {sx, sy + w}, {sx + l, sy + l}};
    void* data = nullptr;
    if (graphics.LockVertexBuffer(buffer, 0, 0, &data, 0) != DeviceResult::Ok) return;
    auto* bytes = static_cast<uint8_t*>(data);
    for (uint32_t i = 0; i < kStarVertices; ++i) {
        // Only x and y at offset 0 and the colour at offset 16 are replaced; depth and texture
        // coordinates stay as the mesh holds them.
        std::memcpy(bytes + i * kScreenStride, points[i], 8);
        std::memcpy(bytes + i * kScreenStride + 16, &colour, 4);
    }
    graphics.UnlockVertexBuffer(buffer, true);
    RenderDevice* device = Shell().app.Device();
    device->SetTexture(0, TextureOf(lights.starTextures[0]));
    device->SetVertexFormat(kScreenVertexFormat);
    graphics.SetStreamSource(0, buffer, kScreenStride);
    graphics.SetIndices(lights.IndexBuffer(LightSet::kGlowIndices), 0);
    const uint32_t vertices = lights.ElementCount(LightSet::kGlowMesh);
    // A fan of four triangles uses six indices, so the second one starts at index 6.
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleFan, 0, vertices, 0, 4);
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleFan, 0, vertices, 6, 4);
}

// An ellipse of half sizes rx by ry: the centre and a closed rim of 8 segments.
void DrawHalo(float sx, float sy, float rx, float ry, uint32_t colour) {
    std::array<ScreenVertex, kHaloRim + 1> fan{};
    fan[0] = {sx, sy, 0.0f, 1.0f, colour, 0.5f, 0.5f};
    for (uint32_t i = 0; i < kHaloRim; ++i) {
        // Steps of an eighth of a turn. The remainder gives the last point exactly the first one's
        // angle, so rounding cannot leave a gap in the rim.
        const float angle = static_cast<float>(i % 8) * 0.78539816f;
        const float c = std::cos(angle), s = std::sin(angle);
        fan[i + 1] = {sx + rx * c, sy + ry * s,     0.0f,           1.0f,
                      colour,      0.5f + 0.5f * c, 0.5f + 0.5f * s};
    }
    RenderDevice* device = Shell().app.Device();
    device->SetTexture(0, TextureOf(Engine().lights.glowTextures[0]));
    device->SetVertexFormat(kScreenVertexFormat);
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 8, fan.data(), kScreenStride);
}
}  // namespace

void CameraFlashes::DrawGlows() {
    if (!enabled) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetTransform(TransformType::World, Matrix::Identity());
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    graphics.SetLinearFilter();
    graphics.SetAdditiveBlend();
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    // DrawGlow computes its pixel positions for this same viewport.
    device->SetViewport(Camera::kFullScreen);
    int drawn = 0;
    for (const Slot& slot : slots) {
        if (!slot.visible) continue;
        // Rejected slots do not count. The count rises after a glow is drawn, so the pass ends
        // once the ninth is out.
        if (DrawGlow(slot) && ++drawn > kMaxGlows) break;
    }
    graphics.SetOpaqueBlend();
}

bool CameraFlashes::DrawGlow(const Slot& slot) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return false;
    const Vec3 p = TransformCoord(slot.position, CurrentViewProjection(*device));
    const float depth = p.z;
    // Written as a negated range so that a NaN depth is rejected too; it also keeps zero out of
    // the divisions below.
    if (!(depth > 0.0f && depth <= 1.0f)) return false;
    const Viewport& screen = Camera::kFullScreen;
    const float halfWidth = static_cast<float>(screen.width) * 0.5f;
    const float halfHeight = static_cast<float>(screen.height) * 0.5f;
    const float sx = p.x / depth * halfWidth + static_cast<float>(screen.x) + halfWidth;
    // y is negated because screen rows grow downward.
    const float sy = -p.y / depth * halfHeight + static_cast<float>(screen.y) + halfHeight;
    if (!(sx >= kBorderX && sx <= static_cast<float>(screen.width) - kBorderX && sy >= kBorderY &&
          sy <= static_cast<float>(screen.height) - kBorderY)) {
        return false;
    }
    // The cosine between the flash's direction and the line to the eye: 1 when looking straight
    // into it, 0 or less from the side or behind.
    const float facing = Dot(Normalize(Engine().graphics.eye - slot.position), slot.direction);
    if (!(facing > 0.0f)) return false;

    const float l = facing * slot.level;
    // Head-on at level 1 this is 150, held to 127, with arms of 501. At level 0.5 it is 75, with
    // arms of 251, so the star shrinks and dims together.
    const int starAlpha = std::min(static_cast<int>(l * 150.0f), 127);
    const float armLength = 500.0f * l + 1.0f;
    DrawStar(sx, sy, armLength, 0.005f * armLength, Grey(std::max(starAlpha, 0)));

    const float size = facing * slot.level;
    // Half the star's strength: head-on at level 1 the halo is 200 by 140 with grey 75, at level
    // 0.5 it is 100 by 70 with grey 37.
    const int haloAlpha =
        std::min(static_cast<int>(std::max(slot.level * 0.5f, 0.0f) * facing * 150.0f), 127);
    DrawHalo(sx, sy, 200.0f * size, 140.0f * size, Grey(haloAlpha));
    return true;
}

}  // namespace bex
