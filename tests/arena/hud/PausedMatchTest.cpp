/*
 * Plays the pause menu through a full match, driven by keyboard keys instead of direct calls to
 * the menu. MatchDriver runs whole frames and counts simulation ticks, so the first test can show
 * that ticks stop while the menu is open and resume afterwards. The second walks the questions
 * that lead to a written save file and out of the match. Both load the menu, start the match, put
 * the menu on the stage and wait until the rules report a running match before pressing anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
    // The release is not followed by a frame here, so the next frames that run are the first to
    // see the key up.
    auto pressPauseKey = [&] {
        match.Input().Press(Key::kEscape);
        match.Frame();
        match.Input().Release(Key::kEscape);
    };

    pressPauseKey();
    ASSERT_TRUE(game.pauseMenu.IsOpen());
    const int ticks = match.ticks;
    // Sixty frames also outlast the opening countdown, so the second press meets a settled menu.
    match.RunFrames(60);
    EXPECT_EQ(match.ticks, ticks) << "no tick runs while the menu is open";

    pressPauseKey();
    EXPECT_EQ(game.pauseMenu.state, PauseMenu::kClosing);
    // Closing takes 31 frames, as in the menu's own tests; 32 leaves one to spare.
    match.RunFrames(32);
    EXPECT_FALSE(game.pauseMenu.IsOpen());
    match.RunFrames(3);
    EXPECT_GT(match.ticks, ticks);
    EXPECT_EQ(match.State(), RootState::kPlayHall);
}

// The player's road out of a match: pause, quit, yes to the save question. The fresh install
// holds no system save, so the game asks where to save and then writes it.
TEST(PausedMatch, QuittingAndAnsweringYesWritesTheSystemSaveThenLeavesTheMatch) {
    MatchDriver match(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    GameContext& game = match.Game();
    ASSERT_TRUE(game.pauseMenu.Load());
    // The questions on the way out are system messages, so these have to be set up as well.
    ASSERT_TRUE(game.systemMessages.Init());
    match.Start();
    game.stage.pauseMenu = &game.pauseMenu;
    ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
    ASSERT_TRUE(match.RunUntil([&] { return game.rules.running != 0; }, 400));
    const std::filesystem::path save =
        match.world.headless.Install().Path() / "SaveData" / "System.bin";
    // The file has to be absent at first, or its presence at the end would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(save));
    // The extra frame after the release lets the game see the key up, so the same key can count as
    // a new press next time.
    auto tap = [&](uint8_t key) {
        match.Input().Press(key);
        match.Frame();
        match.Input().Release(key);
        match.Frame();
    };
    auto waitForMessage = [&](int number) {
        return match.RunUntil(
            [&] {
                SystemMessages& m = game.systemMessages;
                return m.state == 1 && m.Top() && m.Top()->number == number;
            },
            600);
    };

    tap(Key::kEscape);
    match.RunFrames(32);
    // One step down from the first row lands on the quit row.
    tap(Key::kDown);
    ASSERT_EQ(game.pauseMenu.cursor, game.pauseMenu.rows[PauseMenu::kQuitRow]);
    tap(Key::kS);
    ASSERT_TRUE(waitForMessage(26)) << "save before you quit?";
    // The cursor starts on no, so it is moved to yes before confirming.
    tap(Key::kLeft);
    tap(Key::kS);
    ASSERT_TRUE(waitForMessage(21)) << "no save yet: where to save";
    // Confirms the place already under the cursor.
    tap(Key::kS);
    ASSERT_TRUE(waitForMessage(6)) << "save here?";
    tap(Key::kLeft);
    tap(Key::kS);
    // The generous limit covers both the saving and the menu's closing countdown.
    ASSERT_TRUE(match.RunUntilState(RootState::kKillHall3, 2000));
    EXPECT_TRUE(std::filesystem::exists(save));
}

}  // namespace
}  // namespace bex::test
