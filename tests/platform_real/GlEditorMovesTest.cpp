#include <gtest/gtest.h>

#include <optional>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "editor/moves/preview/MovePreview.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The group whose sample table ends in a two-wrestler move with a status to show, and that
// move's place in the list.
constexpr int kThrowGroup = 17;
constexpr int kThrowRow = 2;
// The corner situations: level-2 plate 4.
constexpr int kCornerPlate = 4;

// A new superstar's moves category on the sample install, walked down its carousels by their
// plates.
class GlEditorMoves : public GlFrontEnd {
protected:
    WrestlerEditor& ToMovesTop() {
        WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
        HoldClock(editor.mainTimeline.now, 120.0f);
        Confirm();
        HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
        editor.CategoryClock(EditorCategory::kProfile).Set(21.0f);
        editor.CategoryClock(EditorCategory::kMoves).Set(1.0f);
        HoldClock(editor.Moves().MoveTimeline().now, 20.0f);
        return editor;
    }
    void Choose(WrestlerEditor& editor, PlateCarousel* carousel, int plate, float hold) {
        ASSERT_NE(carousel, nullptr);
        carousel->current = static_cast<int8_t>(plate);
        Confirm();
        HoldClock(editor.Moves().MoveTimeline().now, hold);
    }
};

// The throw group's leaf with its list held open on the two-wrestler move: the info window
// shows its status, the preview plays it on the wrestler and the partner.
TEST_F(GlEditorMoves, ThrowListWithTheInfoWindowAndThePairOnTheRing) {
    WrestlerEditor& editor = ToMovesTop();
    const std::optional<move_tree::Path> found = move_tree::PathTo(kThrowGroup);
    ASSERT_TRUE(found);
    const move_tree::Path path = *found;
    Choose(editor, editor.menus[WrestlerEditor::kMovesModeMenu].get(), 1, 50.0f);
    Choose(editor, editor.menus[WrestlerEditor::kMovesTopMenu].get(), path[0], 80.0f);
    ASSERT_NE(editor.Moves().MoveLevel3Carousel(), nullptr);
    editor.Moves().MoveLevel3Carousel()->current = static_cast<int8_t>(path[1]);
    Confirm();
    if (editor.Moves().MoveLevel4Node() != move_tree::kNone) {
        HoldClock(editor.Moves().MoveTimeline().now, 110.0f);
        editor.Moves().MoveLevel4Carousel()->current = static_cast<int8_t>(path[2]);
        Confirm();
    }
    HoldClock(editor.Moves().MoveTimeline().now, 140.0f);
    ASSERT_EQ(editor.Moves().CurrentMoveGroup(), kThrowGroup);
    editor.Moves().MoveLeafCarousel()->current = 0;
    Confirm();
    ASSERT_TRUE(editor.Moves().MoveListOpen());
    HoldClock(editor.Moves().MoveListWindowClock().now, 45.0f);
    editor.slotCursor = kThrowRow;
    editor.previousSlotCursor = kThrowRow;
    ASSERT_TRUE(editor.MoveScene().Select());
    ASSERT_EQ(editor.Moves().MoveRecordAt(kThrowRow).Type(), 2);
    ASSERT_EQ(editor.MoveScene().Shown().partnerShown, 1);
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ASSERT_EQ(editor.Moves().MoveListWindowClock().now, 45.0f);
    ExpectGolden("editor_moves_throw_list", ReadBackBuffer(g_));
}

// The corner situations' carousel at its hold, its caption in and its plates labelled, the
// preview on the ring turned for the corner.
TEST_F(GlEditorMoves, CornerCarouselWithItsCaptionAndLabels) {
    WrestlerEditor& editor = ToMovesTop();
    Choose(editor, editor.menus[WrestlerEditor::kMovesModeMenu].get(), 1, 50.0f);
    Choose(editor, editor.menus[WrestlerEditor::kMovesTopMenu].get(), kCornerPlate, 80.0f);
    ASSERT_EQ(editor.Moves().MoveMenuPath()[0], kCornerPlate);
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ASSERT_EQ(editor.Moves().MoveTimeline().now, 80.0f);
    ExpectGolden("editor_moves_corner_carousel", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
