#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// With the background movies off (the wall shows its logo): the options screen at its list,
// then a confirm on a plate and the page standing open with its rows faded in.
class GlOptions : public GlFrontEnd {
protected:
    OptionsScreen& OpenPage(int8_t plate) {
        g_.movieLayer.SetBackgroundMovies(false);
        g_.frame.delta = 1.0f;
        EXPECT_TRUE(RunMenuUntil(g_, [&] { return g_.menu.GetScreen() == 0; }));
        g_.menu.screenIndex = GameMenu::kOptions;
        auto& options = *dynamic_cast<OptionsScreen*>(g_.menu.Screen(GameMenu::kOptions));
        EXPECT_TRUE(RunMenuUntil(g_, [&] { return options.mainClock == 120.0f; }));
        options.optionWord1 |= GameOption::kBackgroundMoviesOff;
        options.WriteOptions();
        options.plates->current = plate;
        options.plates->currentRow = static_cast<int8_t>(plate % PlateCarousel::kRows);
        Confirm();
        EXPECT_EQ(options.openPage, plate + 1);
        EXPECT_TRUE(
            RunMenuUntil(g_, [&] { return options.pageClock == OptionsScreen::kPageOpen; }));
        for (int i = 0; i < 12; ++i)
            g_.menu.Frame();
        return options;
    }
};

// The list as a player meets it: entered from the main menu, whose swing out has turned the
// wall half way, the options turn it the rest of the way and the eight plates stand before it.
TEST_F(GlOptions, TheListOfPlates) {
    g_.movieLayer.SetBackgroundMovies(false);
    g_.frame.delta = 1.0f;
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return g_.menu.GetScreen() == 0; }));
    g_.menu.backgroundCamera->RestartMove();
    for (int tick = 0; tick < 30; ++tick)
        g_.menu.backgroundCamera->MoveSwing(60, 0, 0.0f, 0.0f, 5.0f);
    g_.menu.screenIndex = GameMenu::kOptions;
    auto& options = *dynamic_cast<OptionsScreen*>(g_.menu.Screen(GameMenu::kOptions));
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return options.mainClock == 120.0f; }));
    options.optionWord1 |= GameOption::kBackgroundMoviesOff;
    options.WriteOptions();
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ExpectGolden("options_plate_list", ReadBackBuffer(g_));
}

TEST_F(GlOptions, GamePageWithTheVolumeSliders) {
    OptionsScreen& options = OpenPage(0);
    ASSERT_EQ(options.openPage, OptionsScreen::kGamePage);
    ExpectGolden("options_game_page", ReadBackBuffer(g_));
}

TEST_F(GlOptions, ControllerPageWithTheDefaultSetups) {
    OptionsScreen& options = OpenPage(3);
    ASSERT_EQ(options.openPage, OptionsScreen::kControllerPage);
    ASSERT_EQ(OptionsScreen::Kind(options.setups[0]), OptionsScreen::kKeyboard1);
    ExpectGolden("options_controller_page", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
