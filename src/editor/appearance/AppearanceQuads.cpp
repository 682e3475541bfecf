// The small drawing steps the appearance pages share: flat quads and queued texts in a window.
#include "editor/appearance/AppearanceQuads.h"

#include <algorithm>

#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex::appearance_draw {

// Gives the pages their shared drawing steps: flat quads drawn at once and texts queued for later.
// Callers take a window's placement and pass it on as the world frame, so that what they draw
// moves with the window. Colours carry their alpha in the top byte, which lets contents fade
// during page turns.
Matrix WindowPlacement(const WrestlerEditor& editor, size_t window) {
    Matrix placement;
    if (const MenuWindowFrame* frame = editor.panelWindows[window].get())
        frame->GetMatrix(placement);
    return placement;
}

void DrawFlatQuad(WrestlerEditor& editor, const TextureEntry* texture, const SheetCell& cell,
                  float left, float top, float right, float bottom, uint32_t argb,
                  const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = editor.buffers[WrestlerEditor::kDynamicQuad];
    if (!device || !quad) return;
    // Nothing is drawn if the corners cannot be written, and this is known before any render state
    // is changed.
    if (!WriteColouredRect(quad, left, top, right, bottom, argb, cell)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(editor.material);
    device->SetTexture(0, texture ? texture->texture : nullptr);
    // The depth offset is multiplied in ahead of the world matrix, so it acts along the window's
    // own axis even when the window is turned.
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Translation(0.0f, 0.0f, kQuadDepth) * world);
}

void QueueText(const char* text, float x, float y, float size, float alpha, const Matrix& world) {
    MenuTextRenderer* queue = Frontend().menu.textRenderer.get();
    // Fully faded text is not queued at all. Queued text appears when UpdateAppearance flushes the
    // renderer.
    if (!queue || !text || alpha <= 0.0f) return;
    queue->SetBoxSize(kTextBoxWidth, kTextBoxHeight);
    queue->AddString(text, Matrix::Translation(x, y, 0.0f) * world, size, Colour(0xFFFFFFu, alpha),
                     0);
}

uint32_t Colour(uint32_t rgb, float alpha) {
    // Adding 0.5 rounds to the nearest step: alpha 0.5 gives 127.5 + 0.5 = 128, so white becomes
    // 0x80FFFFFF. The clamp keeps the value within one byte.
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    return (a << 24) | (rgb & 0xFFFFFFu);
}

}  // namespace bex::appearance_draw
