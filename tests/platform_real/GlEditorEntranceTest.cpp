/*
 * Compares two entrance pages of the editor with golden pictures. ToEntranceMenu brings a fresh
 * editor to its entrance category by setting the category clocks, and OpenPage then confirms one
 * plate of a menu and holds the page clock at 45. Each test writes its entrance bytes before it
 * opens the page, and checks the page number before the picture is compared.
 */
#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// A new superstar's entrance category on the sample install, its pages opened by their plates.
class GlEditorEntrance : public GlFrontEnd {
protected:
    WrestlerEditor& ToEntranceMenu() {
        WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
        HoldClock(editor.mainTimeline.now, 120.0f);
        Confirm();
        HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
        // The category changes by clock alone: the profile clock goes just past its hold at 20 and
        // the entrance clock starts at 1, then runs to its own hold.
        editor.CategoryClock(EditorCategory::kProfile).Set(21.0f);
        editor.CategoryClock(EditorCategory::kEntrance).Set(1.0f);
        HoldClock(editor.CategoryClock(EditorCategory::kEntrance).now, 20.0f);
        return editor;
    }
    void OpenPage(WrestlerEditor& editor, WrestlerEditor::Menu menu, int plate) {
        editor.menus[menu]->current = static_cast<int8_t>(plate);
        Confirm();
        // A failed ASSERT leaves only this helper and the calling test runs on, so the tests check
        // the page number again themselves.
        ASSERT_NE(editor.EntrancePage(), 0);
        HoldClock(editor.entrancePageTimeline.now, 45.0f);
    }
};

// The slope lights on, the cursor on the colour row with column 4 chosen, speed 3.
TEST_F(GlEditorEntrance, SlopeLightPageAtItsHold) {
    WrestlerEditor& editor = ToEntranceMenu();
    editor.CategoryClock(EditorCategory::kEntrance).Set(21.0f);
    HoldClock(editor.CategoryClock(EditorCategory::kEntrance).now, 50.0f);
    EntranceBytes bytes = editor.Entrance();
    bytes.SlopeSwitch() = 1;
    bytes.SlopeSpeed() = 3;
    // Every colour once along the slope.
    bytes.SlopeColour0() = 0;
    bytes.SlopeColour1() = 1;
    bytes.SlopeColour2() = 2;
    bytes.SlopeColour3() = 3;
    bytes.SlopeColour4() = 4;
    bytes.SlopeColour5() = 5;
    bytes.SlopeColour6() = 6;
    bytes.SlopeColour7() = 7;
    // Columns 0 to 7 carry the colour of their own number and column 8 returns to 0, so column 4,
    // chosen below, shows colour 4.
    bytes.SlopeColour8() = 0;
    OpenPage(editor, WrestlerEditor::kEntranceLightsMenu, 0);
    ASSERT_EQ(editor.EntrancePage(), 9);
    editor.Entrances().SetColourColumn(4);
    editor.slotCursor = 1;
    editor.previousSlotCursor = 1;
    editor.Entrances().LoadEntranceSwitchPicture();
    editor.Entrances().LoadEntrancePreviewPicture();
    for (int i = 0; i < 4; ++i)
        g_.menu.Frame();
    // Still 45 after four more frames: the page rests here and is not just passing through.
    ASSERT_EQ(editor.entrancePageTimeline.now, 45.0f);
    ExpectGolden("editor_entrance_slope_lights", ReadBackBuffer(g_));
}

// The versus-screen motion page: the preview wrestler stands in the chosen versus pose.
TEST_F(GlEditorEntrance, VersusMotionPageAtItsHold) {
    WrestlerEditor& editor = ToEntranceMenu();
    editor.Entrance().VersusMotionItem() = 0;
    OpenPage(editor, WrestlerEditor::kEntranceMenu, 7);
    ASSERT_EQ(editor.EntrancePage(), 7);
    ASSERT_NE(editor.poseMotions[EntranceCategory::kVersusPose], nullptr);
    ASSERT_TRUE(editor.Preview().Loaded());
    ExpectGolden("editor_entrance_versus_pose", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
