/*
 * Draws flat pictures as single textured quads. DrawQuad rewrites one shared vertex buffer and
 * draws it before returning, so a call never depends on what the last one left there. DrawUnit
 * fixes the corners at -1 and 1, leaving size and place to the world matrix. Blending, lighting
 * and filtering come from SetFlatStates, which callers run beforehand.
 */
#include <array>
#include <cstring>

#include "engine/EngineObjects.h"
#include "frontend/draw/TextQuadStates.h"
#include "frontend/museum/MuseumScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// Must describe Vertex member for member: position, colour, one texture coordinate pair.
constexpr uint32_t kQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
}  // namespace

// The flat pictures' states: depth as the device has a depth surface, both faces, texture
// alpha times vertex alpha, no lighting, linear filtering; blending normal or additive.
void MuseumScreen::SetFlatStates(bool additive) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetTextQuadStates(*device, graphics);
    // Comes after SetTextQuadStates so that its blending wins.
    if (additive) graphics.SetAdditiveBlend();
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetTextureStageState(0, TextureStageState::MagFilter,
                                 static_cast<uint32_t>(TextureFilter::Linear));
    device->SetTextureStageState(0, TextureStageState::MinFilter,
                                 static_cast<uint32_t>(TextureFilter::Linear));
}

void MuseumScreen::DrawQuad(TextureEntry* texture, const Cell& cell, uint32_t colour, float left,
                            float top, float right, float bottom, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !quad || !texture) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Top left, top right, bottom left, bottom right: the order a strip needs for two triangles
    // sharing a diagonal.
    const std::array<Vertex, 4> corners = {{
        {left, top, 0.0f, colour, cell.u0, cell.v0},
        {right, top, 0.0f, colour, cell.u1, cell.v0},
        {left, bottom, 0.0f, colour, cell.u0, cell.v1},
        {right, bottom, 0.0f, colour, cell.u1, cell.v1},
    }};
    void* data = nullptr;
    // If the lock fails the quad is skipped, since drawing would show the previous picture's
    // corners.
    if (!Succeeded(graphics.LockVertexBuffer(quad, 0, sizeof corners, &data, 0)) || !data) return;
    std::memcpy(data, corners.data(), sizeof corners);
    graphics.UnlockVertexBuffer(quad, true);
    device->SetTexture(0, texture->texture);
    device->SetTransform(TransformType::World, world);
    device->SetVertexFormat(kQuadFormat);
    graphics.SetStreamSource(0, quad, sizeof(Vertex));
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

void MuseumScreen::DrawUnit(TextureEntry* texture, const Cell& cell, uint32_t colour,
                            const Matrix& world) {
    DrawQuad(texture, cell, colour, -1.0f, 1.0f, 1.0f, -1.0f, world);
}

}  // namespace bex
