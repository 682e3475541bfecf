// The flat quads the category screens draw behind their texts: colour bars and the shade.
#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/draw/ScreenQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Matches the nine texture slots that the enum reserves from kColourBar0 up to kPictures1; a kind
// of 9 would pick a picture sheet instead of a bar.
constexpr int kColourBarKinds = 9;

}  // namespace

void WrestlerEditor::DrawColourBar(int kind, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    // The range test has to come before the lookup: a negative kind cast to size_t would index far
    // past the texture table.
    if (!device || kind < 0 || kind >= kColourBarKinds) return;
    const TextureEntry* bar = textures[kColourBar0 + static_cast<size_t>(kind)];
    if (!bar) return;
    DrawMenuPictureQuad(*device, buffers[kDynamicQuad], material, *bar, world);
}

void WrestlerEditor::DrawShade(const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !buffers[kShadeQuad]) return;
    ClearMenuDepth();
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    // Unbinds whatever an earlier draw left on stage 0, which would otherwise be mapped onto the
    // shade.
    device->SetTexture(0, nullptr);
    DrawSheetQuad(buffers[kShadeQuad], kMenuQuadFormat, kMenuQuadStride, world);
}

}  // namespace bex
