#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/screens/NewTitleScreen.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The new-title screen as the menu frame draws it at clock 40, past the opening movies: the
// wall swung half-way in under the sweep light, the title in front of it. The wall's movie is
// off so that no decoding time enters the picture.
TEST_F(GlFrontEnd, NewTitleAtClock40) {
    g_.movieLayer.SetBackgroundMovies(false);
    GameMenu& menu = g_.menu;
    NewTitleScreen* title = menu.NewTitle();
    ASSERT_NE(title, nullptr);
    menu.screenIndex = GameMenu::kNewTitle;
    menu.lastScreenIndex = GameMenu::kNewTitle;
    title->Restart();
    title->timeline.Set(1.0f);
    g_.frame.delta = 1.0f;
    g_.sweepCounter = 0.0f;
    while (title->clock < 40.0f)
        menu.Frame();
    menu.Frame();
    ASSERT_EQ(title->clock, 41.0f);
    ASSERT_EQ(menu.GetScreen(), GameMenu::kNewTitle);
    ExpectGolden("new_title_clock_40", ReadBackBuffer(g_));
    g_.movieLayer.StopAll(false);
}

}  // namespace
}  // namespace bex::test
