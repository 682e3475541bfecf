#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {

namespace {

class GlEditorAbility : public GlFrontEnd {};

// A new superstar's points panel at its hold, the cursor resting on "Recovery Power" and the
// remaining-points bar risen into place.
TEST_F(GlEditorAbility, PointsPanelAtItsHold) {
    WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
    HoldClock(editor.mainTimeline.now, 120.0f);
    Confirm();
    HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
    // Over to the abilities as the profile menu's ring input sends it.
    editor.CategoryClock(EditorCategory::kAbilities).Set(1.0f);
    editor.CategoryClock(EditorCategory::kProfile).Set(21.0f);
    HoldClock(editor.CategoryClock(EditorCategory::kAbilities).now, 20.0f);
    ASSERT_EQ(editor.menus[WrestlerEditor::kAbilityMenu]->GetCurrent(), 0);
    editor.wrestler.abilities[10] = 7;
    editor.wrestler.abilities[0] = 10;
    Confirm();
    ASSERT_EQ(editor.AbilityPanel(), AbilityCategory::kPointsPanel);
    ASSERT_TRUE(RunUntil([&] { return editor.Ability().PointsPanelTimeline().now == 60.0f; }));
    editor.slotCursor = 5;
    editor.previousSlotCursor = 5;
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ASSERT_EQ(editor.Ability().PointsPanelTimeline().now, 60.0f);
    ASSERT_EQ(editor.wrestler.remainingPoints, 28 - 4 - 7);
    ExpectGolden("editor_ability_points", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
