/*
 * Checks the opponent list from its text file to a finished ladder. LoadEnemyList turns each line
 * into a table row, UsableOpponents narrows a row to the ids that may be met, and DrawLadder picks
 * a ladder from a row at random. The loading tests hand the text over in an archive built in
 * memory, and the drawing tests script the random numbers where the exact result matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TitleMatchFiles.h"
#include "engine/EngineTestSupport.h"
#include "modes/titlematch/OpponentList.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using Row = std::array<uint8_t, kOpponentEntries>;

// Pads the ids with kNoOpponent to a full row. There must be no more than kOpponentEntries ids,
// since the copy does not check.
Row RowOf(std::vector<uint8_t> ids) {
    Row row;
    row.fill(kNoOpponent);
    std::copy(ids.begin(), ids.end(), row.begin());
    return row;
}

struct Loaded {
    bool result;
    OpponentTable table;
    bool namedFailure;
};

// A null text gives an archive without the list, which differs from a list that is present but
// empty. The table is filled with kNoOpponent before the call, so rows the load does not write
// read as empty. The capture has to exist before the load to see its message.
Loaded Load(const std::string* text) {
    std::vector<datakit::ArchiveFile> files;
    if (text) files.push_back({datakit::kEnemyListPath, TextBytes(*text)});
    EngineGame game(files);
    DebugCapture capture;
    Loaded loaded{};
    for (auto& row : loaded.table)
        row.fill(kNoOpponent);
    loaded.result = LoadEnemyList(loaded.table);
    loaded.namedFailure = capture.Mentions("Load Failed  enemylst.lst");
    return loaded;
}

// A blank line still takes up a row and gives id 0. Ids keep their low byte, so -1 becomes 255 and
// 300 becomes 300 - 256 = 44. Leading blanks and a plus sign are accepted, and a number ends at
// the first other character. An overlong field or line makes the result false, yet the rows after
// it are still read.
TEST(OpponentListTest, ReadsEachRowAsItsFieldsGive) {
    const std::string longField(32, '7');
    // Of this 1102 character line only the 9 is stored; the run of ones that does not fit leaves
    // no entry.
    const std::string longLine = "9," + std::string(1100, '1');
    const struct {
        const char* name;
        std::string text;
        bool result;
        std::vector<Row> rows;
    } cases[] = {
        {"a blank line", datakit::EnemyListText({{}, {"3"}}), true, {RowOf({0}), RowOf({3})}},
        {"-1 mid-row", datakit::EnemyListText({{"5", "-1", "6"}}), true, {RowOf({5, 255, 6})}},
        {"300 keeps its low byte",
         datakit::EnemyListText({{"300", " 12", "+4x"}}),
         true,
         {RowOf({44, 12, 4})}},
        {"21 fields store 20",
         datakit::EnemyListText({std::vector<std::string>(21, "8")}),
         true,
         {Row{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}}},
        // 32 sevens overflow the conversion, which gives its largest value: low byte 255.
        {"a 32-character field",
         datakit::EnemyListText({{longField, "6"}, {"2"}}),
         false,
         {RowOf({255, 6}), RowOf({2})}},
        {"CR LF and LF alike",
         datakit::EnemyListText({{"1", "2"}, {"3"}}, false),
         true,
         {RowOf({1, 2}), RowOf({3})}},
        {"a line over the buffer",
         datakit::EnemyListText({{longLine}, {"4"}}),
         false,
         {RowOf({9}), RowOf({4})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(&c.text);
        EXPECT_EQ(loaded.result, c.result);
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(loaded.table[r], c.rows[r]) << "row " << r;
        }
        EXPECT_EQ(loaded.table[5], RowOf({})) << "rows past the file stay empty";
    }
}

TEST(OpponentListTest, AMissingListFailsWithItsNameAndLeavesTheTableEmpty) {
    const Loaded loaded = Load(nullptr);
    EXPECT_FALSE(loaded.result);
    EXPECT_TRUE(loaded.namedFailure);
    // These are the values Load filled in before the call, so a failed load must leave them as
    // they were.
    for (const Row& row : loaded.table)
        EXPECT_EQ(row, RowOf({}));
}

TEST(OpponentListTest, TheSampleListOffersEveryLadderAndOneMore) {
    const std::string text = datakit::EnemyListText(datakit::SampleEnemyRows());
    const Loaded loaded = Load(&text);
    ASSERT_TRUE(loaded.result);
    // The extra opponent covers a player who stands in the row himself: the first belt needs 13
    // usable ids so that 12 remain without him. Passing kNoOpponent as the player takes nobody out
    // of the count.
    const int lengths[] = {12, 10, 8, 8, 6, 3};
    for (int belt = 0; belt < kOpponentRows; ++belt) {
        Row usable{};
        EXPECT_GE(UsableOpponents(loaded.table[static_cast<size_t>(belt)], kNoOpponent, usable),
                  lengths[belt] + 1);
    }
}

// The player's 6 is skipped, and even numbers take the others in row order: 5, 7, 8. The ladder is
// filled from its last place to its first, so it reads 8, 7, 5. The place after the length becomes
// 255 although the array started at 0.
TEST(OpponentListTest, ScriptedEvenNumbersWalkTheRowFromItsStart) {
    GameRandom random;
    random.Script(std::vector<int>(40, 2));
    std::array<uint8_t, 12> ladder{};
    DrawLadder(RowOf({5, 6, 7, 8}), 6, 3, random, ladder);
    EXPECT_EQ((std::vector<uint8_t>(ladder.begin(), ladder.begin() + 4)),
              (std::vector<uint8_t>{8, 7, 5, 255}));
}

// The entries are 0, 2, 4 up to 38, with 50 in place of 6. The player is in turn 4 and 50, both in
// the row, so each draw has him to avoid. Twelve distinct ids in twelve places rule out
// duplicates, and 38 is the value of entry 19.
TEST(OpponentListTest, DrawsNeverHoldThePlayerEntry19OrADuplicate) {
    Row row;
    for (int k = 0; k < kOpponentEntries; ++k)
        row[static_cast<size_t>(k)] = static_cast<uint8_t>(k * 2);
    row[3] = 50;
    GameRandom random;
    std::set<std::vector<uint8_t>> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const uint8_t player = draw % 2 ? 50 : 4;
        std::array<uint8_t, 12> ladder{};
        DrawLadder(row, player, 12, random, ladder);
        std::set<uint8_t> ids(ladder.begin(), ladder.end());
        ASSERT_EQ(ids.size(), 12u) << "draw " << draw;
        ASSERT_EQ(ids.count(player), 0u);
        ASSERT_EQ(ids.count(38), 0u) << "entry 19";
        seen.insert({ladder.begin(), ladder.end()});
    }
    EXPECT_GT(seen.size(), 900u) << "a new draw on every choice";
}

TEST(OpponentListTest, AShortRowGivesAShorterLadderAndAWalkThatCannotEndTakesTheFirstFree) {
    Row usable{};
    // The first 3 counts and the second is a duplicate; 47 and 200 are past 46, 4 is the player,
    // and 255 ends the row before 9 is reached. One id remains.
    EXPECT_EQ(UsableOpponents(RowOf({3, 3, 47, 200, 4, 255, 9}), 4, usable), 1)
        << "duplicates, ids past 46, the player and entries after 255 do not count";
    EXPECT_EQ(usable[0], 3);

    GameRandom random;
    // With odd numbers alone the walk picks nobody, so it needs a limit to end. The last place is
    // filled first and uses up all 1000 numbers, then falls back to 3, the first usable id.
    random.Script(std::vector<int>(1000, 1));
    std::array<uint8_t, 12> ladder{};
    DrawLadder(RowOf({3, 5, 7}), kNoOpponent, 2, random, ladder);
    EXPECT_EQ(ladder[1], 3) << "odd numbers only: the first usable id after 1000 calls";
    EXPECT_EQ(random.ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace bex::test
