/*
 * Plays a one-on-one exhibition from the main menu to the results screen and back, and reports
 * three pictures to the caller on the way. PlayExhibition makes the whole trip up to the results'
 * stop at 300, and LeaveResults has to follow from there. For the selection and the results it
 * calls ahead, runs one pass and calls drawn. The line-up is drawn during loading, so there
 * PlayExhibition only calls ahead and OnPoll calls drawn when the right draw comes by.
 */
#include "support/ExhibitionRoad.h"

#include <ostream>

#include "frontend/FrontendObjects.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/widgets/RulePanel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

namespace {

// Serves both as the cursor row and as the index into the rule panel's values.
constexpr int kTimeLimitRow = 1;
// The rule panel's ten-minute limit (36000 ticks).
constexpr int8_t kTenMinutes = 1;
constexpr uint8_t kEmpty = ExhibitionScreen::kEmpty;
constexpr uint8_t kStampDown = ExhibitionScreen::kStampDown;
// The selection's picture: the carousel of position 0 has come in and holds.
constexpr int kSelectionSettle = 30;
// The line-up's picture: its draw 40 (the count has moved on by the time the frame polls).
constexpr int kLineUpDraw = 40;
// Ten minutes of match, the entrances before it and the delay after the decision.
constexpr int kMatchPasses = 36000 + 6000;

}  // namespace

ExhibitionScreen& ExhibitionRoad::Exhibition() {
    return *dynamic_cast<ExhibitionScreen*>(Game().menu.Screen(GameMenu::kExhibition));
}
ResultsScreen& ExhibitionRoad::Results() {
    return *Game().menu.Results();
}

// Counts polls while the loading screen is busy in mode 5. The draw count is one ahead at this
// point, so draw 40 is reported at 41. The test of drawn is needed because calling an empty
// std::function throws.
void ExhibitionRoad::OnPoll() {
    const LoadingScreen& loading = Game().loadingScreen;
    if (!loading.bBusy || loading.nMode != 5) return;
    ++lineUpDraws;
    if (loading.nModeDraws == kLineUpDraw + 1 && drawn) drawn(Picture::kLineUp);
}

void ExhibitionRoad::DescribeScreen(std::ostream& out, int screen) {
    if (screen == GameMenu::kExhibition) {
        ExhibitionScreen& x = Exhibition();
        out << ", exhibition clock " << x.fClock << " (confirm " << x.fConfirmClock << ", cursor "
            << int{x.bSelectCursor} << ")";
    }
    // The results object is tested first, because Results() dereferences it and a step may be
    // described before it exists.
    if (screen == GameMenu::kResults && Game().menu.Results())
        out << ", results clock " << Results().fClock;
}

