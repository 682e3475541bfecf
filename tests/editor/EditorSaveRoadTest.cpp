#include <gtest/gtest.h>

#include <string>

#include "editor/SaveScreenFixture.h"
#include "match/MatchObjects.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// From the main menu on the sample into the editor, a new superstar saved into the first slot
// of a new file, and out through the question after the save back to the main menu.
class EditorSaveRoad : public SaveScreenFixture {};

TEST_F(EditorSaveRoad, CreateSaveAndLeaveWritesNoLoadFailureAndGivesBackItsMemory) {
    // Back at the main menu first, where the road starts and ends.
    W().Menu().screenIndex = GameMenu::kMainMenu;
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }));
    W().RunFrames(5);
    // The first wrestler loaded brings the blood and mark textures, which stay until exit.
    Match().wrestlers.sharedFiles.LoadBloodTextures();
    const size_t heap = W().Game().app.pool.UsedBytes();
    const int textures = W().Device().LiveTextures();
    DebugCapture debug;

    W().Menu().screenIndex = GameMenu::kEditor;
    W().Frame();
    ASSERT_TRUE(ToGrid());
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(Answer(MenuButton::kConfirm)) << "a new file";
    ASSERT_TRUE(SaveTo(120.0f));
    W().Press(MenuButton::kUp);
    W().RunFrames(8);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 200));
    W().RunFrames(5);

    EXPECT_EQ(ReadBytes(EditSave()).size(), 7696u);
    for (const std::string& line : debug.lines)
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
    EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap);
    EXPECT_EQ(W().Device().LiveTextures(), textures);
}

}  // namespace
}  // namespace bex::test
