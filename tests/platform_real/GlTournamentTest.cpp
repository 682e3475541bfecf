#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex::test {
namespace {

// The tournament screen with the background movies off (the wall shows its logo), at the holds
// of its kind menu and its rules window.
class GlTournament : public GlFrontEnd {
protected:
    TournamentScreen& Enter() {
        g_.movieLayer.SetBackgroundMovies(false);
        g_.frame.delta = 1.0f;
        EXPECT_TRUE(RunUntil([&] { return g_.menu.GetScreen() == GameMenu::kMainMenu; }));
        g_.menu.screenIndex = GameMenu::kTournament;
        g_.menu.Frame();
        auto* screen = dynamic_cast<TournamentScreen*>(g_.menu.Screen(GameMenu::kTournament));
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
    void Hold(TournamentScreen& screen, float hold) {
        ASSERT_TRUE(RunUntil([&] { return screen.fMainClock == hold; }))
            << "clock " << screen.fMainClock;
        for (int i = 0; i < 12; ++i)
            g_.menu.Frame();
        ASSERT_EQ(screen.fMainClock, hold);
    }
    void ShowPlate(TournamentScreen& screen, int8_t plate) {
        screen.pKindPlates->current = plate;
        screen.pKindPlates->currentRow = static_cast<int8_t>(plate % PlateCarousel::kRows);
    }
};

TEST_F(GlTournament, KindMenuOnTheSecondPlate) {
    TournamentScreen& screen = Enter();
    ASSERT_TRUE(screen.pKindPlates);
    ShowPlate(screen, 1);
    Hold(screen, 90.0f);
    ASSERT_EQ(screen.pKindPlates->GetCurrent(), 1);
    ExpectGolden("tournament_kind_menu", ReadBackBuffer(g_));
}

TEST_F(GlTournament, RulesWindowOfTheTripleThreatWithTheCursorOnItsFourthRow) {
    TournamentScreen& screen = Enter();
    ASSERT_TRUE(screen.pKindPlates);
    ShowPlate(screen, 2);
    Hold(screen, 90.0f);
    g_.pads.Pad(0).pressed[0] = PadBit::kButton0;
    g_.menu.Frame();
    g_.pads.Pad(0).pressed[0] = 0;
    ASSERT_EQ(screen.bKind, 2);
    ASSERT_TRUE(RunUntil([&] { return screen.fMainClock == 135.0f; }));
    screen.cRuleRow = 3;
    screen.bRuleGlideFrom = 3;
    screen.fDialogCursorMove = 0.0f;
    Hold(screen, 135.0f);
    ASSERT_EQ(screen.cRuleRow, 3);
    ExpectGolden("tournament_rules_kind_2", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
