/*
 * Runs the museum screen inside a whole front end and checks its clocks, its sections, the music
 * it asks for and the names it reads from its list file. Plain tests build a FrontEndWorld from
 * chosen files, while the fixture's tests begin in a running museum and move on with RunToMenu,
 * OpenSection and RunToProfile. A button press takes effect in the frame run after it. Sound
 * requests pile up until they are taken, so a test empties them before the step it measures. Where
 * a single step matters, the fields and timelines are set directly and that one update is called.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FrontEndFiles.h"
#include "MessageFileWriter.h"
#include "frontend/museum/MuseumFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

namespace P = datakit::FrontEndPath;

// The number in each name is its index in the list, so a name that ends up in the wrong entry
// shows at once.
std::vector<std::string> Themes(int count) {
    std::vector<std::string> names;
    for (int n = 0; n < count; ++n)
        names.push_back("theme_" + std::to_string(n));
    return names;
}

// Copies the characters without a closing zero, as a text file on disk would hold them.
datakit::ArchiveFile ListFile(const std::string& text) {
    return {P::kMuseumMusic, std::vector<uint8_t>(text.begin(), text.end())};
}

// The list file's cases: what Init answers and the names it leaves.
TEST(MuseumSoundList, InitAnswersByTheLinesDeliveredAndTheScreenStillRuns) {
    // 47 lines are just enough for Init to succeed; the case with 46 is the nearest failure.
    const std::string full = datakit::TextLines(Themes(47));
    std::vector<std::string> longLine = Themes(47);
    // At 130 characters this line is longer than an entry keeps: 126 of them are expected back.
    // The other 46 lines stay as they were.
    longLine[3] = std::string(130, 'x');
    // When present is false the text is not used, and the list's path goes into without instead.
    struct Case {
        const char* name;
        bool present;
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {"missing", false, "", false},
        {"46 lines", true, datakit::TextLines(Themes(46)), false},
        {"47 lines", true, full, true},
        {"a long line", true, datakit::TextLines(longLine), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontEndWorld::Options options;
        if (c.present) {
            options.files.push_back(ListFile(c.text));
        } else {
            options.without.push_back(P::kMuseumMusic);
        }
        // Declared before the world, so it also catches what is written while the world is being
        // built, and it is destroyed after it.
        DebugCapture debug;
        FrontEndWorld world(options);
        // The cast gives null if the menu holds another kind of screen at this index, and the
        // assert then stops before it is used.
        auto* museum = dynamic_cast<MuseumScreen*>(world.Menu().Screen(GameMenu::kMuseum));
        ASSERT_NE(museum, nullptr);
        EXPECT_EQ(museum->Init(), c.loads);
        // The message belongs to the missing file alone. With 46 lines Init also answers false,
        // but without the message.
        EXPECT_EQ(debug.Mentions("Load Failed  "), !c.present);
        // Holds for the short list too: the lines that were there are kept although Init fails.
        if (c.present) {
            EXPECT_EQ(museum->themeNames[0], "theme_0");
        }
        // Building a string compares the characters; two plain pointers would compare addresses.
        if (c.name == std::string("a long line")) {
            EXPECT_EQ(museum->themeNames[3], std::string(126, 'x')) << "cut, not shifted";
            // The rest of the long line must not spill into entry 4, and the last entry must still
            // be the last line.
            EXPECT_EQ(museum->themeNames[4], "theme_4");
            EXPECT_EQ(museum->themeNames[46], "theme_46");
        }

        // The front end carries on and the screen runs to its menu.
        ASSERT_TRUE(world.RunUntil([&] { return world.Menu().GetScreen() == 0; }));
        world.Menu().screenIndex = GameMenu::kMuseum;
        // 120 is where the clock stands at the menu. The limit of 200 frames turns a stuck screen
        // into a failure instead of an endless loop.
        EXPECT_TRUE(world.RunUntil([&] { return museum->mainClock == 120.0f; }, 200));
    }
}

using MuseumScreenTest = MuseumFixture;

// The main clock enters at 30, stands at 120 while the menu is open and runs on to 151 after a
// cancel, where the screen is left.
TEST_F(MuseumScreenTest, MainClockHoldsAtTheMenuAndCancelLeavesForTheMainMenu) {
    EXPECT_EQ(M().mainClock, 30.0f);
    EXPECT_EQ(M().NextMode(), MuseumScreen::kOwnIndex);
    ASSERT_TRUE(RunToMenu());
    W().RunFrames(20);
    EXPECT_EQ(M().mainClock, 120.0f) << "the menu holds";

    // A preview left in the slot goes with the cancel.
    M().LoadPreview(0);
    // Checked first, so that the null after the cancel proves that the cancel let the preview go.
    ASSERT_NE(G().wrestlers.Live(0), nullptr);
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(M().mainClock, 122.0f) << "121, then one frame on";
    EXPECT_EQ(G().wrestlers.Live(0), nullptr);
    // The cancel starts movie entry 0; the museum's own background is entry 9.
    EXPECT_EQ(Frontend().menuMovies.lastStartedEntry, 0);
    ASSERT_TRUE(W().RunUntil([&] { return M().mainClock >= 150.0f; }, 100));
    // At 150 the screen still names itself as the next mode. The frame after it brings 151 and the
    // change to 0.
    EXPECT_EQ(M().NextMode(), MuseumScreen::kOwnIndex);
    W().Frame();
    EXPECT_EQ(W().Menu().GetScreen(), 0) << "next mode 0 at 151";
    EXPECT_EQ(M().mainClock, 30.0f) << "re-entered on the way out";
}

// A confirm during the scroll is not lost: it waits in pendingConfirm and is used up when the
// plates stand.
TEST_F(MuseumScreenTest, AConfirmWhileThePlatesScrollOpensTheSectionOnceTheyStand) {
    ASSERT_TRUE(RunToMenu());
    W().Press(MenuButton::kDown);
    W().Frame();
    // Without a running scroll the confirm below would not test the waiting.
    ASSERT_NE(M().plates->scrollClock, 0.0f);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(M().section, MuseumScreen::kMenu);
    EXPECT_EQ(Frontend().museum.pendingConfirm, 1);
    ASSERT_TRUE(W().RunUntil([&] { return M().section != MuseumScreen::kMenu; }, 60));
    // One step down from the first plate, so the section opened is that of the plate scrolled to.
    EXPECT_EQ(M().section, MuseumScreen::kItems);
    EXPECT_EQ(Frontend().museum.pendingConfirm, 0);
    EXPECT_EQ(M().itemClock, 2.0f) << "opened at 1 and run one frame";
    EXPECT_EQ(M().turnClock, 1.0f);
}

// A cancel in a section returns to the menu at once but leaves two clocks running, and
// backOutClock outlasts turnClock. A second cancel must wait for the longer one.
TEST_F(MuseumScreenTest, CancelWhileTheChosenPlateTurnsBackWaitsForTheBackOutClock) {
    OpenSection(MuseumScreen::kProfiles);
    ASSERT_TRUE(W().RunUntil([&] { return M().turnClock == 0.0f; }));
    W().Press(MenuButton::kCancel);
    W().Frame();
    ASSERT_EQ(M().section, MuseumScreen::kMenu);
    ASSERT_NE(M().backOutClock, 0.0f);
    // This stops in the gap between the two clocks: the turn is done and the back-out is not. A
    // screen that looked at turnClock alone would leave here.
    ASSERT_TRUE(W().RunUntil([&] { return M().turnClock == 0.0f; }));
    ASSERT_NE(M().backOutClock, 0.0f) << "still turning back";
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(M().mainClock, 120.0f) << "ignored while the back-out clock runs";
    ASSERT_TRUE(W().RunUntil([&] { return M().backOutClock == 0.0f; }));
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(M().mainClock, 122.0f);
}

TEST_F(MuseumScreenTest, MenuMusicThemeAndBackgroundMovieFollowTheClocks) {
    // Keeps the music starts and stops in the order they were asked for and drops the effects.
    // Taking them empties the list, so a bare call to music() discards what came before.
    auto music = [&] {
        std::vector<SoundManager::Request> out;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kMusic || r.kind == Kind::kStopMusic) out.push_back(r);
        return out;
    };
    ASSERT_TRUE(W().RunUntil([&] { return M().mainClock >= 35.0f; }));
    // The music step runs first in a frame: it sees the crossing of the frame before.
    W().Frame();
    std::vector<SoundManager::Request> played = music();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, W().Menu().musicNames[4].data());
    EXPECT_EQ(played[0].delay, 10);
    EXPECT_EQ(Frontend().menuMovies.currentEntry, 9);

    // From here the profile clock leads: the theme is asked for after 125, the video runs at 200,
    // and the menu music returns after 230.
    OpenSection(MuseumScreen::kProfiles);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(RunToProfile(100.0f));
    music();
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return M().profileClock >= 125.0f; }));
    // One more frame, for the same reason as at 35: the music step sees the crossing a frame
    // later.
    W().Frame();
    played = music();
    // The stop has to come before the theme.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].kind, Kind::kStopMusic);
    EXPECT_EQ(played[1].name, M().themeNames[0]);
    EXPECT_EQ(played[1].delay, 14);

    // The superstar's video runs at 200; the background movie is not asked for meanwhile.
    ASSERT_TRUE(W().RunUntil([&] { return M().profileClock > 130.0f; }));
    // Cleared by hand, so that a 9 found later must come from a new request for the background.
    Frontend().menuMovies.currentEntry = MenuMovieList::kNoEntry;
    // The video holds the clock at 200 for its whole length, hence the large limit of 2000 frames.
    ASSERT_TRUE(W().RunUntil([&] { return M().profileClock > 200.0f; }, 2000))
        << "the video ends and the profile moves on";
    EXPECT_NE(Frontend().menuMovies.currentEntry, 9);
    EXPECT_EQ(Frontend().menuMovies.lastStartedEntry, 9) << "the background restarts";
    ASSERT_TRUE(W().RunUntil([&] { return M().profileClock >= 230.0f; }));
    W().Frame();
    played = music();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, W().Menu().musicNames[4].data());
    W().Frame();
    EXPECT_EQ(Frontend().menuMovies.currentEntry, 9);
    // After the video the clock goes back to 100, where the profile stands.
    EXPECT_TRUE(RunToProfile(100.0f)) << "back at the profile after the video";
}

// The superstar's video cannot hold the profile at the stop 200: without a row, or without its
// movie file, it counts as ended at once and the background movie restarts.
TEST_F(MuseumScreenTest, AVideoThatCannotPlayCountsAsEnded) {
    MenuMovieList& movies = Frontend().menuMovies;
    struct Case {
        const char* name;
        // Text for the video's row in the movie list; the empty one stands for a list without that
        // row.
        const char* row;
    };
    for (const Case& c : {Case{"no row", ""}, Case{"no movie file", "absent.bik"}}) {
        SCOPED_TRACE(c.name);
        // Row 16 is the video of page 0, slot 0, chosen below. The size passed keeps the text
        // inside the row.
        std::snprintf(movies.names[16].data(), movies.names[16].size(), "%s", c.row);
        // Reset in each pass, or the 9 left by the first case would satisfy the check in the
        // second.
        movies.lastStartedEntry = MenuMovieList::kNoEntry;
        M().page = 0;
        M().slot = 0;
        M().profileTimeline.Set(200.0f);
        // One call does it all: it finds no video to wait for, moves the clock from 200 to 201 and
        // starts the background.
        M().UpdateMovie();
        EXPECT_EQ(M().profileClock, 201.0f);
        EXPECT_EQ(movies.lastStartedEntry, 9);
    }
}

// A museum whose list failed still runs: an entry without a theme name plays none, and one past
// bio.str's messages draws no biography, so its scroll stays at 0.
TEST(MuseumSoundList, AnEntryWithoutAThemeOrABiographyPlaysAndDrawsNone) {
    FrontEndWorld::Options options;
    // Two lines are too few for Init, so the list counts as failed, and slot 5 below lies past
    // both its names and the two biographies.
    options.files.push_back(ListFile(datakit::TextLines(Themes(2))));
    options.files.push_back(
        {P::kBiographies,
         datakit::MessageFileBytes({datakit::TextMessage("ONE"), datakit::TextMessage("TWO")})});
    FrontEndWorld world(options);
    ASSERT_TRUE(world.RunUntil([&] { return world.Menu().GetScreen() == 0; }));
    world.Menu().screenIndex = GameMenu::kMuseum;
    world.Frame();
    auto* museum = dynamic_cast<MuseumScreen*>(world.Menu().Screen(GameMenu::kMuseum));
    ASSERT_NE(museum, nullptr);
    museum->page = 0;
    museum->slot = 5;
    // Set just short of 125, so that the advance of 0.5 crosses the point where a theme would be
    // asked for. The requests are taken in between to leave only those of this crossing.
    museum->profileTimeline.Set(124.5f);
    world.TakeSoundRequests();
    museum->profileTimeline.Advance(0.5f);
    museum->UpdateMusic();
    // A request to stop the music is allowed here; only a start would be wrong.
    for (const SoundManager::Request& r : world.TakeSoundRequests())
        EXPECT_NE(r.kind, SoundManager::Request::Kind::kMusic);

    PadRecord& pad = world.Game().pads.Pad(0);
    pad.held[0] = 0;
    pad.direction = 2;
    // A direction is held over fifty draws, so the scroll of 0 comes from the missing text and not
    // from an idle pad.
    for (int frame = 0; frame < 50; ++frame)
        museum->DrawBioText();
    EXPECT_EQ(museum->textScroll, 0.0f);
}

}  // namespace
}  // namespace bex::test
