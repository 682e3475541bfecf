/*
 * Exercises the table of menu movies and the playing of its entries on a booted game with a
 * generated decoder. Load fills the table from a text file; Play is called once a frame with an
 * entry and a loop flag, and either keeps a looping or single movie on the background wall or runs
 * a full-screen clip. PlayEntry prepares an entry before its first Play. The tests watch the
 * results from outside: slots in the movie layer, streams in the player, and counts of opened
 * files, draws and presents. Wall movies open on another thread, so a test waits for the stream
 * before it trusts the open count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "FrontEndFiles.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "shell/ShellObjects.h"
#include "shell/input/KeyNames.h"
#include "support/ArchiveSet.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex {
namespace {

constexpr char kSamplePath[] = "FemtalFiles\\movielist\\MenuMovie.txt";
constexpr char kBackgroundClip[] = "menu\\menu_back.bik";
constexpr char kFullScreenClip[] = "menu\\menu_full.bik";

std::string Path(const char* name) {
    return std::string("FemtalFiles\\movielist\\") + name;
}

datakit::ArchiveFile TextFile(const char* name, const std::string& text) {
    return {Path(name), std::vector<uint8_t>(text.begin(), text.end())};
}

// Malformed and boundary tables for the loader. In long.txt the third field of row 1 is a 2
// followed by thirty digits, 31 characters and so one over the limit, while thirty.txt holds a
// number of exactly 30. many.txt has 101 rows, one more than the table takes.
std::vector<datakit::ArchiveFile> MovieFiles() {
    const std::string thirtyDigits(30, '7');
    std::string many;
    for (int row = 0; row < 101; ++row)
        many += "m" + std::to_string(row) + ",0,1,2\r\n";
    return {
        TextFile("rows.txt",
                 "a.bik,7,320,240\r\n"
                 "b.bik,300,-5\r\n"
                 "\r\n" +
                     std::string(70, 'x') + ",1,2,3\r\n" +
                     "c.bik, 12 ,+64,21474836480\r\n"
                     "d.bik,1,2,3,4\r\n"),
        TextFile("long.txt", "a.bik,1,2,3\r\nb.bik,1,2" + thirtyDigits + "\r\nc.bik,1,2,3\r\n"),
        TextFile("thirty.txt", "b.bik,1," + thirtyDigits + ",3\r\n"),
        TextFile("many.txt", many),
    };
}

class MenuMovieListTest : public testing::Test {
protected:
    // The files go into the archives before the game boots, so Load finds them by the same kind of
    // path as the sample's own table.
    MenuMovieListTest()
        : booted([](std::vector<datakit::ArchiveContent>& archives) {
              test::PlaceFiles(archives, MovieFiles());
          }) {}

    GameContext& Game() { return booted.Game(); }
    MenuMovieList& Movies() { return Game().menuMovies; }
    MovieLayer& Layer() { return Game().movieLayer; }
    MoviePlayer& Player() { return Game().app.movies; }
    // Its opened count tells a file that was opened again from a stream that was kept.
    GeneratedMovieDecoder& Decoder() { return booted.headless.Platform().movies; }
    size_t Draws() { return booted.Device().Draws().size(); }
    int Presents() { return Game().graphics.presentCount; }
    // The movie thread opens the wall's movie after Play has returned.
    bool AwaitWallMovie() {
        // Polls player slot 0 about once a millisecond, up to 5000 times. A timeout returns false,
        // so callers assert on it instead of hanging.
        for (int i = 0; i < 5000; ++i) {
            // The stream may not exist yet, or may exist before its file is open; both mean keep
            // waiting.
            const MovieStream* stream = Player().Stream(0);
            if (stream && stream->IsOpen()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    test::BootedGame booted;
};

TEST_F(MenuMovieListTest, SampleTableLoadsCleanWithItsKinds) {
    test::DebugCapture debug;
    ASSERT_TRUE(Movies().Load(kSamplePath));
    EXPECT_TRUE(debug.lines.empty());
    // The expected values come from the same descriptions the kit writes the sample table from, so
    // the test follows changes to the sample.
    const std::vector<datakit::MenuMovieRow> rows = datakit::DefaultFrontEndSet().menuMovies;
    for (size_t k = 0; k < rows.size(); ++k) {
        const int entry = static_cast<int>(k);
        EXPECT_EQ(Movies().Name(entry), rows[k].name) << entry;
        EXPECT_EQ(Movies().byteValues[k], rows[k].byte) << entry;
        EXPECT_EQ(Movies().textureWidths[k], rows[k].textureWidth) << entry;
        EXPECT_EQ(Movies().textureHeights[k], rows[k].textureHeight) << entry;
        // The sample names its full-screen clip exactly in the full-screen rows.
        EXPECT_EQ(MenuMovieList::KindOf(entry) == MenuMovieList::Kind::kBackground,
                  rows[k].name == kBackgroundClip)
            << entry;
    }
    // The first entry past the sample's rows is inside the table but empty; 100 and -1 lie outside
    // it. Name gives an empty string for all three rather than a null pointer.
    EXPECT_STREQ(Movies().Name(static_cast<int>(rows.size())), "");
    EXPECT_STREQ(Movies().Name(100), "");
    EXPECT_STREQ(Movies().Name(-1), "");
}

TEST_F(MenuMovieListTest, LoadSplitsRowsAndAnOverLongLineKeepsTheLaterRowsInPlace) {
    test::DebugCapture debug;
    ASSERT_TRUE(Movies().Load(Path("rows.txt").c_str()));
    // One expectation per line of rows.txt, blank line included, because a row's number is its
    // entry. 300 keeps its low byte, 44; spaces and a plus sign around a number are accepted;
    // 21474836480 does not fit 32 bits and is held at the maximum. The 70-character name is cut to
    // 63.
    const struct {
        std::string name;
        uint8_t byte;
        int32_t width, height;
    } rows[] = {
        {"a.bik", 7, 320, 240},
        {"b.bik", 300 & 0xFF, -5, 0},  // a missing field reads as 0
        {"", 0, 0, 0},
        {std::string(63, 'x'), 0, 0, 0},  // the rest of the line skipped, numbers and all
        {"c.bik", 12, 64, std::numeric_limits<int32_t>::max()},
        {"d.bik", 1, 2, 3},  // the last number runs to the line end
    };
    for (size_t k = 0; k < std::size(rows); ++k) {
        const int entry = static_cast<int>(k);
        EXPECT_EQ(Movies().Name(entry), rows[k].name) << "row " << k;
        EXPECT_EQ(Movies().byteValues[k], rows[k].byte) << "row " << k;
        EXPECT_EQ(Movies().textureWidths[k], rows[k].width) << "row " << k;
        EXPECT_EQ(Movies().textureHeights[k], rows[k].height) << "row " << k;
    }
    EXPECT_STREQ(Movies().Name(6), "");
    // Only the over-long name is worth a message. The short row, the blank row and the row with a
    // fourth number load silently.
    ASSERT_EQ(debug.lines.size(), 1u);
    EXPECT_TRUE(debug.Mentions("rows.txt")) << debug.lines[0];
    EXPECT_TRUE(debug.Mentions("row 3")) << debug.lines[0];

    // A hundred rows at most.
    ASSERT_TRUE(Movies().Load(Path("many.txt").c_str()));
    // The last place, entry 99, holds the hundredth line. The line after it, m100, is dropped
    // without making the load fail.
    EXPECT_STREQ(Movies().Name(99), "m99");
}

TEST_F(MenuMovieListTest, ANumberOverThirtyCharactersEndsTheLoadAndAMissingFileEmptiesTheTable) {
    test::DebugCapture debug;
    // The load gives up at the bad number in row 1. Row 0, already complete, stays, but row 1 does
    // not keep even its name, and the sound row 2 is never reached.
    EXPECT_FALSE(Movies().Load(Path("long.txt").c_str()));
    EXPECT_STREQ(Movies().Name(0), "a.bik");
    EXPECT_STREQ(Movies().Name(1), "");
    EXPECT_STREQ(Movies().Name(2), "");
    EXPECT_TRUE(debug.Mentions("long.txt") && debug.Mentions("row 1"));

    // Thirty characters are still accepted as a number, and the value is then held at the 32-bit
    // maximum. The load also shows that a failed one leaves nothing behind that blocks the next.
    EXPECT_TRUE(Movies().Load(Path("thirty.txt").c_str()));
    EXPECT_EQ(Movies().textureWidths[0], std::numeric_limits<int32_t>::max());

    debug.lines.clear();
    EXPECT_FALSE(Movies().Load(Path("none.txt").c_str()));
    ASSERT_EQ(debug.lines.size(), 1u);
    // A result of 0 from rfind with start 0 means the message begins with this text.
    EXPECT_EQ(debug.lines[0].rfind("v(o\\o)v Load Failed  ", 0), 0u) << debug.lines[0];
    EXPECT_TRUE(debug.Mentions("none.txt"));
    // Entry 0 held b.bik from the load before, so an empty name shows that a failed open clears
    // the old table.
    EXPECT_STREQ(Movies().Name(0), "");
}

TEST_F(MenuMovieListTest, PlayAddsTheWallMovieOnceAndAgainOnlyForANewEntry) {
    // Background movies off: the slot is placed but not opened, and draws the logo every frame.
    Layer().SetBackgroundMovies(false);
    // Showing entry 0 already: the first call after start adds it all the same.
    Movies().currentEntry = 0;
    // A world transform that is not the identity, so the check after the loop proves that drawing
    // the wall sets its own.
    booted.Device().SetTransform(TransformType::World, Matrix::Translation(1, 2, 3));
    for (int frame = 0; frame < 4; ++frame) {
        const size_t draws = Draws();
        // The same entry every frame: one draw per call, but the slot is added by the first call
        // only, or the layer would gain a slot each frame.
        EXPECT_TRUE(Movies().Play(0, 1));
        ASSERT_EQ(Layer().SlotCount(), 1) << frame;
        EXPECT_EQ(Draws(), draws + 1) << frame;
    }
    const MovieSlot& slot = Layer().Slot(0);
    EXPECT_EQ(slot.fileName, kBackgroundClip);
    // The offsets are half the extents, negated: 67.968 / 2 = 33.984 and 52.864 / 2 = 26.432. This
    // centres the quad on 0 in x and y, at a depth of -35.
    EXPECT_FLOAT_EQ(slot.x, -33.984f);
    EXPECT_FLOAT_EQ(slot.y, -26.432f);
    EXPECT_FLOAT_EQ(slot.z, -35.0f);
    EXPECT_FLOAT_EQ(slot.width, 67.968f);
    EXPECT_FLOAT_EQ(slot.height, 52.864f);
    EXPECT_EQ(slot.textureWidth, 256);
    EXPECT_EQ(slot.textureHeight, 128);
    EXPECT_EQ(slot.drawMode, kMovieWorldQuad);
    EXPECT_EQ(slot.loop, 1);
    EXPECT_EQ(slot.playerSlot, 0);
    EXPECT_TRUE(Layer().Playing());
    EXPECT_TRUE(booted.Device().State().Transform(TransformType::World).IsIdentity());

    // A new entry closes the unthreaded movies and puts its own on the wall, on the thread.
    Layer().SetBackgroundMovies(true);
    // A second, stepped movie gives the next Play something to close. Afterwards stream 1 must be
    // gone and the wall's slot must be the only one left.
    ASSERT_EQ(Layer().AddMovie(0, 0, 0, 64, 64, 256, 256, kFullScreenClip, kMovieStepped,
                               kMovieScreenQuad, 0, 1),
              2);
    // Read after AddMovie, so that only the files opened by the Play calls below are counted.
    int opened = Decoder().opened;
    EXPECT_TRUE(Movies().Play(1, 0));
    EXPECT_EQ(Player().Stream(1), nullptr);
    ASSERT_EQ(Layer().SlotCount(), 1);
    EXPECT_EQ(Layer().Slot(0).fileName, kBackgroundClip);
    EXPECT_EQ(Layer().Slot(0).loop, 0);
    EXPECT_TRUE(Layer().Slot(0).opened);
    EXPECT_EQ(Movies().currentEntry, 1);
    ASSERT_TRUE(AwaitWallMovie());
    EXPECT_TRUE(Player().Stream(0)->Threaded());
    EXPECT_EQ(Decoder().opened, ++opened);
    // Repeated calls for the current entry must leave both the stream pointer and the open count
    // alone; either one changing would mean the movie was started over.
    const MovieStream* stream = Player().Stream(0);
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_TRUE(Movies().Play(1, 0));
    EXPECT_EQ(Player().Stream(0), stream);
    EXPECT_EQ(Decoder().opened, opened);
    // Entry 2 names the same clip: it opens again in the same player slot.
    EXPECT_TRUE(Movies().Play(2, 1));
    ASSERT_TRUE(AwaitWallMovie());
    // Entries are compared by number, not by file name, which is why an identical clip still costs
    // another open.
    EXPECT_EQ(Decoder().opened, ++opened);

    // Without a wall the movie is drawn as if its face were shown.
    Layer().SetBackgroundMovies(false);
    EXPECT_TRUE(Movies().Play(0, 1));
    // Taking the background camera away removes the wall whose facing would otherwise be asked
    // for.
    Game().menu.backgroundCamera.reset();
    const size_t draws = Draws();
    EXPECT_TRUE(Movies().Play(0, 1));
    EXPECT_EQ(Draws(), draws + 1);
}

TEST_F(MenuMovieListTest, FullScreenEntriesPlayAtOnceOrAfterTheirCountdown) {
    // waitingCalls is the countdown of 30 divided by the frame delta, rounded up. With a delta of
    // 4, 30 / 4 = 7.5, so 8 calls wait and the ninth plays. Entries 63 and 64 have no countdown
    // and play on their first call.
    const struct {
        int entry;
        float delta;
        int waitingCalls;
    } cases[] = {{63, 1.0f, 0}, {64, 1.0f, 0}, {20, 1.0f, 30}, {13, 4.0f, 8}, {66, 2.0f, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Game().frame.delta = c.delta;
        const int presents = Presents();
        for (int call = 0; call < c.waitingCalls; ++call) {
            ASSERT_TRUE(Movies().Play(c.entry, 0));
            // Waiting calls present nothing themselves; a rise here would mean the clip had
            // started early.
            ASSERT_EQ(Presents(), presents) << "call " << call;
        }
        // During the wait the clip already has its layer slot and a stream in player slot 1,
        // stepped by the caller rather than by the movie thread.
        if (c.waitingCalls > 0) {
            ASSERT_EQ(Layer().SlotCount(), 1);
            EXPECT_EQ(Layer().Slot(0).fileName, kFullScreenClip);
            EXPECT_EQ(Layer().Slot(0).playerSlot, 1);
            ASSERT_NE(Player().Stream(1), nullptr);
            EXPECT_FALSE(Player().Stream(1)->Threaded());
        }
        // The whole clip runs inside this one call, so the presents have gone up by the time it
        // returns. Both the pending flag and the countdown are back at 0, and the layer state is
        // the one for no movie.
        EXPECT_TRUE(Movies().Play(c.entry, 0));
        EXPECT_GT(Presents(), presents) << "played full-screen";
        EXPECT_EQ(Movies().fullScreenPending, 0);
        EXPECT_EQ(Movies().fullScreenCountdown, 0);
        EXPECT_EQ(Movies().GetLayerState(), 8);
        // The next frame of the same entry only steps the layer.
        const int after = Presents();
        EXPECT_TRUE(Movies().Play(c.entry, 0));
        EXPECT_EQ(Presents(), after);
    }

    // Armed by PlayEntry, a full-screen entry plays on the next Play; a press cuts it short.
    Game().frame.delta = 1.0f;
    EXPECT_TRUE(Movies().Play(0, 1));
    Movies().PlayEntry(63);
    EXPECT_EQ(Movies().fullScreenPending, 1);
    // Return is down in the second frame only, with an idle frame on either side, so the press is
    // a clean one.
    booted.headless.Platform().input.Queue(
        {InputFrame{}, InputFrame{{Key::kReturn}, {}}, InputFrame{}});
    const int presents = Presents();
    // False is the sign of a clip cut short; the clips above that were left to run returned true.
    EXPECT_FALSE(Movies().Play(63, 0));
    EXPECT_EQ(Presents() - presents, 3);
    EXPECT_EQ(Movies().fullScreenPending, 0);
}

TEST_F(MenuMovieListTest, NeedsRestartArmsOnlyFullScreenEntries) {
    // The countdown starts at 7 as a marker, so an entry that does not write it leaves 7 behind.
    // Entries 63 and 64 arm the flag but leave the countdown alone, which matches their playing at
    // once.
    const struct {
        int entry;
        bool full;
        int32_t countdown;
    } cases[] = {{0, false, 7},  {12, false, 7}, {13, true, 30}, {14, false, 7}, {15, true, 30},
                 {16, true, 30}, {62, true, 30}, {63, true, 7},  {64, true, 7},  {65, false, 7},
                 {66, true, 30}, {67, false, 7}, {99, false, 7}};
    for (const auto& c : cases) {
        // Both fields live on the movie list and would carry over from the case before.
        Movies().fullScreenPending = 0;
        Movies().fullScreenCountdown = 7;
        EXPECT_EQ(Movies().NeedsRestart(c.entry), c.full) << c.entry;
        EXPECT_EQ(Movies().fullScreenPending, c.full ? 1 : 0) << c.entry;
        EXPECT_EQ(Movies().fullScreenCountdown, c.countdown) << c.entry;
    }
}

TEST_F(MenuMovieListTest, PlayEntryOpensAheadOnlyWhatItMay) {
    EXPECT_TRUE(Movies().Play(0, 1));
    ASSERT_TRUE(AwaitWallMovie());
    // Taken once the wall movie is really open; read earlier, the thread's own open could be
    // mistaken for one made by PlayEntry.
    int opened = Decoder().opened;
    Layer().SetBackgroundMovies(false);
    Movies().PlayEntry(1);
    EXPECT_EQ(Decoder().opened, opened) << "background movies off";
    EXPECT_EQ(Layer().SlotCount(), 1);
    Layer().SetBackgroundMovies(true);
    Movies().PlayEntry(1);
    // Opening ahead opens the file without adding a slot, so the wall movie of entry 0 keeps its
    // place and nothing is armed.
    EXPECT_EQ(Decoder().opened, ++opened);
    EXPECT_EQ(Layer().SlotCount(), 1);
    EXPECT_EQ(Movies().fullScreenPending, 0);
    // Gives up the handle opened for entry 1, so the next case starts without one.
    Layer().CloseDirect();

    // A full-screen entry stops every movie first and is armed.
    Movies().PlayEntry(20);
    EXPECT_EQ(Decoder().opened, ++opened);
    EXPECT_EQ(Layer().SlotCount(), 0);
    EXPECT_EQ(Player().Stream(0), nullptr);
    EXPECT_EQ(Movies().fullScreenPending, 1);
    EXPECT_EQ(Movies().fullScreenCountdown, 30);
    Layer().CloseDirect();
}

// The title screen opens its wall movie ahead and plays the same entry later: the wall's
// stream takes over the handle opened ahead rather than opening the file again.
TEST_F(MenuMovieListTest, AWallMovieOpenedAheadIsTakenOverByItsPlay) {
    EXPECT_TRUE(Movies().Play(0, 1));
    ASSERT_TRUE(AwaitWallMovie());
    Movies().PlayEntry(65);
    // Read after PlayEntry, so the file opened ahead is already counted and Play must add nothing
    // to it.
    const int opened = Decoder().opened;
    EXPECT_TRUE(Movies().Play(65, 1));
    EXPECT_EQ(Movies().currentEntry, 65);
    // The wait has to come before the count is compared, since a second open on the movie thread
    // could otherwise arrive after the check.
    ASSERT_TRUE(AwaitWallMovie());
    EXPECT_EQ(Decoder().opened, opened);
}

TEST_F(MenuMovieListTest, EntriesOutsideTheTableAreRefusedWithOneLineEach) {
    EXPECT_TRUE(Movies().Play(0, 1));
    ASSERT_TRUE(AwaitWallMovie());
    const MovieStream* stream = Player().Stream(0);
    const int opened = Decoder().opened;
    // Capturing starts after the valid Play, so the total below holds only the refusals.
    test::DebugCapture debug;
    for (const int entry : {-1, 100, 255}) {
        Movies().PlayEntry(entry);
        EXPECT_FALSE(Movies().NeedsRestart(entry));
        // A refused entry still returns true, because false would read as a clip cut short. The
        // movie on the wall, its stream and the current entry stay as they were.
        EXPECT_TRUE(Movies().Play(entry, 1));
        EXPECT_TRUE(Movies().Play(entry, 1));
        EXPECT_EQ(Movies().fullScreenPending, 0);
        EXPECT_EQ(Movies().currentEntry, 0);
        EXPECT_EQ(Layer().SlotCount(), 1);
        EXPECT_EQ(Player().Stream(0), stream);
        // The space after the number makes the match cover the whole number, not just its first
        // digits.
        EXPECT_TRUE(debug.Mentions("entry " + std::to_string(entry) + " ")) << entry;
    }
    // Four calls per entry but one line for each: a bad entry asked for every frame must not flood
    // the log.
    EXPECT_EQ(debug.lines.size(), 3u);
    EXPECT_EQ(Decoder().opened, opened);
}

TEST_F(MenuMovieListTest, StopForgetsTheEntryAndRowsWithoutAMovieReportNoSlot) {
    EXPECT_EQ(Movies().GetLayerState(), 8) << "no movie at all";
    EXPECT_TRUE(Movies().Play(0, 1));
    // The state is 2 while the wall movie plays, 4 while it is paused and 8 when the layer has no
    // movie.
    EXPECT_EQ(Movies().GetLayerState(), 2);
    Layer().SetAllPlaying(false);
    EXPECT_EQ(Movies().GetLayerState(), 4);
    Layer().SetAllPlaying(true);

    Movies().Stop();
    EXPECT_EQ(Layer().SlotCount(), 0);
    EXPECT_EQ(Player().Stream(0), nullptr);
    // Resetting the entry is what lets the next Play(0, 1) add the movie again; were 0 still
    // current, it would count as already shown.
    EXPECT_EQ(Movies().currentEntry, MenuMovieList::kNoEntry);
    EXPECT_EQ(Movies().GetLayerState(), 8);
    EXPECT_TRUE(Movies().Play(0, 1));
    EXPECT_EQ(Layer().SlotCount(), 1) << "the same entry again after a stop";

    // Row 67 of the sample is empty; row 5 names a file that is not there.
    std::strcpy(Movies().names[5].data(), "menu\\gone.bik");
    for (const int entry : {67, 5}) {
        // Both entries are accepted and become a wall with no movie: the slot left by the entry
        // before is removed and no new one takes its place.
        EXPECT_TRUE(Movies().Play(entry, 1)) << entry;
        EXPECT_EQ(Layer().SlotCount(), 0) << entry;
        EXPECT_EQ(Movies().GetLayerState(), 8) << entry;
    }
}

}  // namespace
}  // namespace bex
