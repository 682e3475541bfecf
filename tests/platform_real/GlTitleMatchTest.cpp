#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace bex::test {
namespace {

// The title-match screen with the background movies off (the wall shows its logo), at the holds
// of its belt menu, its rules window and its ladder view.
class GlTitleMatch : public GlFrontEnd {
protected:
    TitleMatchScreen& Enter() {
        g_.movieLayer.SetBackgroundMovies(false);
        g_.frame.delta = 1.0f;
        EXPECT_TRUE(RunUntil([&] { return g_.menu.GetScreen() == GameMenu::kMainMenu; }));
        g_.menu.screenIndex = GameMenu::kTitleMatch;
        g_.menu.Frame();
        auto* screen = dynamic_cast<TitleMatchScreen*>(g_.menu.Screen(GameMenu::kTitleMatch));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    template <class Done>
    bool RunUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            g_.menu.Frame();
            if (done()) return true;
        }
        return false;
    }
    // Runs to the hold, then lets the frames after it settle what slides in.
    void Hold(TitleMatchScreen& screen, float hold) {
        ASSERT_TRUE(RunUntil([&] { return screen.clock == hold; })) << "clock " << screen.clock;
        for (int i = 0; i < 12; ++i)
            g_.menu.Frame();
        ASSERT_EQ(screen.clock, hold);
    }
    void Confirm() {
        g_.pads.Pad(0).pressed[0] = PadBit::kButton0;
        g_.menu.Frame();
        g_.pads.Pad(0).pressed[0] = 0;
    }
    void PickBelt(TitleMatchScreen& screen, int8_t belt) {
        Hold(screen, 120.0f);
        screen.beltPlates->current = belt;
        screen.beltPlates->currentRow = static_cast<int8_t>(belt % PlateCarousel::kRows);
        Confirm();
        ASSERT_EQ(screen.belt, belt);
    }
};

TEST_F(GlTitleMatch, BeltMenuOnTheFirstPlate) {
    TitleMatchScreen& screen = Enter();
    Hold(screen, 120.0f);
    ASSERT_EQ(screen.beltPlates->current, 0);
    ExpectGolden("title_match_belt_menu", ReadBackBuffer(g_));
}

TEST_F(GlTitleMatch, RulesWindowOfTheFourthBelt) {
    TitleMatchScreen& screen = Enter();
    PickBelt(screen, 3);
    Hold(screen, 180.0f);
    ExpectGolden("title_match_rules_belt_3", ReadBackBuffer(g_));
}

// The sixth belt's three matches after the first was won: the beaten opponent's face, the next
// one's, a closed third window, the next opponent's picture and the semifinal's title.
TEST_F(GlTitleMatch, LadderViewOfTheSixthBeltAfterOneWin) {
    TitleMatchScreen& screen = Enter();
    PickBelt(screen, 5);
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 180.0f; }));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 300.0f; }));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 360.0f; }));
    screen.wins = 1;
    screen.yesNoCursor = 0;
    Confirm();
    Hold(screen, 560.0f);
    ASSERT_EQ(screen.ladderLength, 3);
    ExpectGolden("title_match_ladder_belt_5", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
