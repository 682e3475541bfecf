// Stand-ins for the pieces of the editor that its category screens, save screens and preview
// supply. They draw nothing; each does just enough to keep the editor's flow going: the
// category menus walk the ring of categories, the preview rebuilds clear their requests.
#include "editor/WrestlerEditor.h"

namespace bex {

// Stand-in.
void WrestlerEditor::GenderDialogFrame() {}

// Stand-in: no preview is built.
void WrestlerEditor::RebuildPreviewWrestler() {
    requests[kPreviewRebuild] = 0;
    ++seams.previewRebuilds;
}

// Stand-in: no partner is built.
void WrestlerEditor::RebuildPreviewPartner() {
    requests[kPartnerRebuild] = 0;
    ++seams.partnerRebuilds;
}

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
void WrestlerEditor::DrawProfile() {}
void WrestlerEditor::UpdateProfile() {
    if (CategoryClock(EditorCategory::kProfile).Crossed(20))
        CategoryRingInput(EditorCategory::kProfile);
}
void WrestlerEditor::ProfileHook() {}

// The appearance menu's hold is not one the frame gives input at; its draw takes it.
void WrestlerEditor::DrawAppearance() {
    if (CategoryClock(EditorCategory::kAppearance).Crossed(20))
        CategoryRingInput(EditorCategory::kAppearance);
}
void WrestlerEditor::UpdateAppearance() {}
void WrestlerEditor::AppearanceHook() {}

void WrestlerEditor::AbilityMenu() {}
void WrestlerEditor::DrawAbilityPanels() {
    if (CategoryClock(EditorCategory::kAbilities).Crossed(20))
        CategoryRingInput(EditorCategory::kAbilities);
}

void WrestlerEditor::DrawEntrance() {}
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

void WrestlerEditor::DrawSavePlate() {}
void WrestlerEditor::DrawMovePreview() {}

}  // namespace bex
