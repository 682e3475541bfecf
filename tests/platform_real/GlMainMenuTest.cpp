#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/QuitDialog.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// With the background movies off (the wall shows its logo), so that no decoding enters the
// pictures: the main menu held at its mode choice on the first plate after the intro from a
// start press, then the quit dialog open at its choice on "Do not quit".
TEST_F(GlFrontEnd, MainMenuModeChoiceAndQuitDialog) {
    g_.movieLayer.SetBackgroundMovies(false);
    g_.frame.delta = 1.0f;
    // Through the new title first.
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return g_.menu.GetScreen() == 0; }));
    MainMenuScreen& menu = *g_.menu.MainMenu();
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return menu.clock == 5.0f; }));
    // As the start press at the prompt does.
    menu.mainTimeline.Set(6.0f);
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return menu.clock == 120.0f; }));
    g_.menu.Frame();
    ASSERT_EQ(menu.plates->GetCurrent(), 0);
    ExpectGolden("main_menu_mode_choice", ReadBackBuffer(g_));

    // The quit plate at the bottom row, and a confirm on it.
    menu.plates->current = MainMenuScreen::kQuitPlate;
    menu.plates->currentRow = PlateCarousel::kRows - 1;
    Confirm();
    ASSERT_EQ(menu.dialogClock, 1.0f);
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return menu.dialogClock == QuitDialog::kChoiceHold; }));
    g_.menu.Frame();
    ASSERT_EQ(menu.dialogCursor, MainMenuScreen::kDoNotQuit);
    ExpectGolden("main_menu_quit_dialog", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
