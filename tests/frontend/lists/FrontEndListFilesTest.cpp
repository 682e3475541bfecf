/*
 * Checks how the front end's text lists are read from the archive and handed out again by index.
 * ListFiles starts a game whose archive holds just the given texts; a reader such as LoadMainDram
 * then fills slots in FrontEndLists, and the getters return what the slots hold. The menu music
 * list goes into the game's menu instead. The block of lists is separate from the game, so some
 * tests load it twice from two games to see what a second read keeps or clears. Limits, missing
 * files and malformed lines are checked together with what they log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "engine/EngineTestSupport.h"
#include "frontend/lists/FrontEndLists.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

namespace P = datakit::FrontEndPath;

// A game whose front-end archive holds the given lists, and a list block to read them into.
struct ListFiles {
    explicit ListFiles(const std::vector<datakit::ArchiveFile>& files) : game(files) {}

    // Stands ahead of the game so that it is constructed first; a test that counts lines clears
    // them right before its load.
    DebugCapture debug;
    EngineGame game;
    FrontEndLists lists;
};

datakit::ArchiveFile Text(const char* path, const std::string& text) {
    return {path, TextBytes(text)};
}

// Reads the order back through the public getter, from place 0 up to but not including count.
std::vector<uint8_t> Order(const FrontEndLists& lists, int count) {
    std::vector<uint8_t> order;
    for (int place = 0; place < count; ++place)
        order.push_back(lists.RosterAt(place));
    return order;
}

TEST(FrontEndListFiles, MainDramNumbersFillTheRosterOrderFromItsStart) {
    struct Case {
        std::string line;
        std::vector<uint8_t> order;
        // One line is expected for each number that is refused and replaced by 101.
        size_t debugLines;
    };
    // Every place starts at 46; what a line does not reach keeps it.
    const Case cases[] = {
        {"3,12,0,45", {3, 12, 0, 45, 46}, 0},
        // Four digits, the fifth stepped over as the separator, then an empty number.
        {"00123,9", {12, 0, 9, 46}, 0},
        {"3,60", {3, 101, 46}, 1},
        {"51,100,101,-1,357,47,9999", {51, 100, 101, 101, 101, 101, 101, 46}, 4},
        {"7,", {7, 0, 46}, 0},
    };
    // Fills the fifty places with 46, a valid id, so that places a later, shorter line does not
    // reach can be recognised.
    std::string full;
    for (int i = 0; i < 50; ++i)
        full += i ? ",46" : "46";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Outlives both games below, so the second load works on what the first one left. The
        // inner block ends the first game before the next one starts.
        FrontEndLists lists;
        {
            EngineGame game({Text(P::kRosterOrder, full + "\r\n")});
            ASSERT_TRUE(lists.LoadMainDram());
        }
        EngineGame game({Text(P::kRosterOrder, c.line + "\r\n")});
        // Created after the game, so it counts the lines of the second load and not those of the
        // start.
        DebugCapture debug;
        ASSERT_TRUE(lists.LoadMainDram());
        EXPECT_EQ(Order(lists, static_cast<int>(c.order.size())), c.order);
        EXPECT_EQ(debug.lines.size(), c.debugLines);
    }
    // Fifty numbers at most; the rest of the line is not read.
    std::string many;
    // The numbers repeat after 46, so place 49 holds 49 - 47 = 2. Place 50 would be 3 if the line
    // were read on; instead the getter answers 101.
    for (int i = 0; i < 60; ++i)
        many += std::to_string(i % 47) + ",";
    ListFiles files({Text(P::kRosterOrder, many + "\r\n")});
    ASSERT_TRUE(files.lists.LoadMainDram());
    EXPECT_EQ(files.lists.RosterAt(49), 2);
    EXPECT_EQ(files.lists.RosterAt(50), 101);
}

TEST(FrontEndListFiles, EachMissingListIsNamedExactly) {
    ListFiles files({});
    struct Case {
        bool (FrontEndLists::*reader)();
        const char* line;
    };
    const Case cases[] = {
        {&FrontEndLists::LoadMainDram, "Load Failed  maindram.dat"},
        {&FrontEndLists::LoadEntMovTable, "v(o\\o)v Load Failed EntMovFileTable.lst"},
        {&FrontEndLists::LoadEntMscTable, "v(o\\o)v Load Failed EntMscFileTable.lst"},
        {&FrontEndLists::LoadEntMotTable, "v(o\\o)v Load Failed EntMotFileTable.lst"},
        {&FrontEndLists::LoadEntFreTable, "v(o\\o)v Load Failed EntFreFileTable.lst"},
        {&FrontEndLists::LoadFinishList, "v(o\\o)v Load Failed finish.lst"},
        {&FrontEndLists::LoadHeightWeightList, "v(o\\o)v Load Failed HandW.lst"},
    };
    for (const Case& c : cases) {
        files.debug.lines.clear();
        EXPECT_FALSE((files.lists.*c.reader)()) << c.line;
        // Compares the whole log, so a second line or a changed spelling fails as well.
        EXPECT_EQ(files.debug.lines, std::vector<std::string>{c.line});
    }
    // This list is loaded by the menu and not by FrontEndLists, so it does not fit the table of
    // readers above.
    EXPECT_FALSE(files.game.game->menu.LoadMenuMusicList());
    EXPECT_TRUE(files.debug.Mentions("v(o\\o)v Load Failed menu_music.lst"));
}

TEST(FrontEndListFiles, NameListsKeepWhatTheirSlotsHoldAndLongLinesKeepTheirPlace) {
    // The characters are all different, so a name cut one place too early or too late does not
    // compare equal.
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    const std::string forty = twenty + "abcdefghijklmnopqrst";
    ListFiles files({
        Text(P::kEntranceMovies, datakit::TextLines({twenty, "second"})),
        Text(P::kEntranceMusic, datakit::TextLines({forty, "second"})),
        Text(P::kEntranceMotions, datakit::TextLines({twenty, "second"})),
        Text(P::kEntranceFireworks, datakit::TextLines({twenty, "second"})),
        Text(P::kFinishers, datakit::TextLines({forty, "second"})),
    });
    struct Case {
        bool (FrontEndLists::*reader)();
        const char* (FrontEndLists::*name)(int) const;
        std::string first;
        bool longLine;
    };
    // The finisher getter takes an unsigned byte, so it does not match the getter type in Case and
    // is checked apart from the loop.
    const auto finisher = [](const FrontEndLists& l, int i) {
        return l.GetFinisherName(static_cast<uint8_t>(i));
    };
    // The slots keep 15, 31, 7 and 15 characters. Cutting a name to its slot is not in itself
    // reported: the movie list drops 5 of 20 characters and the motion list 13 without a word,
    // while the long lines of the other two lists are logged once.
    const Case cases[] = {
        {&FrontEndLists::LoadEntMovTable, &FrontEndLists::GetEntMovName, twenty.substr(0, 15),
         false},
        {&FrontEndLists::LoadEntMscTable, &FrontEndLists::GetEntMscName, forty.substr(0, 31), true},
        {&FrontEndLists::LoadEntMotTable, &FrontEndLists::GetEntMotName, twenty.substr(0, 7),
         false},
        {&FrontEndLists::LoadEntFreTable, &FrontEndLists::GetEntFreName, twenty.substr(0, 15),
         true},
    };
    FrontEndLists& lists = files.lists;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        files.debug.lines.clear();
        ASSERT_TRUE((lists.*c.reader)());
        EXPECT_EQ((lists.*c.name)(0), c.first);
        // The rest of a long line must be skipped; taken as a line of its own it would push
        // "second" to the next index.
        EXPECT_STREQ((lists.*c.name)(1), "second");
        EXPECT_STREQ((lists.*c.name)(2), "");
        EXPECT_STREQ((lists.*c.name)(99), "");
        // An index past the slots or below zero yields an empty string, so callers need no range
        // check of their own.
        EXPECT_STREQ((lists.*c.name)(100), "");
        EXPECT_STREQ((lists.*c.name)(-1), "");
        EXPECT_EQ(files.debug.lines.size(), c.longLine ? 1u : 0u);
    }
    ASSERT_TRUE(lists.LoadFinishList());
    EXPECT_EQ(finisher(lists, 0), forty.substr(0, 29));
    EXPECT_STREQ(finisher(lists, 1), "second");
    EXPECT_STREQ(finisher(lists, 50), "");
}

// FileGets delivers no last line without a line end; a long one is no different.
TEST(FrontEndListFiles, ALastLineWithoutALineEndIsNotReadShortOrLong) {
    const std::string forty(40, 'x');
    // The second text ends in a line too long for its slot, the first in a short one; both must be
    // dropped and logged in the same way.
    const std::string texts[] = {"first\nsecond", "first\n" + forty};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ListFiles files({Text(P::kEntranceMusic, text)});
        files.debug.lines.clear();
        ASSERT_TRUE(files.lists.LoadEntMscTable());
        EXPECT_STREQ(files.lists.GetEntMscName(0), "first");
        EXPECT_STREQ(files.lists.GetEntMscName(1), "");
        ASSERT_EQ(files.debug.lines.size(), 1u);
        EXPECT_TRUE(files.debug.Mentions("the last line has no line end and is not read"));
        EXPECT_TRUE(files.debug.Mentions("EntMscFileTable.lst"));
    }
}

TEST(FrontEndListFiles, ASecondReadStartsFromEmptySlots) {
    FrontEndLists lists;
    // The second file is the shorter one, so a slot it does not reach shows whether the reader
    // emptied the old names first.
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"one", "two"}, std::vector<std::string>{"only"}}) {
        EngineGame game({Text(P::kEntranceMovies, datakit::TextLines(names))});
        ASSERT_TRUE(lists.LoadEntMovTable());
    }
    EXPECT_STREQ(lists.GetEntMovName(0), "only");
    EXPECT_STREQ(lists.GetEntMovName(1), "");
}

TEST(FrontEndListFiles, HeightsAndWeightsSplitAtTheCommaAndALineWithoutOneEndsTheList) {
    // The second pair has a comma but no weight, which is valid and must not end the list. The
    // third line has no comma: it is kept as a height, and the well-formed line after it is never
    // stored.
    ListFiles files({Text(P::kHeightsWeights,
                          datakit::HeightWeightText({{"6' 2\"", "250 lbs."}, {"5' 9\"", ""}}) +
                              datakit::TextLines({"no comma", "7' 0\",300 lbs."}))});
    FrontEndLists& lists = files.lists;
    files.debug.lines.clear();
    ASSERT_TRUE(lists.LoadHeightWeightList());
    EXPECT_STREQ(lists.GetHeightText(0), "6' 2\"");
    EXPECT_STREQ(lists.GetWeightText(0), "250 lbs.");
    EXPECT_STREQ(lists.GetHeightText(1), "5' 9\"");
    EXPECT_STREQ(lists.GetWeightText(1), "");
    EXPECT_STREQ(lists.GetHeightText(2), "no comma");
    EXPECT_STREQ(lists.GetWeightText(2), "");
    EXPECT_STREQ(lists.GetHeightText(3), "") << "the list ended";
    EXPECT_EQ(files.debug.lines, std::vector<std::string>{"v(o\\o)v HandW.lst Data Err"});
    EXPECT_STREQ(lists.GetHeightText(47), "");
    EXPECT_STREQ(lists.GetWeightText(255), "");
}

TEST(FrontEndListFiles, MenuMusicKeepsSixteenNamesOfTwentyNineCharacters) {
    std::vector<std::string> names;
    // One name more than there are slots, so the last one, "mu_16", has no place to go.
    for (int i = 0; i < 17; ++i)
        names.push_back("mu_" + std::to_string(i));
    names[2] = std::string(35, 'x');
    ListFiles files({Text(P::kMenuMusic, datakit::TextLines(names))});
    GameMenu& menu = files.game.game->menu;
    files.debug.lines.clear();
    ASSERT_TRUE(menu.LoadMenuMusicList());
    EXPECT_STREQ(menu.musicNames[0].data(), "mu_0");
    // 29 of the 35 characters are kept.
    EXPECT_EQ(std::string(menu.musicNames[2].data()), std::string(29, 'x'));
    EXPECT_STREQ(menu.musicNames[3].data(), "mu_3") << "the long line's rest is no name";
    EXPECT_STREQ(menu.musicNames[15].data(), "mu_15");
    EXPECT_EQ(files.debug.lines.size(), 1u);
}

// Roster id 11 waits for all six progress bits.
TEST(FrontEndListFiles, ALockedSuperstarShowsQuestionMarks) {
    // Ids 11 and 12 both get real texts, so question marks can only come from the lock and not
    // from an empty slot.
    ListFiles files(
        {Text(P::kHeightsWeights, datakit::TextLines(std::vector<std::string>(47, "6',200 lbs."))),
         Text(P::kFinishers, datakit::TextLines(std::vector<std::string>(50, "Finisher")))});
    FrontEndLists& lists = files.lists;
    ASSERT_TRUE(lists.LoadHeightWeightList());
    ASSERT_TRUE(lists.LoadFinishList());
    // 0x3F has the six low bits set. The lists are loaded once, before this loop, so the changing
    // answers show that the lock is looked up at each call and not baked in by the load.
    for (uint16_t progress : {0x00, 0x3F}) {
        Shell().settings.Image().rankWord = progress;
        const bool open = progress == 0x3F;
        EXPECT_STREQ(lists.GetHeightText(11), open ? "6'" : "????");
        EXPECT_STREQ(lists.GetWeightText(11), open ? "200 lbs." : "????");
        EXPECT_STREQ(lists.GetFinisherName(11), open ? "Finisher" : "????");
        // Compares addresses: the getter must return the very entry of the text table, not an
        // equal copy.
        EXPECT_EQ(&lists.GetNameText(11), &lists.Text(open ? 11 : FrontEndLists::kLockedText));
        // Id 12 is the counterpart that stays readable with either progress value.
        EXPECT_STREQ(lists.GetHeightText(12), "6'");
    }
    // 101 is also the id that LoadMainDram puts in place of a refused number, so such a place
    // shows the text for none. An id like 200 gets a text without glyphs.
    EXPECT_EQ(&lists.GetNameText(101), &lists.Text(FrontEndLists::kNoneText));
    EXPECT_EQ(lists.GetNameText(200).glyphCount, 0);
}

}  // namespace
}  // namespace bex::test
