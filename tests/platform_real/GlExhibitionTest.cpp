#include <gtest/gtest.h>

#include <functional>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "game/GameContext.h"
#include "modes/exhibition/ExhibitionScreen.h"

namespace bex::test {
namespace {

// The exhibition screen through one one-on-one, with the background movies off (the wall shows
// its logo): the match-type menu at its -90 hold; the pad assignment with player 0's claim of
// slot 0 at its 40 hold (red window, player 0's marker); the rules at the 0 hold with the hand on
// row 2; the start question after both seconds at its answer hold, on "Yes".
class GlExhibition : public GlFrontEnd {
protected:
    ExhibitionScreen& X() {
        return *dynamic_cast<ExhibitionScreen*>(g_.menu.Screen(GameMenu::kExhibition));
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            g_.menu.Frame();
            if (done()) return true;
        }
        return false;
    }
    // One frame with pad 0's confirm pressed.
    void Confirm() {
        g_.pads.Pad(0).pressed[0] = menu_keys::kConfirm;
        g_.menu.Frame();
        g_.pads.Pad(0).pressed[0] = 0;
    }
};

TEST_F(GlExhibition, TypeMenuPadClaimRulesAndStartQuestion) {
    g_.movieLayer.SetBackgroundMovies(false);
    g_.frame.delta = 1.0f;
    ASSERT_TRUE(RunUntil([&] { return g_.menu.GetScreen() == GameMenu::kMainMenu; }));
    g_.menu.screenIndex = GameMenu::kExhibition;
    ASSERT_TRUE(RunUntil([&] { return X().fClock == -90.0f; }));
    g_.menu.Frame();
    ExpectGolden("exhibition_type_menu", ReadBackBuffer(g_));

    Confirm();
    ASSERT_EQ(X().bExhibitionType, 0);
    ASSERT_TRUE(RunUntil([&] { return X().fClock == -45.0f; }));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return X().afPadClock[0] == 10.0f; }, 40));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return X().afPadClock[0] == 40.0f; }, 40));
    g_.menu.Frame();
    ASSERT_EQ(X().abSlotPad[0], 0);
    ExpectGolden("exhibition_pad_claim", ReadBackBuffer(g_));

    X().LeavePadAssignment();
    ASSERT_TRUE(RunUntil([&] { return X().fClock == 0.0f; }));
    X().bRuleRow = 2;
    Frontend().cursorOriginRow = 2;
    g_.menu.Frame();
    ExpectGolden("exhibition_rules_row2", ReadBackBuffer(g_));

    Confirm();
    ASSERT_TRUE(RunUntil([&] { return X().fClock == 120.0f; }));
    X().abParticipant = {
        0, 1, 255, 255, ExhibitionScreen::kNoParticipant, ExhibitionScreen::kNoParticipant};
    X().bSelectCursor = 0;
    X().abStamp = {10, 10, 0, 0, 10, 10};
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return X().fClock == 240.0f; }));
    X().abStamp[4] = ExhibitionScreen::kStampDown;
    X().abStamp[5] = ExhibitionScreen::kStampDown;
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return X().fConfirmClock == 30.0f; }, 60));
    X().bConfirmAnswer = 1;
    g_.menu.Frame();
    ExpectGolden("exhibition_start_question", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
