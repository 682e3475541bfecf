// Stand-ins for the pieces of the editor that its category screens supply. They draw little;
// each does just enough to keep the editor's flow going: the category menus walk the ring of
// categories, the categories' drawing shows the preview wrestler at rest.
#include "editor/WrestlerEditor.h"
#include "editor/superstar/BodyRecords.h"

namespace bex {

// Stand-in.
void WrestlerEditor::GenderDialogFrame() {}

// Stand-in.
void WrestlerEditor::RefreshAppearanceUnlocks() {
    ++seams.unlockRefreshes;
}

// Stand-in: the preset is not applied, but the preview is asked for as if it were.
void WrestlerEditor::ApplyAppearancePreset(int preset) {
    seams.appearancePresets.push_back(preset);
    requests[kPreviewRebuild] = 1;
}

// Stand-ins of the categories: their menus only walk the ring.
// The appearance menu's hold is not one the frame gives input at; its draw takes it.
void WrestlerEditor::DrawAppearance() {
    if (CategoryClock(EditorCategory::kAppearance).Crossed(20))
        CategoryRingInput(EditorCategory::kAppearance);
}
void WrestlerEditor::UpdateAppearance() {}
void WrestlerEditor::AppearanceHook() {}

void WrestlerEditor::AbilityMenu() {
    DrawPreviewAtHold(EditorCategory::kAbilities);
}
void WrestlerEditor::DrawAbilityPanels() {
    if (CategoryClock(EditorCategory::kAbilities).Crossed(20))
        CategoryRingInput(EditorCategory::kAbilities);
}

void WrestlerEditor::DrawEntrance() {
    DrawPreviewAtHold(EditorCategory::kEntrance);
}
void WrestlerEditor::UpdateEntrance() {
    if (CategoryClock(EditorCategory::kEntrance).Crossed(20))
        CategoryRingInput(EditorCategory::kEntrance);
}
void WrestlerEditor::EntranceFrameHook() {}

void WrestlerEditor::DrawMoves() {}
void WrestlerEditor::UpdateMoves() {
    if (CategoryClock(EditorCategory::kMoves).Crossed(20))
        CategoryRingInput(EditorCategory::kMoves);
}
void WrestlerEditor::MovesHook() {}

void WrestlerEditor::DrawMovePreview() {}


// Stand-in: the preview wears the first five accessories.
void WrestlerEditor::UpdatePreviewAccessories() {
    for (size_t k = 0; k < 5; ++k)
        requests[kPreviewAccessories + k] = wrestler.accessories[k];
}

// Stand-in of the categories' drawing: the preview stands at rest while the menu holds.
void WrestlerEditor::DrawPreviewAtHold(EditorCategory category) {
    if (!CategoryClock(category).Crossed(20)) return;
    previewSlide = 30.0f;
    DrawPreviewWrestler();
}

}  // namespace bex
