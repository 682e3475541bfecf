/*
 * Checks the title match's main clock, which steers the whole mode: menus are holds at fixed
 * times, and a button moves the clock on or to another stretch of the timeline. Most tests run to
 * a hold or set the clock there, press a button and follow where it goes. Sounds, music and movies
 * are requested as the clock passes their times, so they are read from logs that are emptied just
 * before the step under test. Leaving the mode changes the menu's screen and sets the main menu's
 * clock.
 */
#include "frontend/menu/MenuSounds.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/titlematch/TitleMatchFixture.h"

namespace bex::test {
namespace {

using TitleMatchTimelineTest = TitleMatchFixture;

// One frame moves the clock by one, so 90 frames lead from 30 to 120. At a hold the clock stays,
// with Previous() half a unit below it, just as on entry.
TEST_F(TitleMatchTimelineTest, EntersAt30AndHoldsTheBeltMenuWithoutInput) {
    EXPECT_EQ(T().retryChances, 3);
    EXPECT_EQ(T().wins, 0);
    EXPECT_EQ(T().NextMode(), GameMenu::kTitleMatch);
    EXPECT_EQ(T().rosterRing->GetCurrentIndex(), 31);
    EXPECT_EQ(T().rosterPictures->bIndex, 31);
    EXPECT_EQ(Clock(), 30.0f);
    EXPECT_EQ(Previous(), 29.5f) << "re-entered by the frame that switched to it";

    driver.Run(90);
    EXPECT_EQ(Clock(), 120.0f) << "90 frames from entry";
    driver.Run(100);
    EXPECT_EQ(Clock(), 120.0f);
    EXPECT_EQ(Previous(), 119.5f);
}

// Spoils the wins and the chances first, so that a reset can be seen. The visit begins with the
// clock at 30 and Previous() at 29.5, so 30 has still to be crossed: the switching frame only
// enters, and the frame after it does the reset and takes the snapshot.
TEST_F(TitleMatchTimelineTest, CrossingThirtyTakesTheUnlockSnapshotOnEveryVisit) {
    std::array<uint8_t, kUnlockByteCount> bits{};
    bits[3] = 0x5A;
    W().Game().settings.SetUnlockBits(bits);
    T().wins = 2;
    T().retryChances = 1;
    // Leave to the main menu and come back.
    T().nextMode = GameMenu::kMainMenu;
    W().Frame();
    ASSERT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
    W().Menu().screenIndex = GameMenu::kTitleMatch;
    W().Frame();
    EXPECT_EQ(Previous(), 29.5f);
    W().Frame();
    EXPECT_EQ(T().retryChances, 3);
    EXPECT_EQ(T().wins, 0);
    EXPECT_EQ(T().unlockSnapshot[3], 0x5A) << "a fresh snapshot";
}

// With steps of 4 from 30 the clock would go from 118 to 122 and miss 120. It must be stopped on
// the hold itself, or the exact comparison fails.
TEST_F(TitleMatchTimelineTest, WithFrameDeltaFourEveryHoldIsEnteredExactly) {
    W().frameDelta = 4.0f;
    for (float hold : {120.0f, 180.0f, 300.0f, 360.0f, 560.0f}) {
        SCOPED_TRACE(hold);
        ASSERT_TRUE(driver.RunTo(hold, 200));
        driver.Run(3);
        EXPECT_EQ(Clock(), hold);
        // Cursor 0 is Yes, which leads on to the ladder view at 560; No would go back to 300.
        if (hold == 360.0f) T().yesNoCursor = 0;
        if (hold == 120.0f) T().beltPlates->current = 4;
        W().Press(MenuButton::kConfirm);
    }
}

// Yes at the confirm dialog leads to 560, while No and back return to the select at 300. At the
// quit dialog Yes leads to the rules at 180, and No and back again to 300.
TEST_F(TitleMatchTimelineTest, JumpsAreTakenOnlyWhenTheClockRunsIntoThem) {
    const struct {
        const char* name;
        float hold;
        MenuButton button;
        uint8_t cursor;
        float lands;
        bool passes300;
    } cases[] = {
        {"Yes at the confirm dialog", 360.0f, MenuButton::kConfirm, 0, 560.0f, false},
        {"No at the confirm dialog", 360.0f, MenuButton::kConfirm, 1, 300.0f, true},
        {"back at the confirm dialog", 360.0f, MenuButton::kCancel, 0, 300.0f, true},
        {"No at the quit dialog", 430.0f, MenuButton::kConfirm, 1, 300.0f, true},
        {"back at the quit dialog", 430.0f, MenuButton::kCancel, 1, 300.0f, true},
        {"Yes at the quit dialog", 430.0f, MenuButton::kConfirm, 0, 180.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T().belt = 5;
        T().ladderLength = 3;
        HoldAt(c.hold);
        T().yesNoCursor = c.cursor;
        movies.clear();
        W().Press(c.button);
        driver.visited.clear();
        ASSERT_TRUE(driver.RunTo(c.lands, 600));
        const auto& v = driver.visited;
        // The last visited value is left out of the count, because there 300 may be the goal.
        // Earlier in the run it would mean that the clock passed through the select's hold.
        EXPECT_EQ(std::count(v.begin(), v.end() - 1, 300.0f) > 0, false) << "300 only at the end";
        if (c.lands == 180.0f) {
            // Yes at the quit dialog goes by way of 800, where movie entry 4 is played, and not
            // straight to 180. Either 800 or 801 proves the way taken.
            EXPECT_TRUE(std::count(v.begin(), v.end(), 800.0f) +
                            std::count(v.begin(), v.end(), 801.0f) >
                        0);
            EXPECT_NE(std::find(movies.begin(), movies.end(), Movie{Movie::Kind::kPlayEntry, 4, 0}),
                      movies.end());
        }
        driver.Run(5);
        EXPECT_EQ(Clock(), c.lands) << "and holds there";
    }
}

// Leaving starts at 970 and ends at the main menu with its clock on 330, so the player is back at
// the plates and does not see the menu's start again.
TEST_F(TitleMatchTimelineTest, BackAtTheBeltMenuLeavesForTheMainMenuAtItsPlates) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    W().TakeSoundRequests();
    movies.clear();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Previous(), 970.0f);
    // Taking the requests empties them, so they are kept here. The sound is searched for because
    // other requests may stand beside it.
    const auto requests = W().TakeSoundRequests();
    EXPECT_NE(std::find_if(requests.begin(), requests.end(),
                           [](const auto& r) {
                               return r.kind == Kind::kEffect && r.number == MenuSoundRow(7);
                           }),
              requests.end());
    EXPECT_NE(std::find(movies.begin(), movies.end(), Movie{Movie::Kind::kPlayEntry, 0, 0}),
              movies.end());
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() != GameMenu::kTitleMatch; }, 60));
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
    EXPECT_EQ(W().Menu().MainMenu()->clock, 330.0f) << "at its plate choice";
    EXPECT_EQ(T().NextMode(), GameMenu::kTitleMatch) << "re-entered by the change";
}

