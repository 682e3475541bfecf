#include "modes/exhibition/SheetQuads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/EngineObjects.h"
#include "frontend/draw/LitQuadVertex.h"
#include "modes/exhibition/LoadSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr std::array<SheetCell, 5> kOwnerCells = {{
    {0.4f, 0.0f, 0.6f, 0.2f},
    {0.6f, 0.0f, 0.8f, 0.2f},
    {0.8f, 0.0f, 1.0f, 0.2f},
    {0.0f, 0.2f, 0.2f, 0.4f},
    {0.2f, 0.2f, 0.4f, 0.4f},
}};

struct ColouredVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(ColouredVertex) == kMenuQuadStride);
static_assert(sizeof(LitQuadVertex) == kVsQuadStride);

uint32_t Byte(float value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

template <class Vertex>
void WriteQuad(uint32_t handle, const std::array<Vertex, 4>& quad) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (!handle || !Succeeded(graphics.LockVertexBuffer(handle, 0, sizeof quad, &data, 0)) || !data)
        return;
    std::memcpy(data, quad.data(), sizeof quad);
    graphics.UnlockVertexBuffer(handle, true);
}

}  // namespace

SheetCell OwnerMarkerCell(uint8_t owner) {
    return owner < kOwnerCells.size() ? kOwnerCells[owner] : kOwnerCells[0];
}

uint32_t ScaledSlotColour(int slot, float factor, float alpha) {
    const SlotColour c = LoadSlotColour(slot);
    return Byte(alpha) << 24 | Byte(c.r * factor) << 16 | Byte(c.g * factor) << 8 |
           Byte(c.b * factor);
}

uint32_t WhiteWithAlpha(float alpha) {
    return Byte(alpha) << 24 | 0x00FFFFFFu;
}

void WriteMenuQuad(uint32_t handle, const SheetCell& cell, uint32_t colour) {
    const std::array<ColouredVertex, 4> quad = {{
        {-0.5f, 0.5f, 0.0f, colour, cell.u0, cell.v0},
        {0.5f, 0.5f, 0.0f, colour, cell.u1, cell.v0},
        {-0.5f, -0.5f, 0.0f, colour, cell.u0, cell.v1},
        {0.5f, -0.5f, 0.0f, colour, cell.u1, cell.v1},
    }};
    WriteQuad(handle, quad);
}

void WriteVsQuad(uint32_t handle, float half, const SheetCell& cell) {
    const std::array<LitQuadVertex, 4> quad = {{
        {-half, half, 0.0f, 0.0f, 0.0f, -1.0f, cell.u0, cell.v0},
        {half, half, 0.0f, 0.0f, 0.0f, -1.0f, cell.u1, cell.v0},
        {-half, -half, 0.0f, 0.0f, 0.0f, -1.0f, cell.u0, cell.v1},
        {half, -half, 0.0f, 0.0f, 0.0f, -1.0f, cell.u1, cell.v1},
    }};
    WriteQuad(handle, quad);
}

void DrawSheetQuad(uint32_t handle, uint32_t format, uint32_t stride, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !handle) return;
    device->SetTransform(TransformType::World, world);
    device->SetVertexFormat(format);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetStreamSource(0, handle, stride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

}  // namespace bex
