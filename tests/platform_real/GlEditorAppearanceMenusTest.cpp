#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

class GlEditorAppearanceMenus : public GlFrontEnd {};

// A new superstar's body group carousel (chest, waist, neck and the shoulders) held at 110
// beside the preview wrestler.
TEST_F(GlEditorAppearanceMenus, BodyGroupCarouselAtItsHold) {
    WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
    HoldClock(editor.mainTimeline.now, 120.0f);
    Confirm();
    HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
    // What right on the profile menu does.
    editor.CategoryClock(EditorCategory::kAppearance).Set(1.0f);
    editor.CategoryClock(EditorCategory::kProfile).Set(21.0f);
    const float& t = editor.CategoryClock(EditorCategory::kAppearance).now;
    HoldClock(t, 20.0f);
    Confirm();
    HoldClock(t, 50.0f);
    Confirm();
    HoldClock(t, 80.0f);
    // Where three presses down leave the parts carousel: its "p_body" plate on the fourth row.
    PlateCarousel& parts = *editor.menus[WrestlerEditor::kAppearancePartsMenu];
    parts.current = 3;
    parts.currentRow = 3;
    Confirm();
    HoldClock(t, 110.0f);
    ASSERT_EQ(editor.Appearance().Group(), kBodyGroup);
    ASSERT_TRUE(editor.Preview().Loaded());
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ExpectGolden("editor_appearance_body_group", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
