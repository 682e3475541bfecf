/*
 * Feeds small hand-written list files to the appearance and entrance name readers and checks the
 * rows they keep. Each case builds a world holding that single file, reads it under its list
 * number, then compares the row count and chosen rows. The cases concentrate on the limits: name
 * length, line length, number size and rows per list. The appearance cases also check whether a
 * debug line mentions that something was cut or skipped.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "editor/lists/EditListWorld.h"

namespace bex::test {
namespace {

namespace P = datakit::EditListPath;

// Builds numbered rows with the line ends the readers expect: a count of 2 and the prefix W give
// W0,0 and W1,1, each ended by a carriage return and a line feed. Number and name match, so a
// shifted row would show.
std::string Lines(int count, const char* prefix) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += prefix + std::to_string(n) + "," + std::to_string(n) + "\r\n";
    return text;
}

TEST(AppearanceListTest, ReadsANameAndANumberARow) {
    const std::string name30(30, 'h');
    // Each row to check is an index, a name and a number. A number is stored in one byte, so 300
    // becomes 300 - 256 = 44, and " 7x" reads as 7 because parsing skips the blank and stops at
    // the letter. The overlong run of fives ends as 255. An empty line in the middle takes up a
    // row, but the line end after the last row adds none.
    const struct {
        const char* name;
        int list;
        std::string text;
        int count;
        std::vector<std::tuple<size_t, std::string, int>> rows;
        bool noted;
    } cases[] = {
        {"a name and its number", 36, "Hat,12\r\n", 1, {{0, "Hat", 12}}, false},
        {"an empty middle line",
         36,
         "Hat,1\r\n\r\nCap,2\r\n",
         3,
         {{0, "Hat", 1}, {1, "", 0}, {2, "Cap", 2}},
         false},
        {"no comma: a name alone", 37, "Mask\r\n", 1, {{0, "Mask", 0}}, false},
        {"the number keeps its low byte",
         38,
         "Band,300\r\nRing, 7x\r\n",
         2,
         {{0, "Band", 44}, {1, "Ring", 7}},
         false},
        {"30 characters fill the name", 39, name30 + ",3\r\n", 1, {{0, name30, 3}}, false},
        {"a longer name is cut", 39, name30 + "xyz,4\r\n", 1, {{0, name30, 4}}, true},
        {"a line past 99 characters is cut, its rest no row",
         40,
         "Long," + std::string(120, '5') + "\r\nNext,6\r\n",
         2,
         {{0, "Long", 255}, {1, "Next", 6}},
         true},
        {"40 lines keep 32",
         36,
         Lines(40, "Item"),
         32,
         {{0, "Item0", 0}, {31, "Item31", 31}},
         true},
        {"the weapon list keeps 128",
         41,
         Lines(130, "W"),
         128,
         {{0, "W0", 0}, {127, "W127", 127}},
         true},
        {"an empty file", 36, "", 0, {{0, "", 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Appearance lists are numbered from 36, so 36 to 41 become the indexes 0 to 5.
        const char* path = P::kAccessoryLists[c.list - 36];
        EditListWorld world(path, c.text);
        int reports = 0;
        world.game.game->models.SetProgressCallback([](void* n) { ++*static_cast<int*>(n); },
                                                    &reports);
        ASSERT_TRUE(ReadAppearanceListFile(*world.lists, path, c.list));
        EXPECT_EQ(world.lists->accessories.counts[static_cast<size_t>(c.list - 36)], c.count);
        // List 41, the weapons, has an array of its own with room for 128 rows, where the others
        // stop at 32.
        const AccessoryRow* rows = c.list == 41
                                       ? world.lists->accessories.weapons.data()
                                       : world.lists->accessories.lists[c.list - 36].data();
        for (const auto& [at, name, number] : c.rows) {
            EXPECT_EQ(Text(rows[at].name), name) << "row " << at;
            EXPECT_EQ(rows[at].number, number) << "row " << at;
        }
        // Cutting a name, a line or the surplus rows must leave a note; reducing a number to its
        // low byte must not.
        EXPECT_EQ(world.capture.Mentions("cut or skipped"), c.noted);
        // Progress counts files and not rows, so even the empty file reports once.
        EXPECT_EQ(reports, 1);
    }
}

TEST(EntranceNameListTest, KeepsTheTextBeforeTheCommaUpToEachListsRows) {
    // The limits differ by list: 40 lines keep 32 in list 0, 120 keep 100 in list 1 and 33 keep 32
    // in list 3. The last case has no comma, so its whole line is the name, cut from 40 characters
    // to 30.
    const struct {
        int list;
        std::string text;
        int count;
        std::string first;
    } cases[] = {
        {0, "Fire,ignored\r\n", 1, "Fire"},
        {0, Lines(40, "F"), 32, "F0"},
        {1, Lines(120, "M"), 100, "M0"},
        {3, Lines(33, "V"), 32, "V0"},
        {4, std::string(40, 'e') + "\r\n", 1, std::string(30, 'e')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const char* path = P::kEntranceNameLists[c.list];
        EditListWorld world(path, c.text);
        ASSERT_TRUE(ReadEntranceNameFile(*world.lists, path, c.list));
        EXPECT_EQ(world.lists->entranceCounts[static_cast<size_t>(c.list)], c.count);
        EXPECT_EQ(Text(world.lists->entranceNames[static_cast<size_t>(c.list)][0]), c.first);
        // Rows count from 0, so the index equal to the count is the first one after the kept rows.
        EXPECT_EQ(Text(world.lists->entranceNames[static_cast<size_t>(c.list)][c.count]), "")
            << "nothing past the rows kept";
    }
}

}  // namespace
}  // namespace bex::test
