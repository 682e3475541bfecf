/*
 * Checks how a font loads its glyph table and lays a string out as a glyph list closed by an end
 * entry. The fixture's tables have their cells on a regular grid, so a laid-out glyph can be
 * turned back into its table row, which is how the tests tell which glyph was picked. For a plain
 * character the row is its code minus 32. Layout gives glyphs only after a successful Load, and
 * the game's heap use shows whether Release returned the table's memory.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FdaRows.h"
#include "arena/overlays/BitmapFont.h"
#include "engine/EngineTestSupport.h"

namespace bex::test {
namespace {

constexpr const char* kFontFolder = "PELLWICKFILES\\Fda\\Font\\";

datakit::ArchiveFile FontFile(const std::string& name, const datakit::FdaTable& table) {
    return {kFontFolder + name, datakit::FdaBytes(table)};
}

// The grid's row of a glyph: cells of 16 pixels, 32 a line.
int RowOf(const GlyphRow& glyph) {
    // Undoes GridRows: row 45 lies at u 208, v 16, and 208 / 16 + 32 * 1 gives 45 again.
    return glyph.u / 16 + 32 * (glyph.v / 16);
}

bool IsEndEntry(const GlyphRow& glyph) {
    return glyph.u == -1 && glyph.v == -1 && glyph.width == -1 && glyph.height == -1;
}

// Caption names on the full grid; the Normal page has rows up to code 255 as well, which the
// font must leave unused; the faction page stops at 'A' (34 rows).
class BitmapFontTest : public ::testing::Test {
protected:
    // NickName and Loading get tables of another row shape on purpose, for the test of refused
    // loads.
    BitmapFontTest()
        : game({FontFile("CaptionName.fda", datakit::Glyph16Table(datakit::GridGlyphRows())),
                FontFile("Normal.fda", datakit::Glyph16Table(GridRows(224))),
                FontFile("Faction.fda", datakit::Glyph16Table(GridRows(34))),
                FontFile("NickName.fda", datakit::V24Table({{}, {}})),
                FontFile("Loading.fda", {{"LONG1", "LONG1", "LONG1"}, {{"1", "2", "3"}}})}) {}
    void SetUp() override { ASSERT_TRUE(game.archiveReady); }

    // The count sets the last code with a glyph: 224 rows reach 32 + 223 = 255, 34 rows reach 65,
    // which is 'A'.
    static std::vector<datakit::Glyph16Row> GridRows(int count) {
        std::vector<datakit::Glyph16Row> rows;
        for (int r = 0; r < count; ++r)
            rows.push_back({16 * (r % 32), 16 * (r / 32), 16, 16});
        return rows;
    }

    EngineGame game;
};

TEST_F(BitmapFontTest, LayoutPicksTitleCellsCaseAndSkipsCharactersWithoutGlyphs) {
    struct Case {
        int type;
        std::string text;
        std::vector<int> rows;
    };
    // Row 33 is 'A', 51 is 'S'. A title such as "Mrs." becomes one cell (27) only in its exact
    // spelling: "Mr" without the dot and "MISS" are spelled out. The caption and faction fonts
    // draw small letters as capitals, the normal font keeps them. In the faction font "Jr." needs
    // row 59 of a table of 34 and is dropped whole; spelled out, its dot would have left row 14.
    const Case cases[] = {
        {BitmapFont::kCaptionName, "Mrs. Smith", {27, 0, 51, 45, 41, 52, 40}},
        {BitmapFont::kCaptionName, "MISS", {45, 41, 51, 51}},
        {BitmapFont::kCaptionName, "Mr", {45, 50}},
        {BitmapFont::kNormal, "Mrs", {45, 82, 83}},
        {BitmapFont::kNormal, "Mr.Ms.Miss Mc Dr.Jr.", {5, 10, 28, 0, 30, 0, 32, 59}},
        {BitmapFont::kCaptionName, "a", {33}},
        {BitmapFont::kNormal, "a~", {65, 94}},
        {BitmapFont::kCaptionName, "", {}},
        {BitmapFont::kCaptionName, "A\x01\tB\x7f\x80\x93\xff C", {33, 34, 0, 35}},
        {BitmapFont::kNormal,
         "A\x80\x82\xa0\xe0\xff\x1f"
         "B",
         {33, 34}},
        {BitmapFont::kFaction, "ABa", {33, 33}},
        {BitmapFont::kFaction, "Mr.Jr.", {5}},
    };
    BitmapFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " \"" + c.text + "\"");
        ASSERT_TRUE(font.Load(c.type));
        std::array<GlyphRow, 64> list{};
        const int32_t total = font.Layout(list, c.text.c_str());
        ASSERT_EQ(font.glyphCount, static_cast<int32_t>(c.rows.size()));
        std::vector<int> rows;
        for (size_t i = 0; i < c.rows.size(); ++i)
            rows.push_back(RowOf(list[i]));
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(IsEndEntry(list[c.rows.size()]));
        EXPECT_EQ(total, 16 * static_cast<int32_t>(c.rows.size()));
        EXPECT_EQ(font.totalWidth, total);
    }
}

TEST_F(BitmapFontTest, LayoutWritesNoMoreThanTheListHolds) {
    BitmapFont font;
    ASSERT_TRUE(font.Load(BitmapFont::kCaptionName));
    const std::string text(100, 'W');
    std::array<GlyphRow, 6> list{};
    // Entries 4 and 5 lie beyond the span of four handed over, and the 7s would show a write past
    // it. One of the four goes to the end entry, leaving 3 glyphs.
    list[4] = {7, 7, 7, 7};
    list[5] = {7, 7, 7, 7};
    EXPECT_EQ(font.Layout(std::span(list).first(4), text.c_str()), 3 * 16);
    EXPECT_EQ(font.glyphCount, 3);
    EXPECT_TRUE(IsEndEntry(list[3]));
    EXPECT_EQ(list[4].u, 7);

    EXPECT_EQ(font.Layout(std::span(list).first(1), text.c_str()), 0);
    EXPECT_EQ(font.glyphCount, 0);
    EXPECT_TRUE(IsEndEntry(list[0]));

    // An empty span has no room even for the end entry, so nothing is written.
    list[0] = {7, 7, 7, 7};
    EXPECT_EQ(font.Layout(std::span<GlyphRow>(), text.c_str()), 0);
    EXPECT_EQ(font.glyphCount, 0);
    EXPECT_EQ(list[0].u, 7);
}

TEST_F(BitmapFontTest, ASecondLoadReplacesTheTableAndReleaseGivesTheHeapBack) {
    const uint32_t before = game.HeapUsed();
    BitmapFont font;
    ASSERT_TRUE(font.Load(BitmapFont::kCaptionName));
    EXPECT_EQ(font.glyphRows, 95u);
    ASSERT_TRUE(font.Load(BitmapFont::kFaction));
    EXPECT_EQ(font.type, BitmapFont::kFaction);
    EXPECT_EQ(font.glyphRows, 34u);
    std::array<GlyphRow, 4> list{};
    font.Layout(list, "AB");
    // 'B' has no glyph in the 34-row table, so a count of 1 shows that the second table is in use.
    EXPECT_EQ(font.glyphCount, 1);

    font.Release();
    font.Release();
    EXPECT_EQ(font.glyphs, nullptr);
    EXPECT_EQ(font.glyphRows, 0u);
    EXPECT_EQ(font.type, 0);
    EXPECT_EQ(font.glyphCount, 0);
    EXPECT_EQ(font.totalWidth, 0);
    EXPECT_EQ(game.HeapUsed(), before);
    // A released font lays out no glyphs but still closes the list.
    EXPECT_EQ(font.Layout(list, "AB"), 0);
    EXPECT_TRUE(IsEndEntry(list[0]));
}

TEST_F(BitmapFontTest, ATableOfAnotherRowSizeOrAnUnknownTypeIsRefusedNamingIt) {
    struct Case {
        int type;
        const char* named;
    };
    const Case cases[] = {
        {BitmapFont::kNickName, "NickName.fda"},
        {BitmapFont::kLoading, "Loading.fda"},
        {7, "font type 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const uint32_t before = game.HeapUsed();
        BitmapFont font;
        // A good table is loaded first, so the refused load also has to let go of it; type still
        // takes the refused number.
        ASSERT_TRUE(font.Load(BitmapFont::kCaptionName));
        DebugCapture debug;
        EXPECT_FALSE(font.Load(c.type));
        EXPECT_EQ(font.type, c.type);
        EXPECT_EQ(font.glyphs, nullptr);
        EXPECT_EQ(font.glyphRows, 0u);
        ASSERT_EQ(debug.lines.size(), 1u);
        EXPECT_TRUE(debug.Mentions(c.named)) << debug.lines[0];
        font.Release();
        EXPECT_EQ(game.HeapUsed(), before);
    }
}

TEST(BitmapFontFiles, AMissingTableIsRefusedNamingTheFile) {
    // This game is built without the fixture's font files.
    EngineGame game;
    ASSERT_TRUE(game.archiveReady);
    BitmapFont font;
    DebugCapture debug;
    EXPECT_FALSE(font.Load(BitmapFont::kNormal));
    EXPECT_EQ(font.glyphs, nullptr);
    EXPECT_TRUE(debug.Mentions("Normal.fda"));
}

}  // namespace
}  // namespace bex::test
