/*
 * Checks the picture and allies pages of the profile category against golden pictures. Each test
 * fills the working wrestler first, then opens its page through OpenPage, which chooses the plate
 * and holds that page's own clock at 45.
 */
#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The profile's grid pages of a new superstar, each held at its input hold.
class GlEditorProfileGrids : public GlFrontEnd {
protected:
    WrestlerEditor& ToProfileMenu() {
        WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
        HoldClock(editor.mainTimeline.now, 120.0f);
        Confirm();
        HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
        return editor;
    }
    void OpenPage(WrestlerEditor& editor, int page) {
        // Pages count from 1 and plates from 0, so page 3 is opened by plate 2.
        editor.menus[WrestlerEditor::kProfileMenu]->current = static_cast<int8_t>(page - 1);
        editor.Profile().ChooseProfilePlate();
        HoldClock(editor.Profile().ProfilePageClock(page).now, 45.0f);
    }
};

TEST_F(GlEditorProfileGrids, PicturePageOnItsThirdGridPage) {
    // Set before the page opens, because the grid page and the cursor checked below have to follow
    // from it without any further input.
    WrestlerEditor& editor = ToProfileMenu();
    // Edit picture 47: the first of the edit pictures, cell 7 of grid page 2.
    editor.wrestler.pictureCopy = 47;
    OpenPage(editor, ProfileCategory::kPicturePage);
    ASSERT_EQ(editor.listPage, 2);
    ASSERT_EQ(editor.slotCursor, 7);
    ExpectGolden("editor_picture_page", ReadBackBuffer(g_));
}

TEST_F(GlEditorProfileGrids, AlliesPageWithFourSlotsAndTheCursorOnARelation) {
    WrestlerEditor& editor = ToProfileMenu();
    editor.wrestler.relatedIds = {3, 17, 255, 30, 255, 255};
    editor.wrestler.relationKinds = {0, 1, 2, 1, 0, 0};
    OpenPage(editor, ProfileCategory::kAlliesPage);
    editor.slotCursor = 24;
    // Both cursors get the same cell, so the frames below find no difference between them.
    editor.previousSlotCursor = 24;
    for (int i = 0; i < 4; ++i)
        g_.menu.Frame();
    ASSERT_EQ(editor.Profile().ProfilePageClock(ProfileCategory::kAlliesPage).now, 45.0f);
    ExpectGolden("editor_allies_page", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
