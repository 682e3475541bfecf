/*
 * Places and draws the standing menu window, and supplies the steps that its opening and closing
 * are built from. The type picks a table row with the model slots, depth and inset; SetType also
 * copies the row's width. Draw sets the states, draws tab, caps and body, then restores the flat
 * menu states. DrawBody and DrawTabAt record their matrices in placement and tabMatrix, which the
 * getters hand to text and icons, so those must be read after the draw.
 */
#include "frontend/widgets/MenuWindowFrame.h"

#include "arena/hall/RigModels.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/widgets/MenuWindowTypes.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The caps stand this far outside the body's edges, before the row's inset pulls them in.
constexpr float kCapOffset = 1.15f;
constexpr float kTabMatrixLift = 0.35f;

Matrix NothingPlaced() {
    return Matrix::Scaling(0.0f, 0.0f, 0.0f);
}

}  // namespace

MenuWindowFrame::MenuWindowFrame() : placement(NothingPlaced()), tabMatrix(NothingPlaced()) {
    Clear();
}

void MenuWindowFrame::Clear() {
    type = 0;
    clock = 0.0f;
    // Below 0, so that the first draw at clock 0 counts as crossing the start and the closing cue
    // can sound.
    previousClock = -0.5f;
    x = 0.0f;
    y = 0.0f;
    // Stays 0 until SetType fills it from the row, even for type 0.
    width = 0.0f;
}

void MenuWindowFrame::SetType(uint8_t newType) {
    const MenuWindowType* row = FindMenuWindowType(newType);
    // Drawing a type without a row would select models past the table.
    if (!row) {
        DebugLine("MenuWindowFrame::SetType: no window type %u; type %u kept", newType, type);
        return;
    }
    type = newType;
    width = row->width;
}

void MenuWindowFrame::SetPosition(float newX, float newY) {
    x = newX;
    y = newY;
}

// Type, position and width are kept, so the same window can open or close again.
void MenuWindowFrame::Reset() {
    clock = 0.0f;
    previousClock = -0.5f;
    placement = NothingPlaced();
    tabMatrix = NothingPlaced();
}

void MenuWindowFrame::Draw() {
    BeginDraw();
    DrawTab();
    DrawCaps(x, x);
    Matrix body;
    DrawBody(MatrixScratch::Translate(body, x, y, Row().depth));
    EndDraw();
}

void MenuWindowFrame::GetTabMatrix(Matrix& out) const {
    Matrix lift;
    // tabMatrix is a plain translation once drawn, so at rest the result lies 6.75 + 0.35 = 7.1
    // above y.
    out = MatrixScratch::Translate(lift, 0.0f, kTabMatrixLift, 0.0f) * tabMatrix;
}

void MenuWindowFrame::BeginDraw() const {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const GraphicsDevice& graphics = Engine().graphics;
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::LocalViewer, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
}

void MenuWindowFrame::EndDraw() const {
    SetMenuFlatStates();
}

ModelData* MenuWindowFrame::SelectBodyModel() const {
    ModelData* model = Model(Row().bodySlot);
    // The manager's model is replaced even when the lookup finds none.
    Engine().models.model = model;
    return model;
}

ModelData* MenuWindowFrame::SelectEndModel() const {
    ModelData* model = Model(Row().endSlot);
    Engine().models.model = model;
    return model;
}

void MenuWindowFrame::DrawTab() {
    if (HasTab()) DrawTabAt(x, y + kTabHeight);
}

const MenuWindowType& MenuWindowFrame::Row() const {
    // No range check here: type must come from Clear or SetType, which admit only numbers with a
    // row.
    return kMenuWindowTypes[type];
}

ModelData* MenuWindowFrame::Model(int slot) const {
    if (modelLookup) return modelLookup(slot);
    return Frontend().lists.CommonModel(slot);
}

void MenuWindowFrame::DrawCaps(float leftBase, float rightBase) const {
    const MenuWindowType& row = Row();
    // Type 14 has width 2.0 and inset 0.75: offset is 1.0 + 1.15 = 2.15, so the caps stand 1.4
    // either side of their bases, at depth -80 + 0.2 = -79.8.
    const float offset = width / 2.0f + kCapOffset;
    const float z = row.depth + row.endZ;
    ModelData* model = SelectEndModel();
    if (!model) return;
    Matrix cap;
    DrawRigModel(model, &MatrixScratch::Translate(cap, leftBase - offset + row.inset, y, z));
    DrawRigModel(model, &MatrixScratch::Translate(cap, rightBase + offset - row.inset, y, z));
}

void MenuWindowFrame::DrawBody(const Matrix& transform) {
    // Copied before the model lookup, so text can follow the window even if the body has no model,
    // and the caller's matrix may be a local.
    placement = transform;
    if (ModelData* model = SelectBodyModel()) DrawRigModel(model, &placement);
}

void MenuWindowFrame::DrawTabAt(float tabX, float tabY) {
    MatrixScratch::Translate(tabMatrix, tabX, tabY, kTabDepth);
    // tabSlot is -1 for types without a tab, so callers test HasTab first.
    ModelData* model = Model(Row().tabSlot);
    if (!model) return;
    Engine().models.model = model;
    DrawRigModel(model, &tabMatrix);
}

}  // namespace bex
