// Stand-ins for the pieces of the editor that its category screens supply. They draw little;
// each does just enough to keep the editor's flow going: the category menus walk the ring of
// categories, the categories' drawing shows the preview wrestler at rest.
#include "editor/WrestlerEditor.h"
#include "editor/superstar/BodyRecords.h"

namespace bex {

// Stand-ins of the categories: their menus only walk the ring.
void WrestlerEditor::DrawMoves() {}
void WrestlerEditor::UpdateMoves() {
    if (CategoryClock(EditorCategory::kMoves).Crossed(20))
        CategoryRingInput(EditorCategory::kMoves);
}
void WrestlerEditor::MovesHook() {}

// Stand-in of the categories' drawing: the preview stands at rest while the menu holds.
void WrestlerEditor::DrawPreviewAtHold(EditorCategory category) {
    if (!CategoryClock(category).Crossed(20)) return;
    previewSlide = 30.0f;
    DrawPreviewWrestler();
}

}  // namespace bex
