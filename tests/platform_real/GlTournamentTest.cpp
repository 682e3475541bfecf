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
    TournamentScreen& Enter() { return EnterScreen<TournamentScreen>(GameMenu::kTournament); }
    void Hold(TournamentScreen& screen, float hold) { HoldClock(screen.fMainClock, hold); }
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
    Confirm();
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
