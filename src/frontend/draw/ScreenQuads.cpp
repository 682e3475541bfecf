/*
 * Rewrites the corners of existing quad buffers and draws them. Each writer builds four vertices
 * in strip order from a rectangle and a sheet cell, then a shared template locks the buffer,
 * copies them in and unlocks it. Drawing is a separate step that takes the format and stride from
 * the caller, which must match the vertices last written.
 */
#include "frontend/draw/ScreenQuads.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

template <class Vertex>
bool Write(uint32_t buffer, const std::array<Vertex, 4>& quad) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    // Nothing is written or unlocked when this fails, so the buffer keeps its old corners. The
    // lock covers all four vertices from offset 0.
    if (!buffer || !Succeeded(graphics.LockVertexBuffer(buffer, 0, sizeof quad, &data, 0)) || !data)
        return false;
    std::memcpy(data, quad.data(), sizeof quad);
    graphics.UnlockVertexBuffer(buffer, true);
    return true;
}

// Clamping first keeps a channel within its 8 bits, so it cannot spill into its neighbour when
// shifted. Adding 0.5 rounds: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint32_t Channel(float value) {
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

bool WriteColouredQuad(uint32_t buffer, float half, uint32_t argb, const SheetCell& c) {
    return WriteColouredRect(buffer, -half, half, half, -half, argb, c);
}

bool WriteColouredRect(uint32_t buffer, float left, float top, float right, float bottom,
                       uint32_t argb, const SheetCell& c) {
    const std::array<MenuQuadVertex, 4> quad = {{
        {left, top, 0.0f, argb, c.u0, c.v0},
        {right, top, 0.0f, argb, c.u1, c.v0},
        {left, bottom, 0.0f, argb, c.u0, c.v1},
        {right, bottom, 0.0f, argb, c.u1, c.v1},
    }};
    return Write(buffer, quad);
}

bool WriteLitQuad(uint32_t buffer, float left, float top, float right, float bottom,
                  const SheetCell& c) {
    const std::array<LitQuadVertex, 4> quad = {{
        {left, top, 0.0f, 0.0f, 0.0f, -1.0f, c.u0, c.v0},
        {right, top, 0.0f, 0.0f, 0.0f, -1.0f, c.u1, c.v0},
        {left, bottom, 0.0f, 0.0f, 0.0f, -1.0f, c.u0, c.v1},
        {right, bottom, 0.0f, 0.0f, 0.0f, -1.0f, c.u1, c.v1},
    }};
    return Write(buffer, quad);
}

void DrawSheetQuad(uint32_t buffer, uint32_t format, uint32_t stride, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !buffer) return;
    device->SetTransform(TransformType::World, world);
    device->SetVertexFormat(format);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetStreamSource(0, buffer, stride);
    // Four strip vertices make two triangles, the second reusing the last two corners of the
    // first.
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

uint32_t VertexColour(float r, float g, float b, float a) {
    return Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

}  // namespace bex
