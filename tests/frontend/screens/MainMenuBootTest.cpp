#include <gtest/gtest.h>

#include <string>

#include "frontend/screens/MainMenuFixture.h"
#include "frontend/screens/QuitDialog.h"
#include "shell/app/AppFramework.h"
#include "shell/loop/GameFrame.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// The whole way from the boot to a quit: the new title, the main menu's intro to its prompt and
// the quit plate's "Quit without saving". Every file on the way is found, and the shut-down
// leaves nothing loaded.
TEST(MainMenuBoot, FromTheBootToAQuitEveryFileIsFoundAndNothingStaysLoaded) {
    DebugCapture debug;
    FrontEndWorld world;
    GameMenu& menu = world.Menu();
    EXPECT_EQ(menu.GetScreen(), GameMenu::kNewTitle);
    ASSERT_TRUE(world.RunUntil([&] { return menu.GetScreen() == GameMenu::kMainMenu; }));
    MainMenuScreen& main = *menu.MainMenu();
    ASSERT_TRUE(world.RunUntil([&] { return main.clock == 5.0f; }));
    for (const std::string& line : debug.lines)
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;

    world.Press(MenuButton::kStart);
    ASSERT_TRUE(world.RunUntil([&] { return main.clock == 120.0f; }));
    world.Press(MenuButton::kUp);
    world.Frame();
    ASSERT_TRUE(world.RunUntil([&] { return main.plates->scrollClock == 0.0f; }));
    ASSERT_EQ(main.plates->GetCurrent(), MainMenuScreen::kQuitPlate);
    world.Press(MenuButton::kConfirm);
    ASSERT_TRUE(world.RunUntil([&] { return main.dialogClock == QuitDialog::kChoiceHold; }));
    world.Press(MenuButton::kUp);
    world.Frame();
    ASSERT_TRUE(world.RunUntil([&] { return main.cursorMoveClock == 0.0f; }));
    ASSERT_EQ(main.dialogCursor, MainMenuScreen::kQuitWithoutSaving);
    world.Press(MenuButton::kConfirm);
    ASSERT_TRUE(world.RunUntil(
        [&] { return world.Game().app.GetRunState() == RunState::QuitRequested; }, 200));
    EXPECT_EQ(main.clock, 1060.0f);

    GameShutdown(world.Game());
    EXPECT_EQ(world.Game().app.textures.Count(), 0u);
    EXPECT_EQ(world.Game().app.vertexBuffers.Count(), 0u);
    EXPECT_EQ(world.Game().app.indexBuffers.Count(), 0u);
}

}  // namespace
}  // namespace bex::test