TEST_F(TitleMatchTimelineTest, BackAtTheRulesReturnsToTheBeltsThrough950) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(driver.RunTo(180.0f));
    W().TakeSoundRequests();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Previous(), 900.0f);
    const std::vector<int> effects = Effects();
    EXPECT_EQ(effects, (std::vector<int>{MenuSoundRow(11)}));
    driver.visited.clear();
    ASSERT_TRUE(driver.RunTo(120.0f, 100));
    // The last value visited is 120 itself. The one before it must be 949, which shows that the
    // clock ran from 900 and jumped on reaching 950.
    EXPECT_EQ(driver.visited[driver.visited.size() - 2], 949.0f);
}

// From 1160 the mode ends by itself. In contrast to going back from the belt menu, the main menu
// starts over at 30, and the first music requested is its own, without delay.
TEST_F(TitleMatchTimelineTest, LeavingAfterTheLadderRestartsTheMainMenuWithItsMusic) {
    HoldAt(1160.0f);
    W().TakeSoundRequests();
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() != GameMenu::kTitleMatch; }, 20));
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
    EXPECT_EQ(W().Menu().MainMenu()->clock, 30.0f) << "from its start";
    const auto music = Music();
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music[0].name, MusicName(0));
    EXPECT_EQ(music[0].delay, 0);
}

TEST_F(TitleMatchTimelineTest, MusicStartsAtItsKeyTimes) {
    const struct {
        float from;
        int entry;
        int delay;
    } cases[] = {{30.0f, 2, 10}, {649.0f, 8, 0}, {1239.0f, 7, 0}, {1399.0f, 8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        T().TitleClock.Set(c.from);
        W().TakeSoundRequests();
        // Two frames are run, since a clock set to 649 has to be carried past 650. Exactly one
        // request in both shows that the music is not started twice.
        W().Frame();
        W().Frame();
        const auto music = Music();
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].name, MusicName(c.entry));
        EXPECT_EQ(music[0].delay, c.delay);
    }
}

// The flag chooses the movie at 250: entry 5 without it and entry 10 with it. At 680 entry 10
// plays even with the flag at 0. Only the first call of the frame is compared.
TEST_F(TitleMatchTimelineTest, MoviesFollowTheClock) {
    const struct {
        float at;
        uint8_t ladderFlag;
        Movie call;
    } cases[] = {
        {100.0f, 1, {Movie::Kind::kPlay, 4, 1}},   {250.0f, 0, {Movie::Kind::kPlay, 5, 1}},
        {250.0f, 1, {Movie::Kind::kPlay, 10, 1}},  {680.0f, 0, {Movie::Kind::kPlay, 10, 1}},
        {805.0f, 0, {Movie::Kind::kPlay, 5, 1}},   {900.0f, 0, {Movie::Kind::kPlay, 4, 1}},
        {1240.0f, 0, {Movie::Kind::kPlay, 14, 0}}, {1400.0f, 0, {Movie::Kind::kPlay, 10, 1}},
        {620.0f, 0, {Movie::Kind::kStop, -1, 0}},  {1100.0f, 0, {Movie::Kind::kStop, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        W().Game().ladderMovieFlag = c.ladderFlag;
        T().TitleClock.Set(c.at);
        movies.clear();
        W().Frame();
        ASSERT_FALSE(movies.empty());
        EXPECT_EQ(movies.front(), c.call);
    }
    W().Game().ladderMovieFlag = 1;
    T().TitleClock.Set(100.0f);
    W().Frame();
    EXPECT_EQ(W().Game().ladderMovieFlag, 0) << "the belt menu clears the ladder movie";
    // The flag is still 0 from the belt menu check. The first frame takes the clock from 593 to
    // 594, and the second one sets the flag.
    T().TitleClock.Set(593.0f);
    W().Frame();
    EXPECT_EQ(W().Game().ladderMovieFlag, 0);
    W().Frame();
    EXPECT_EQ(W().Game().ladderMovieFlag, 1) << "set in the frame that sees 594 crossed";
}

}  // namespace
}  // namespace bex::test
