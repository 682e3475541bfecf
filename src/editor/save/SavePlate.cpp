// The save menu's plate: it slides in from the left, out to the right as the save screens move
// on, and back.
#include "editor/save/SaveScreen.h"

#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The plate's place depends on the save menu's clock alone, so a jump of that clock moves the
// plate with it and no position is stored. The draw borrows the create-or-edit menu's carousel for
// the plate model and its draw states.
constexpr float kStep = 0.1f;

float SlideSum(float b) {
    return MenuUnderBar::StaircaseOffset(b, kStep);
}

}  // namespace

// At 10 the plate is SlideSum(20) to the left, at 135 SlideSum(15) to the right, and between 30
// and 120 it rests at 0.
float SaveScreen::SavePlateX(float s) {
    if (s < 30.0f) return -SlideSum(30.0f - s);
    if (s <= 120.0f) return 0.0f;
    if (s <= 150.0f) return SlideSum(s - 120.0f);
    if (s < 210.0f) return 0.0f;
    if (s < 240.0f) return SlideSum(s - 210.0f);
    if (s >= 300.0f && s < 330.0f) return SlideSum(s - 300.0f);
    return 0.0f;
}

void SaveScreen::DrawSavePlate() {
    const float s = editor.saveMenuTimeline.now;
    PlateCarousel* carousel = editor.menus[WrestlerEditor::kCreateOrEditMenu].get();
    if (s > 400.0f || !carousel) return;
    ModelManager& models = Engine().models;
    models.model = carousel->artSource ? carousel->artSource().plate : nullptr;
    if (!models.model) return;
    const Matrix world = Matrix::Translation(SavePlateX(s), 9.0f, -45.0f);
    carousel->BeginDraw();
    models.skipTextures = 1;
    RenderDevice* device = Shell().app.Device();
    if (device && editor.textures[WrestlerEditor::kSavePlate])
        device->SetTexture(0, editor.textures[WrestlerEditor::kSavePlate]->texture);
    models.worldMatrix = &world;
    models.DrawModel();
    // The pointer refers to a local matrix, so it must be cleared before this method returns.
    models.worldMatrix = nullptr;
    models.skipTextures = 0;
    carousel->EndDraw();
}

}  // namespace bex
