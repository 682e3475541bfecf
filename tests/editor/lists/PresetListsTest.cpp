/*
 * Checks the loaders for appearance, move and entrance presets, which read comma-separated lines
 * into tables of 32 rows. Appearance and entrance lines need a key starting with "*" before the
 * name, while a move line starts with the name itself. Surplus rows or numbers are cut and the
 * load succeeds, but a field of 32 characters ends it with failure. The last test covers the row
 * accessors, which answer an index past the table with zeros.
 */
#include <gtest/gtest.h>

#include "editor/lists/EditListWorld.h"

namespace bex::test {
namespace {

namespace P = datakit::EditListPath;

// The key brings its own comma: with "*," the first line is "*,P0,0,1,2". The numbers start at the
// row's index, so rows differ in content as well as in name.
std::string PresetLines(int count, const char* key) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += std::string(key) + "P" + std::to_string(n) + Numbers(3, n) + "\r\n";
    return text;
}

TEST(AppearancePresetTest, ReadsStarLinesIntoModelTextureAndColourBytes) {
    const std::string numbers54 = Numbers(54, 1);
    const struct {
        const char* name;
        std::string text;
        bool result;
        int count;
        std::string name0;
        // The 54 numbers fill three blocks of 18 bytes in order: models, textures, colours.
        // Counting from 1, models[17] gets 18, textures[0] gets 19 and colours[17] gets 54, so
        // these four bytes show where the blocks begin and end.
        uint8_t model0, model17, texture0, colour17;
        bool noted;
    } cases[] = {
        {"a whole preset", "*,Body" + numbers54 + "\r\n", true, 1, "Body", 1, 18, 19, 54, false},
        {"other lines are no presets", "name,x,9\r\n#,y\r\n*,Two,5\r\n", true, 1, "Two", 5, 0, 0, 0,
         false},
        {"a key starting with * counts", "*A,Three,7\r\n", true, 1, "Three", 7, 0, 0, 0, false},
        {"the name keeps 20 of its 31", "*," + std::string(31, 'n') + ",2\r\n", true, 1,
         std::string(20, 'n'), 2, 0, 0, 0, false},
        {"a 32-character name fails", "*," + std::string(32, 'n') + "\r\n", false, 0, "", 0, 0, 0,
         0, false},
        {"a 32-character number fails", "*,Ok,1\r\n*,Bad," + std::string(32, '1') + "\r\n", false,
         1, "Ok", 1, 0, 0, 0, false},
        {"numbers past 54 are cut", "*,Body" + numbers54 + ",99\r\n", true, 1, "Body", 1, 18, 19,
         54, true},
        {"40 presets keep 32", PresetLines(40, "*,"), true, 32, "P0", 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditListWorld world(P::kMalePresets, c.text);
        AppearancePresetTable table;
        EXPECT_EQ(ReadAppearancePresetFile(table, P::kMalePresets), c.result);
        // A failure keeps the presets completed before it: in the case with the bad number the
        // count stays 1 and row 0 is still "Ok". Two limits apply to a name: 31 characters can be
        // read, but the row stores 20 of them.
        EXPECT_EQ(table.count, c.count);
        const AppearancePresetRow& row = table.rows[0];
        EXPECT_EQ(Text(row.name), c.name0);
        EXPECT_EQ(row.models[0], c.model0);
        EXPECT_EQ(row.models[17], c.model17);
        EXPECT_EQ(row.textures[0], c.texture0);
        EXPECT_EQ(row.colours[17], c.colour17);
        EXPECT_EQ(world.capture.Mentions("cut or skipped"), c.noted);
    }
}

// Only the female file exists here. The missing male file ends the load first, so the female count
// stays 0 and the log names the male path.
TEST(AppearancePresetTest, TheFemaleTableIsReadOnlyAfterTheMaleOne) {
    EditListWorld world({{P::kFemalePresets, TextBytes("*,F,1\r\n")}});
    EXPECT_FALSE(LoadAppearancePresets(*world.lists));
    EXPECT_EQ(world.lists->femalePresets.count, 0);
    EXPECT_TRUE(world.capture.Mentions("Load Failed  " + world.game.Path(P::kMalePresets)));
}

TEST(MovePresetTest, ReadsNamedLinesIntoUpTo32RowsOf84Ids) {
    std::string lines40;
    for (int n = 0; n < 40; ++n)
        lines40 += "Set" + std::to_string(n) + Numbers(2, n) + "\r\n";
    const struct {
        const char* name;
        std::string text;
        bool result;
        int count;
        std::string name0;
        // The ids are stored modulo 65536, so 70000 becomes 70000 - 65536 = 4464. Index 83 is the
        // last of the 84 ids: from 100 upwards it holds 183, and with 90 ids starting at 0 it
        // holds 83 while the last six are dropped.
        uint16_t id0, id83;
        bool noted;
    } cases[] = {
        {"a whole preset", "Set" + Numbers(84, 100) + "\r\n", true, 1, "Set", 100, 183, false},
        {"ids are 16 bits", "Big,70000,-1\r\n", true, 1, "Big", 4464, 0, false},
        {"an empty name ignores the line", ",1,2\r\nReal,3\r\n", true, 1, "Real", 3, 0, false},
        {"ids past 84 are cut", "Set" + Numbers(90, 0) + "\r\n", true, 1, "Set", 0, 83, true},
        {"a 32-character name fails", std::string(32, 's') + ",1\r\n", false, 0, "", 0, 0, false},
        {"40 presets keep 32", lines40, true, 32, "Set0", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditListWorld world(P::kMovePresets, c.text);
        EXPECT_EQ(LoadMovePresets(*world.lists), c.result);
        // A line with an empty name takes no row, so "Real" is stored in row 0 and counted as the
        // first preset.
        EXPECT_EQ(world.lists->movePresetCount, c.count);
        const MovePresetRow& row = world.lists->movePresets[0];
        EXPECT_EQ(Text(row.name), c.name0);
        EXPECT_EQ(row.moveIds[0], c.id0);
        EXPECT_EQ(row.moveIds[83], c.id83);
        EXPECT_EQ(world.capture.Mentions("cut or skipped"), c.noted);
    }
}

TEST(MovePresetTest, AReloadClearsEveryRowItDoesNotFill) {
    EditListWorld world(P::kMovePresets, "One,7\r\n");
    // Fills all rows with non-zero data first; on a fresh world the zeros checked below would
    // prove nothing.
    for (MovePresetRow& row : world.lists->movePresets) {
        row.name.fill('x');
        row.moveIds.fill(9);
    }
    ASSERT_TRUE(LoadMovePresets(*world.lists));
    EXPECT_EQ(world.lists->movePresetCount, 1);
    // The line gives a single id, so the rest of the row it fills must be cleared as well, not
    // just the rows after it.
    EXPECT_EQ(world.lists->movePresets[0].moveIds[1], 0);
    for (size_t r = 1; r < kPresetRows; ++r) {
        EXPECT_EQ(Text(world.lists->movePresets[r].name), "") << "row " << r;
        EXPECT_EQ(world.lists->movePresets[r].moveIds, (std::array<uint16_t, 84>{})) << "row " << r;
    }
}

TEST(EntrancePresetTest, MapsColumnsOntoEntranceBytes) {
    // Byte 0 is a switch, but a 1 in the file looks the same stored raw or as a switch. The cases
    // with 7 are the ones that tell the two apart.
    std::array<uint8_t, kEntranceBytes> fiveColumns{};
    fiveColumns = {1, 2, 3, 4, 5};
    // Every column 7: switches read 1, e20..e23 stay 0, the rest 7.
    std::array<uint8_t, kEntranceBytes> allSevens{};
    // The fill has to come first, since it would overwrite the switch and zero bytes set by the
    // two loops.
    allSevens.fill(7);
    for (const int e : {0, 12, 16, 24, 30, 34, 36, 40, 42})
        allSevens[static_cast<size_t>(e)] = 1;
    for (const int e : {20, 21, 22, 23})
        allSevens[static_cast<size_t>(e)] = 0;
    std::array<uint8_t, kEntranceBytes> ring{};
    // Columns are counted from 0, and column 20 lands on byte 24 because bytes 20 to 23 have no
    // column. Its 7 is stored as 1.
    ring[24] = 1;
    std::array<uint8_t, kEntranceBytes> switchesOff{};
    // A step of 0 repeats the first number: twenty zeros for columns 0 to 19, then the 7 for
    // column 20.
    const std::string columns20 = Numbers(20, 0, 0) + ",7";
    const struct {
        const char* name;
        std::string text;
        bool result;
        int count;
        std::string name0;
        std::array<uint8_t, kEntranceBytes> bytes0;
    } cases[] = {
        {"a name and five columns", "*,Name,1,2,3,4,5\r\n", true, 1, "Name", fiveColumns},
        {"column 20 is the ring switch", "*,Ring" + columns20 + "\r\n", true, 1, "Ring", ring},
        {"every column", "*,All" + Numbers(45, 7, 0) + "\r\n", true, 1, "All", allSevens},
        {"extra columns are cut", "*,All" + Numbers(50, 7, 0) + "\r\n", true, 1, "All", allSevens},
        {"a last line without a line end", "x,skip\r\n*,Last,0,0", true, 1, "Last", switchesOff},
        {"CR ends the last field", "*,Cr,1\r9,9\n", true, 1, "Cr", {1}},
        {"a 32-character column fails",
         "*,Bad,1," + std::string(32, '2') + "\r\n",
         false,
         0,
         "Bad",
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditListWorld world(P::kEntrancePresets, c.text);
        EXPECT_EQ(LoadEntrancePresets(*world.lists), c.result);
        // A preset is counted only once its line is read through. The case with the 32-character
        // column leaves "Bad" and its first byte in row 0 with a count of 0, so a filled row alone
        // does not mean a loaded preset.
        EXPECT_EQ(world.lists->entrancePresetCount, c.count);
        EXPECT_EQ(Text(world.lists->entrancePresets[0].name), c.name0);
        // The whole array is compared, so a value written to a wrong byte shows up too. In the CR
        // case the "9,9" between CR and LF must not reach the row.
        EXPECT_EQ(world.lists->entrancePresets[0].entranceBytes, c.bytes0);
    }
}

TEST(EntrancePresetTest, FortyPresetsKeep32AndOneLineSaysSo) {
    EditListWorld world(P::kEntrancePresets, PresetLines(40, "*,"));
    ASSERT_TRUE(LoadEntrancePresets(*world.lists));
    EXPECT_EQ(world.lists->entrancePresetCount, 32);
    EXPECT_EQ(Text(world.lists->entrancePresets[31].name), "P31");
    // Eight presets are dropped, yet the log gets one line for the file, not one for each preset.
    EXPECT_EQ(world.capture.lines.size(), 1u);
    EXPECT_TRUE(world.capture.Mentions("Ent.csv"));
}

TEST(PresetRowsTest, AnIndexPastATableGivesTheZeroRow) {
    EditListWorld world;
    // With 5 in all rows, an index that was clamped to the last row or wrapped around would return
    // 5 and be noticed. Row 31 is the last valid one and must still give its own data.
    for (MovePresetRow& row : world.lists->movePresets)
        row.moveIds.fill(5);
    for (EntrancePresetRow& row : world.lists->entrancePresets)
        row.entranceBytes.fill(5);
    for (AppearancePresetRow& row : world.lists->malePresets.rows)
        row.models.fill(5);
    EXPECT_EQ(world.lists->MovePreset(31).moveIds[0], 5);
    EXPECT_EQ(world.lists->EntrancePreset(31).entranceBytes[0], 5);
    // A moves page cursor left by another page: ListPage 11, SlotCursor 27.
    for (const size_t row : {size_t{32}, size_t{11 * 8 + 27}}) {
        EXPECT_EQ(world.lists->MovePreset(row).moveIds, (std::array<uint16_t, 84>{}));
        EXPECT_EQ(world.lists->EntrancePreset(row).entranceBytes,
                  (std::array<uint8_t, kEntranceBytes>{}));
        EXPECT_EQ(EditLists::AppearancePreset(world.lists->malePresets, row).models,
                  (std::array<uint8_t, kAppearanceSlots>{}));
    }
}

}  // namespace
}  // namespace bex::test
