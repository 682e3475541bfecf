/*
 * Loads the museum's own copy of an item model and draws it with the player's rotation and zoom.
 * Two clocks drive the model's sideways flight: itemClock when the detail view opens or closes,
 * and the page-move clock when the player steps to another item. A new model is loaded while the
 * old one is far to the side. Scale, orientation and offset live in the shared museum statics, so
 * they last between frames.
 */
#include <algorithm>
#include <cmath>

#include "arena/ArenaObjects.h"
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/museum/MuseumScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kRestOffset = 12.5f;
constexpr float kFlownOut = 100.0f;
constexpr float kDepth = -40.0f;
constexpr float kMinScale = 1.0f;
constexpr float kMaxScale = 6.0f;
constexpr uint32_t kMuseumItemModelTurnHold = 0x1000;

// 0 + 1 + ... + (n - 1): the fly moves faster each tick.
float Staircase(float n) {
    return n <= 0.0f ? 0.0f : n * (n - 1.0f) * 0.5f;
}

}  // namespace

// The old model is released first, so nothing is left to draw if no header slot is found.
// itemModelHeader records the index really used, which is 0 for an unknown id.
void MuseumScreen::LoadItemModel(int id) {
    ReleaseItemModel();
    ItemManager& items = Arena().items;
    const uint8_t found = items.FindHeader(id);
    const uint8_t index = found == ItemManager::kNoHeader ? 0 : found;
    const ItemHeaderSlot* shared = items.HeaderSlot(index);
    if (!shared) return;
    // A copy of the header without its models: the museum's model is its own.
    itemModelSlot = ItemHeaderSlot{};
    itemModelSlot.header = shared->header;
    ItemHeader::GetModel(itemModelSlot, 0);
    itemModelHeader = index;
}

void MuseumScreen::DrawItemModel() {
    MuseumStatics& statics = Frontend().museum;
    float& s = statics.itemScale;
    float& d = statics.itemFlyOffset;
    const float c = itemClock;
    auto resetView = [&] {
        s = MuseumStatics::kItemScale;
        statics.itemOrientation = Matrix::RotationY(MuseumStatics::kItemTurn);
    };
    d = kRestOffset;
    if (c > 50.0f && c < 100.0f) {
        if (itemTimeline.Crossed(52.0f)) {
            LoadItemModel(itemCursor);
            MarkItemSeen(itemCursor);
        }
        // Flies in from the right: at clock 60, n is 40 and the sum 780, so the offset is 12.5 +
        // 78 * s. The scale is a factor so that an enlarged model also travels further.
        d = kRestOffset + 0.1f * s * Staircase(std::ceil(100.0f - c));
    } else if (c == 100.0f) {
        const int m = PageMoveStep();
        if (PageMoveAtRest()) {
        } else if (m < 10) {
            d = kRestOffset + s * Staircase(static_cast<float>(m));
        } else if (PreviousPageMoveStep() < 10) {
            // Runs once per turn, when the step has just reached 10. StepItem moved itemCursor in
            // the same call that set the clock to 10, so this loads the new item.
            LoadItemModel(itemCursor);
            MarkItemSeen(itemCursor);
            resetView();
            d = kFlownOut;
        } else {
            // Mirrors the way out: step 15 gives the same offset as step 5, 12.5 + 10 * s.
            d = kRestOffset + s * Staircase(static_cast<float>(20 - m));
        }
    } else if (c > 1000.0f && c < 1050.0f) {
        d = kRestOffset + 0.1f * s * Staircase(std::ceil(c - 1000.0f));
        // The view is reset only at the end, because the flight out still uses the scale.
        if (itemTimeline.Crossed(1049.0f)) resetView();
    }

    const uint32_t held = Shell().pads.Held(activePad & 3);
    const float step = 2.0f * Shell().frame.delta * kRadiansPerDegree;
    float aboutX = 0.0f;
    float aboutY = 0.0f;
    if (held & kMuseumItemModelTurnHold) {
        if (held & 0x08) aboutY += step;
        if (held & 0x10) aboutY -= step;
        if (held & 0x02) aboutX += step;
        if (held & 0x04) aboutX -= step;
    }
    if (held & 0x80) s = std::min(kMaxScale, s + 0.2f * Shell().frame.delta);
    if (held & 0x100) s = std::max(kMinScale, s - 0.2f * Shell().frame.delta);
    // The new turn is multiplied on the right, after the stored orientation, so the model turns
    // about the view's axes and not its own.
    statics.itemOrientation =
        statics.itemOrientation * (Matrix::RotationX(aboutX) * Matrix::RotationY(aboutY));

    RenderDevice* device = Shell().app.Device();
    ModelData* model = itemModelSlot.models[0];
    // Leaves before SaveRenderStates, so each save is matched by the restore at the end.
    if (!device || !model) return;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    GameMenu& menu = Frontend().menu;
    menu.SaveRenderStates();
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::LocalViewer, 0);
    // The world matrix carries the zoom, which would also stretch the normals and change the
    // lighting unless they are normalized.
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    const auto linear = static_cast<uint32_t>(TextureFilter::Linear);
    device->SetTextureStageState(0, TextureStageState::MagFilter, linear);
    device->SetTextureStageState(0, TextureStageState::MinFilter, linear);

    const Matrix world =
        Matrix::Scaling(s, s, s) * statics.itemOrientation * Matrix::Translation(d, 0.0f, kDepth);
    ModelManager& models = engine.models;
    models.model = model;
    models.worldMatrix = &world;
    models.DrawModelRigid();
    models.model = nullptr;
    // The pointer refers to a local matrix, so it must be cleared before this method returns.
    models.worldMatrix = nullptr;
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    menu.RestoreRenderStates();
}

}  // namespace bex
