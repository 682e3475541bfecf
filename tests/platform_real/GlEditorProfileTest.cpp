/*
 * Types a name into the working wrestler and compares the name keyboard with a golden picture.
 * ToProfileMenu waits for the profile menu to rest, the test confirms plate 0 and waits for the
 * name page's clock to reach 60, and only then places the cursor.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The editor's profile category of a new superstar.
class GlEditorProfile : public GlFrontEnd {
protected:
    WrestlerEditor& ToProfileMenu() {
        WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
        HoldClock(editor.mainTimeline.now, 120.0f);
        editor.menus[WrestlerEditor::kCreateOrEditMenu]->current = 0;
        Confirm();
        // Both clocks must show their values in the same frame, so the main timeline has also
        // finished its run to 150.
        EXPECT_TRUE(RunUntil([&] {
            return editor.CategoryClock(EditorCategory::kProfile).now == 20.0f &&
                   editor.mainTimeline.now == 150.0f;
        }));
        return editor;
    }
};

TEST_F(GlEditorProfile, NameKeyboardAtItsHold) {
    WrestlerEditor& editor = ToProfileMenu();
    ProfileTexts& texts = editor.wrestler.profile;
    texts.name.fill('\0');
    // Copies the seven characters without a terminator; the fill above leaves zeros behind them.
    // Edit position 7 is therefore just after the last letter.
    std::memcpy(texts.name.data(), "Kov Bex", 7);
    editor.wrestler.editPosition = 7;
    editor.menus[WrestlerEditor::kProfileMenu]->current = 0;
    Confirm();
    const EditorClock& page = editor.Profile().ProfilePageClock(ProfileCategory::kNamePage);
    ASSERT_TRUE(RunUntil([&] { return page.now == 60.0f; }));
    editor.slotCursor = ProfileCategory::kDecisionKey;
    editor.previousSlotCursor = ProfileCategory::kDecisionKey;
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ASSERT_EQ(page.now, 60.0f);
    ASSERT_EQ(editor.Profile().KeyboardCase(), 1);
    ExpectGolden("editor_profile_name_keyboard", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
