#include <gtest/gtest.h>

#include <cstdio>

#include "frontend/options/OptionsFixture.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/movie/MovieLayer.h"

namespace bex::test {
namespace {

using OptionsShellTest = OptionsFixture;

TEST_F(OptionsShellTest, EntersAt30AndHoldsTheListAt120) {
    ToModeChoice();
    MovePlates(MenuButton::kUp, 2);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kOptions; }));
    EXPECT_EQ(OptionsClock(), 30.0f);
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 120.0f; }, 200));
    W().RunFrames(20);
    EXPECT_EQ(OptionsClock(), 120.0f);
    EXPECT_EQ(Options().NextMode(), OptionsScreen::kOwnIndex);
}

// The main menu's swing out and the options' swing in make one turn of the wall: at the list it
// faces the player again and the plates stand in front of it.
TEST_F(OptionsShellTest, AtTheListTheWallHasTurnedBackAndThePlatesShow) {
    ToOptions();
    const BackgroundCamera& camera = *W().Menu().backgroundCamera;
    EXPECT_GE(camera.moveClock, 60.0f);
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_TRUE(camera.IsForegroundShown());
}

TEST_F(OptionsShellTest, CancelOnTheListAppliesTheSettingsAndReturnsAt151) {
    ToOptions();
    // A change the screen does not know of reaches the sound layer only through Apply.
    W().Game().settings.Image().options[Option::kMusicVolume] = 4;
    W().Press(MenuButton::kCancel);
    W().Frame();
    // Set to 121 and carried on by the frame's own step.
    EXPECT_EQ(OptionsClock(), 122.0f);
    EXPECT_EQ(W().Game().sound.MusicLevel(), 4);
    EXPECT_TRUE(Has(TakeEffects(), Cue(7)));
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 150.0f; }, 40));
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kOptions);
    W().Frame();
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
}

TEST_F(OptionsShellTest, APageIgnoresItsButtonsForTheInputWait) {
    ToOptions();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Options().openPage, OptionsScreen::kGamePage);
    EXPECT_EQ(Options().inputWait, OptionsScreen::kInputWaitTicks);
    EXPECT_TRUE(Has(TakeEffects(), Cue(6)));
    // Each button inside the 45 ticks leaves the page open and plays nothing.
    for (MenuButton button : {MenuButton::kConfirm, MenuButton::kCancel, MenuButton::kStart}) {
        W().RunFrames(5);
        W().Press(button);
        W().Frame();
        EXPECT_EQ(Options().openPage, OptionsScreen::kGamePage) << MenuButtonBit(button);
    }
    EXPECT_GT(Options().inputWait, 0.0f);
    EXPECT_FALSE(Has(TakeEffects(), Cue(11)));
    ASSERT_TRUE(W().RunUntil([&] { return Options().inputWait == 0.0f; }, 60));
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
    EXPECT_EQ(Options().closeCountdown, 59.0f);
    EXPECT_TRUE(Has(TakeEffects(), Cue(11)));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(OptionsClock(), 120.0f);
}

TEST_F(OptionsShellTest, AConfirmWhileTheListScrollsOpensThePlateItStopsOn) {
    ToOptions();
    W().Press(MenuButton::kDown);
    W().Frame();
    ASSERT_NE(Options().plates->scrollClock, 0.0f);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
    ASSERT_TRUE(W().RunUntil([&] { return Options().openPage != OptionsScreen::kNoPage; }, 40));
    EXPECT_EQ(Options().openPage, OptionsScreen::kGraphicPage1);
    EXPECT_EQ(Options().plates->scrollClock, 0.0f);
}

TEST_F(OptionsShellTest, AMoviePlateHoldsAt280UntilTheMovieEndsThenReturnsToTheList) {
    ToOptions();
    MoveList(MenuButton::kDown, 5);
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Options().openPage, 6);
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 280.0f; }, 200));
    // The movie waits for its count-down before it plays; the clock stays.
    W().RunFrames(5);
    EXPECT_EQ(OptionsClock(), 280.0f);
    EXPECT_NE(W().Game().menuMovies.GetLayerState(), 8);
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() >= 300.0f; }, 200));
    W().TakeSoundRequests();
    bool music = false;
    ASSERT_TRUE(W().RunUntil(
        [&] {
            for (const SoundManager::Request& r : W().TakeSoundRequests())
                music = music || r.kind == Kind::kMusic;
            return OptionsClock() >= 326.0f;
        },
        60));
    EXPECT_TRUE(music) << "menu music from 325";
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 120.0f; }, 100));
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
}

TEST_F(OptionsShellTest, AMoviePlateWithoutAMovieCountsAsEnded) {
    ToOptions();
    W().Game().menuMovies.names[15][0] = '\0';
    MoveList(MenuButton::kDown, 5);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() >= 280.0f; }, 200));
    W().RunFrames(2);
    EXPECT_GE(OptionsClock(), 300.0f);
    ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 120.0f; }, 100));
}

// A plate movie that cannot play counts as ended: no full-screen request is left behind to
// take over the wall's movie later, and the wall plays its own movie again.
TEST_F(OptionsShellTest, AMoviePlateThatCannotPlayLeavesTheWallItsMovie) {
    struct Case {
        const char* what;
        const char* name;
    };
    const Case cases[] = {{"an empty row", ""}, {"a missing file", "NoSuchMovie.mpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ToOptions();
        MenuMovieList& movies = W().Game().menuMovies;
        std::snprintf(movies.names[15].data(), movies.names[15].size(), "%s", c.name);
        MoveList(MenuButton::kDown, 5);
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(Options().openPage, 6);
        ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() >= 300.0f; }, 200));
        // Left armed, the request would play the wall's movie full screen until a button.
        ASSERT_EQ(movies.fullScreenPending, 0);
        ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 120.0f; }, 100));
        W().RunFrames(40);
        EXPECT_EQ(movies.fullScreenPending, 0);
        const MovieLayer& layer = W().Game().movieLayer;
        ASSERT_EQ(layer.SlotCount(), 1);
        EXPECT_EQ(layer.Slot(0).fileName, movies.Name(12));
        EXPECT_EQ(layer.Slot(0).playerSlot, 0) << "on the wall";
    }
}

}  // namespace
}  // namespace bex::test
