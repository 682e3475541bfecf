/*
 * Draws one picture by rewriting the quad's vertices, setting the states and then drawing; the
 * states it sets are not put back.
 */
#include "frontend/draw/MenuPictureQuad.h"

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "platform/RenderRecords.h"

namespace bex {

void DrawMenuPictureQuad(RenderDevice& device, uint32_t quad, const Material& material,
                         const TextureEntry& texture, const Matrix& world) {
    // Checked before any state is touched, so a failed write leaves the device as it was.
    if (!WriteColouredQuad(quad, 0.5f, 0xFFFFFFFFu, kWholePicture)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(material);
    device.SetTexture(0, texture.texture);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, world);
}

}  // namespace bex
