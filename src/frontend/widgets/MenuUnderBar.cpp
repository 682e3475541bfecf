/*
 * Holds the state of a menu bar and the steps its draw methods share. BeginDraw sets the render
 * states and clears depth, DrawPiece draws one model at a placement, StaircaseOffset turns a time
 * into a slide distance, and Advance moves the clock towards the end of the slide. One clock
 * serves every slide, so it must be set back before a new one starts.
 */
#include "frontend/widgets/MenuUnderBar.h"

#include <cmath>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

// Leaves the matrices alone; ResetMatrices is the counterpart that keeps the kind.
void MenuUnderBar::Reset() {
    clock = 0.0f;
    kind = 0;
}

void MenuUnderBar::SetKind(uint8_t value) {
    // No bar of such a kind exists; a draw would pick models past the tables.
    if (value >= kKinds) {
        DebugLine("MenuUnderBar: kind %u refused (0..6)\n", unsigned{value});
        return;
    }
    kind = value;
}

void MenuUnderBar::ResetMatrices() {
    clock = 0.0f;
    mainMatrix = Matrix::Scaling(0, 0, 0);
    secondMatrix = Matrix::Scaling(0, 0, 0);
}

void MenuUnderBar::BeginDraw() {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::LocalViewer, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    // Depth testing and writing are switched on only while a depth surface is bound.
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    ClearDepth();
}

void MenuUnderBar::ClearDepth() {
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
}

float MenuUnderBar::StaircaseOffset(float start, float step) {
    if (start <= 0.0f) return 0.0f;
    // For start 2.5 and step 1/7, m is 3 and the offset 3/7. A start in (0, 1] gives m = 1 and
    // offset 0. One of m and m - 1 is even, so the integer division loses nothing.
    const auto m = static_cast<int32_t>(std::ceil(start));
    return step * static_cast<float>(m * (m - 1) / 2);
}

void MenuUnderBar::Advance(float end) {
    if (clock >= end) return;
    clock += Shell().frame.delta;
    // Stops exactly on the end, so the last offset does not depend on the frame delta.
    if (clock >= end) clock = end;
}

ModelData* MenuUnderBar::Model(int slot) const {
    return models ? models(slot) : Frontend().lists.CommonModel(slot);
}

void MenuUnderBar::DrawPiece(int slot, const Matrix& scale, const Matrix& placement) {
    ModelData* model = Model(slot);
    if (!model) return;
    ModelManager& manager = Engine().models;
    ModelData* const previousModel = manager.model;
    const Matrix* const previousWorld = manager.worldMatrix;
    // Scale comes first, so it sizes the model without stretching the distance in placement.
    const Matrix world = scale * placement;
    manager.model = model;
    manager.worldMatrix = &world;
    manager.DrawModel();
    // The world is this frame's local.
    manager.model = previousModel;
    manager.worldMatrix = previousWorld;
}

}  // namespace bex