::testing::AssertionResult ExhibitionRoad::PlayExhibition() {
    GameContext& game = Game();
    GameMenu& menu = game.menu;
    // Asks for the screen again on each check and holds t by value, as the condition outlives the
    // call that made it.
    const auto at = [&](float t) { return [&, t] { return Exhibition().fClock == t; }; };
    ROAD_STEP(ChoosePlate("exhibition on the main menu", 0, GameMenu::kExhibition));
    ExhibitionScreen& x = Exhibition();
    // The keyboard takes the first slot and leaves its wrestler be: the computer beats a player
    // who does nothing well inside the time limit, where two computers may fight it out.
    ROAD_STEP(OneOnOneToRules(x));
    ROAD_STEP(Press("down to the time limit", kDown, [&] { return x.bRuleRow == kTimeLimitRow; }));
    const auto limit = [&] { return x.pRulePanel->values[kTimeLimitRow]; };
    // The limit must start exactly two Left presses above kTenMinutes: the first press only has to
    // change the value, the second has to land on it.
    const int8_t longer = limit();
    ROAD_STEP(Press("time limit down once", kLeft, [&] { return limit() != longer; }));
    ROAD_STEP(Press("time limit down twice", kLeft, [&] { return limit() == kTenMinutes; }));
    ROAD_STEP(Press("rules accepted", kConfirm, [&] { return x.fClock > 0.0f; }));

    ROAD_STEP(Walk("selection of the mains", at(120.0f), 300));
    for (int i = 0; i < kSelectionSettle; ++i)
        Pass();
    // Exactly one pass lies between ahead and drawn, so the caller can prepare for the very frame
    // it is then shown.
    if (ahead) ahead(Picture::kSelection);
    Pass();
    if (drawn) drawn(Picture::kSelection);
    ROAD_STEP(Press("pick of position 0", kConfirm, [&] { return x.abParticipant[0] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 0", [&] { return x.bSelectCursor == 1 && x.fSelectFade == 0.0f; }, 40));
    ROAD_STEP(Press("pick of position 1", kConfirm, [&] { return x.abParticipant[1] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 1", [&] { return x.abStamp[1] == kStampDown; }, 40));
    ROAD_STEP(Press("mains confirmed", kConfirm, [&] { return x.fClock > 120.0f; }));

    ROAD_STEP(Walk("selection of the seconds", at(240.0f), 300));
    ROAD_STEP(
        Press("no second at position 4", kConfirm, [&] { return x.abParticipant[4] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 4", [&] { return x.bSelectCursor == 1 && x.fSelectFade == 0.0f; }, 40));
    ROAD_STEP(
        Press("no second at position 5", kConfirm, [&] { return x.abParticipant[5] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 5", [&] { return x.abStamp[5] == kStampDown; }, 40));
    ROAD_STEP(Press("seconds confirmed", kConfirm, [&] { return x.fConfirmClock != 0.0f; }));
    ROAD_STEP(Walk(
        "start question", [&] { return x.fConfirmClock == 30.0f && x.fMenuFade == 0.0f; }, 100));
    ROAD_STEP(Press(
        "answer Yes", kUp, [&] { return x.bConfirmAnswer == 1 && x.fMenuFade == 0.0f; }, 30));
    ROAD_STEP(Press("start the match", kConfirm, [&] { return x.fConfirmClock > 30.0f; }));

    // Taken before the wait, so the check below can tell that this match ran the loader exactly
    // once, whatever earlier matches added to the count.
    const int loads = x.loadCalls;
    ROAD_STEP(Walk(
        "match loader", [&] { return game.root.state == RootState::kInitHall; }, 300));
    if (x.loadCalls != loads + 1)
        return ::testing::AssertionFailure()
               << "the loader ran " << x.loadCalls - loads << " times";
    // No pass and no drawn follow here: the line-up appears inside the coming wait and OnPoll
    // reports it.
    if (ahead) ahead(Picture::kLineUp);
    // Reset here so that the count covers only what follows the loader.
    rebuilds = 0;
    ROAD_STEP(Walk(
        "loading screen and entrances", [&] { return game.root.state == RootState::kPlayHall; },
        4000));
    // The allowance is 36000 + 6000 = 42000 passes, longer than the ten-minute limit itself, so a
    // match that runs to its limit still fits.
    ROAD_STEP(Walk(
        "match to the referee's decision", [&] { return game.rules.decided != 0; }, kMatchPasses));
    // The root returns to its menu state before the results screen is up, so the two are awaited
    // one after the other.
    ROAD_STEP(Walk(
        "result states", [&] { return game.root.state == RootState::kMenu; }, 4000));
    ROAD_STEP(Walk(
        "exhibition to the results", [&] { return menu.GetScreen() == GameMenu::kResults; }, 400));
    ROAD_STEP(Walk(
        "results to the stop", [&] { return Results().fClock == 300.0f; }, 600));
    if (ahead) ahead(Picture::kResults);
    Pass();
    if (drawn) drawn(Picture::kResults);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ExhibitionRoad::LeaveResults() {
    GameMenu& menu = Game().menu;
    // Called before the confirm, so that it is in place when the way back begins.
    WatchReturn();
    if (auto r =
            Press("confirm at the results", kConfirm, [&] { return Results().fClock > 300.0f; });
        !r) {
        return r;
    }
    return Walk(
        "results to the main menu", [&] { return menu.GetScreen() == GameMenu::kMainMenu; }, 200);
}

}  // namespace bex::test
