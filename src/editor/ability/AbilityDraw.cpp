// Pieces the ability menu and panels share: their input reading, the pulsing triangles of the
// cursors and arrows, and left-aligned strings.
#include "editor/ability/AbilityDraw.h"

#include <cmath>

#include "common/MathConstants.h"
#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/LitQuadVertex.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex::ability {

namespace {

// Turns the controlling pad into menu input and draws the triangles and strings that the ability
// menu and its panels place in the world. The input helpers only read shared state. The drawing
// helpers borrow the shared device and message text, and put back the material and the alignment
// they change, so that later drawing is not affected by them.
constexpr float kTextBoxHeight = 3.0f;

}  // namespace

int8_t Direction(const WrestlerEditor& editor) {
    const uint8_t pad = editor.controllingPad;
    // Directions follow a numeric keypad, so 5 in the middle means no direction; a pad index out
    // of range reads the same way.
    return pad < PadState::kPads ? Frontend().menuInput.menuDirection[pad] : int8_t{5};
}

bool CameraHeld(const WrestlerEditor& editor) {
    const uint8_t pad = editor.controllingPad;
    return pad < PadState::kPads && (Shell().pads.Held(pad) & PlateCarousel::kHoldMask) != 0;
}

void DrawPulsingTriangle(WrestlerEditor& editor, const Matrix& world, float angle) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t triangle = editor.buffers[WrestlerEditor::kTriangle];
    if (!device || !triangle) return;
    GraphicsDevice& graphics = Engine().graphics;
    // The sine is shifted and halved to stay within 0..1: angle 0 gives 0.5, 90 gives full white
    // and 270 gives black.
    const float pulse = (1.0f + std::sin(angle * kRadiansPerDegree)) / 2.0f;
    // A copy takes the pulse colour, so the editor's own material stays unchanged and can be set
    // again after the draw.
    Material material = editor.material;
    material.diffuse = {pulse, pulse, pulse, 1.0f};
    material.ambient = material.diffuse;
    MenuLights* lights = Frontend().menu.lights.get();
    if (lights) lights->EnablePanelLight();
    device->SetRenderState(RenderState::Lighting, 1);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetMaterial(material);
    device->SetTexture(0, nullptr);
    device->SetVertexFormat(kLitQuadVertexFormat);
    graphics.SetStreamSource(0, triangle, sizeof(LitQuadVertex));
    device->SetTransform(TransformType::World, world);
    graphics.DrawPrimitive(PrimitiveType::TriangleList, 0, 1);
    graphics.SetMaterial(editor.material);
    if (lights) lights->DisablePanelLight();
}

namespace {

void DrawString(const char* text, float x, float y, float scale, const Matrix& world,
                float boxWidth, uint8_t centred) {
    MessageText* message = Frontend().menu.messageText.get();
    if (!message) return;
    const uint8_t before = message->centred;
    message->centred = centred;
    message->SetBoxSize(boxWidth, kTextBoxHeight);
    // The offset is applied before world, so x and y are measured in the space of the plate or
    // window that carries the text.
    message->DrawString3D(text, Matrix::Translation(x, y, 0.0f) * world, scale, 1.0f);
    message->centred = before;
}

}  // namespace

void DrawLeftString(const char* text, float x, float y, float scale, const Matrix& world,
                    float boxWidth) {
    DrawString(text, x, y, scale, world, boxWidth, 0);
}

void DrawCentredString(const char* text, float x, float y, float scale, const Matrix& world,
                       float boxWidth) {
    DrawString(text, x, y, scale, world, boxWidth, 1);
}

}  // namespace bex::ability
