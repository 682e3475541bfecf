/*
 * Draws the ring's screens as textured quads. The side and under screens cross-fade two cells of a
 * picture: a first pass draws the previous cell opaque, a second lays the current one over it with
 * the blend as alpha. One buffer serves both passes, so each write has to come right before its
 * own draw. The cells and the blend come from AnimateScreens. After a first pass the depth test
 * stays at Always, and later drawing has to set its own.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "arena/ring/RingDrawParts.h"
#include "arena/ring/RingTables.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace RingDrawing {

namespace {

constexpr uint32_t kShowMainScreen = 0x2000;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr Vec3 kSideScreenPlaces[] = {{82.65f, 33.025f, 304.6f}, {-115.9f, 33.025f, 304.6f}};
// The current cell is drawn a little in front of the previous one.
constexpr float kSideScreenFrontZ = 304.57f;
constexpr float kUnderScreenFrontY = 0.0f;
constexpr float kUnderScreenFrontZ = -0.03f;

using Corners = std::array<RingVertex, Ring::kScreenVertices>;

// The loaded quad with the cell's rectangle in strip order (left top, right top, left bottom,
// right bottom) and one diffuse colour, committed to the buffer.
void WriteCell(uint32_t buffer, const Corners& loaded, const Ring::CellRect& cell,
               uint32_t diffuse) {
    // Works on a copy, so the loaded corners keep their values and go on supplying the positions.
    // If the lock fails, the buffer still holds the cell written before.
    Corners corners = loaded;
    const float u[4] = {cell.left, cell.right, cell.left, cell.right};
    const float v[4] = {cell.top, cell.top, cell.bottom, cell.bottom};
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i].u = u[i];
        corners[i].v = v[i];
        corners[i].diffuse = diffuse;
    }
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(buffer, 0, 0, &data, 0) != DeviceResult::Ok) return;
    std::memcpy(data, corners.data(), sizeof corners);
    graphics.UnlockVertexBuffer(buffer, true);
}

// The blend as the current cell's vertex alpha.
uint32_t BlendColour(float blend) {
    // The clamp keeps alpha within 0 to 255 before it moves to the top byte: a blend of 0.5 gives
    // 127.5, floored to 127, so the colour is 0x7FFFFFFF.
    const float alpha = std::floor(std::clamp(blend, 0.0f, 1.0f) * 255.0f);
    return static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFFu;
}

void DrawQuad(RenderDevice& device, uint32_t buffer, const Matrix& world) {
    SetWorld(device, world);
    if (BindVertices(buffer)) Engine().graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

// Pass 1: the previous cell, opaque, behind everything drawn later.
void SetFirstPass(RenderDevice& device) {
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    // With no depth test or depth write, the quad covers what was drawn earlier and leaves the
    // depth buffer as it was.
    device.SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::Always));
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    Engine().graphics.SetFogState(RenderState::FogEnable, 1);
    // Colour comes from the texture and alpha from the vertices. The second pass relies on this
    // setup, as its fade is carried in the vertex alpha.
    SetStage(device, StateValue(TextureOp::SelectArg1), TextureArg::kDiffuse,
             StateValue(TextureOp::SelectArg1), TextureArg::kDiffuse);
    device.SetTextureStageState(0, TSS::MagFilter, StateValue(TextureFilter::Linear));
    device.SetTextureStageState(0, TSS::MinFilter, StateValue(TextureFilter::Linear));
}

// Pass 2: the current cell faded in over it.
void SetSecondPass(RenderDevice& device) {
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    // Depth is written from here on, so things drawn later are tested against the front quad.
    device.SetRenderState(RenderState::ZWriteEnable, DepthFlag());
}

void DrawSideScreens(Ring& ring, RenderDevice& device) {
    if (!ring.sideScreenBuffer) return;
    device.SetVertexFormat(kRingVertexFormat);
    BindTexture(device, ring.sideScreenTexture);
    for (const Vec3& place : kSideScreenPlaces) {
        // Repeated for each place, since the second pass of the place before leaves blending on.
        // Both places read the same animation and so show the same cell.
        SetFirstPass(device);
        WriteCell(ring.sideScreenBuffer, ring.sideScreenVertices, ring.sideScreen.previous,
                  kOpaqueWhite);
        DrawQuad(device, ring.sideScreenBuffer, Matrix::Translation(place.x, place.y, place.z));
        SetSecondPass(device);
        WriteCell(ring.sideScreenBuffer, ring.sideScreenVertices, ring.sideScreen.current,
                  BlendColour(ring.sideScreen.blend));
        DrawQuad(device, ring.sideScreenBuffer,
                 Matrix::Translation(place.x, place.y, kSideScreenFrontZ));
    }
}

void DrawUnderScreen(Ring& ring, RenderDevice& device) {
    if (!ring.underScreenBuffer) return;
    device.SetVertexFormat(kRingVertexFormat);
    BindTexture(device, ring.underScreenTexture);
    SetFirstPass(device);
    WriteCell(ring.underScreenBuffer, ring.underScreenVertices, ring.underScreen.previous,
              kOpaqueWhite);
    DrawQuad(device, ring.underScreenBuffer, Matrix::Identity());
    SetSecondPass(device);
    WriteCell(ring.underScreenBuffer, ring.underScreenVertices, ring.underScreen.current,
              BlendColour(ring.underScreen.blend));
    DrawQuad(device, ring.underScreenBuffer,
             Matrix::Translation(0.0f, kUnderScreenFrontY, kUnderScreenFrontZ));
    // Blending goes off again, so the main screen and the ropes that follow are drawn opaque.
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
}

// The live picture: last frame's 256 x 256 copy of the scene.
void DrawMainScreen(Ring& ring, RenderDevice& device) {
    if (!ring.mainScreenBuffer) return;
    // Stage, fog and depth states are not set here; they carry over from the screens drawn before.
    device.SetVertexFormat(kRingVertexFormat);
    device.SetTexture(0, Shell().app.Targets().Target256);
    DrawQuad(device, ring.mainScreenBuffer, Matrix::Identity());
}

}  // namespace

void DrawScreens(Ring& ring, RenderDevice& device) {
    DrawSideScreens(ring, device);
    DrawUnderScreen(ring, device);
    if (Match().rules.displayFlags & kShowMainScreen) DrawMainScreen(ring, device);
}

}  // namespace RingDrawing

}  // namespace bex
