#include <gtest/gtest.h>

#include "MatchSetUps.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The sample's computer-only match with the arena's own pause menu on the stage.
TEST(PausedMatch, ThePauseKeyHoldsTheSimulationUntilTheMenuHasClosed) {
    MatchDriver match(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    GameContext& game = match.Game();
    ASSERT_TRUE(game.pauseMenu.Load());
    match.Start();
    game.stage.pauseMenu = &game.pauseMenu;
    ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
    ASSERT_TRUE(match.RunUntil([&] { return game.rules.running != 0; }, 400));
    auto pressPauseKey = [&] {
        match.Input().Press(Key::kEscape);
        match.Frame();
        match.Input().Release(Key::kEscape);
    };

    pressPauseKey();
    ASSERT_TRUE(game.pauseMenu.IsOpen());
    const int ticks = match.ticks;
    match.RunFrames(60);
    EXPECT_EQ(match.ticks, ticks) << "no tick runs while the menu is open";

    pressPauseKey();
    EXPECT_EQ(game.pauseMenu.state, PauseMenu::kClosing);
    match.RunFrames(32);
    EXPECT_FALSE(game.pauseMenu.IsOpen());
    match.RunFrames(3);
    EXPECT_GT(match.ticks, ticks);
    EXPECT_EQ(match.State(), RootState::kPlayHall);
}

}  // namespace
}  // namespace bex::test
