/*
 * Checks how caption texts become textured glyph quads: which strip a text goes to, where it is
 * placed, how wide texts are squeezed and how long ones are cut. SetCaptions takes the name, the
 * second line and the faction and fills the strip buffers, which the tests read back as vertices
 * or see drawn on the recording device. Load has to come first, and glyphs of one even width let
 * the expected positions be worked out by counting characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "arena/overlays/CaptionWorld.h"
#include "arena/scenes/SceneRecord.h"

namespace bex::test {
namespace {

// Every glyph 20 font pixels wide, so a text's width is 20 per character.
datakit::CaptionTables EvenGlyphs() {
    datakit::CaptionTables tables = datakit::SampleCaptionTables();
    // A row is u, v, width and height, so NAME, for example, is 4 * 20 = 80 wide.
    tables.glyphs = std::vector<datakit::Glyph16Row>(95, {0, 0, 20, 32});
    return tables;
}

class SuperimposeCaptions : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Captions().Load()); }

    Superimpose& Captions() { return world_.Captions(); }
    // Strip 0 holds the faction, 1 the name and 2 the second line.
    std::vector<PlateVertex> Strip(int n) {
        return world_.Vertices<PlateVertex>(Captions().strips[n].buffer);
    }
    // The list must not be empty: min_element would return end(), which cannot be dereferenced.
    // The same goes for MaxX.
    static float MinX(const std::vector<PlateVertex>& v) {
        return std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    }
    static float MaxX(const std::vector<PlateVertex>& v) {
        return std::max_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    }

    CaptionWorld world_{EvenGlyphs()};
};

TEST_F(SuperimposeCaptions, WithoutAFactionPieceSevenDrawsPlateQuadSeven) {
    // This text stands for having no faction, in whatever case it is written.
    for (const char* none : {"bex", "BEX", "Bex"}) {
        SCOPED_TRACE(none);
        Captions().SetCaptions("NAME", nullptr, none);
        EXPECT_EQ(Captions().faction, 0);
        EXPECT_EQ(Captions().strips[0].buffer, 0u);
        // Set by hand so that Draw shows the plate at once, without a fly-in.
        Captions().flags = CaptionFlag::kShown;
        const size_t mark = world_.Device().Draws().size();
        Captions().Draw();
        const auto& draws = world_.Device().Draws();
        // Plate quads 0..8 as fans, then the name.
        ASSERT_EQ(draws.size() - mark, 10u);
        const RecordedDraw& seventh = draws[mark + 7];
        EXPECT_EQ(seventh.type, PrimitiveType::TriangleFan);
        PlateVertex first;
        std::memcpy(&first, seventh.vertices.data(), sizeof(first));
        // A plate quad takes four rows, so quad 7 starts at row 28.
        const datakit::V24Row row = datakit::SampleCaptionTables().plate[28];
        EXPECT_FLOAT_EQ(first.x, row.x);
        EXPECT_FLOAT_EQ(first.y, row.y);
        EXPECT_EQ(draws.back().type, PrimitiveType::TriangleList);
        // Four glyphs of two triangles each.
        EXPECT_EQ(draws.back().primitiveCount, 8u);
    }
}

TEST_F(SuperimposeCaptions, AFactionTakesPieceSevenInRed) {
    Captions().SetCaptions("NAME", nullptr, "CLAN");
    ASSERT_EQ(Captions().faction, 1);
    const std::vector<PlateVertex> faction = Strip(0);
    ASSERT_EQ(faction.size(), 24u);
    // Left-aligned from 0, top 28, line height 56.
    EXPECT_FLOAT_EQ(MinX(faction), 0.0f);
    EXPECT_FLOAT_EQ(faction[0].y, 28.0f);
    // Vertex 0 is at the top of a glyph and vertex 2 at its bottom, so the two together give the
    // line height.
    EXPECT_FLOAT_EQ(faction[2].y, -28.0f);
    EXPECT_EQ(faction[0].colour, 0xFFFF0000u);
}

TEST_F(SuperimposeCaptions, AWideNameIsSqueezedToTheBoxAndKeepsItsHeight) {
    // 30 glyphs of 20 pixels: 600 pixels into the 300-unit box.
    Captions().SetCaptions("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", nullptr, "BEX");
    // The strip keeps the width before squeezing. The vertices are scaled by 300 / 600 = 0.5,
    // which makes a glyph 10 units wide.
    EXPECT_EQ(Captions().strips[1].width, 600);
    const std::vector<PlateVertex> name = Strip(1);
    ASSERT_EQ(name.size(), 180u);
    EXPECT_FLOAT_EQ(MinX(name), -150.0f);
    EXPECT_FLOAT_EQ(MaxX(name), 150.0f);
    // From 16 to -16 is the glyph's own height of 32, so the scale applies to x alone.
    EXPECT_FLOAT_EQ(name[0].y, 16.0f);
    EXPECT_FLOAT_EQ(name[2].y, -16.0f);
    // The glyph's texture rectangle is not squeezed.
    EXPECT_FLOAT_EQ(name[1].u - name[0].u, 20.0f / 512.0f);
}

TEST_F(SuperimposeCaptions, ASecondLineLiftsAboveTheName) {
    Captions().SetCaptions("NAME", "SECOND", "BEX");
    EXPECT_EQ(Captions().secondLine, 1);
    const std::vector<PlateVertex> name = Strip(1);
    const std::vector<PlateVertex> second = Strip(2);
    ASSERT_FALSE(name.empty());
    ASSERT_FALSE(second.empty());
    // A name without a second line has its top at 16, so here it moves down by 20. The second line
    // ends at 4, which leaves 8 units between the two.
    EXPECT_FLOAT_EQ(name[0].y, -4.0f);
    EXPECT_FLOAT_EQ(second[0].y, 36.0f);
    EXPECT_FLOAT_EQ(second[2].y, 4.0f);
    // Centred: 6 glyphs of 20 from -60.
    EXPECT_FLOAT_EQ(MinX(second), -60.0f);
}

TEST_F(SuperimposeCaptions, StripBuffersHoldSixVerticesAGlyph) {
    Captions().SetCaptions("NAME", "LONGER", "CLAN X");
    for (int n = 0; n < Superimpose::kStrips; ++n) {
        const Superimpose::Strip& strip = Captions().strips[n];
        const HandleNode* node = world_.Game().app.vertexBuffers.FindById(strip.buffer);
        ASSERT_NE(node, nullptr) << "strip " << n;
        // 144 bytes are six vertices of 24 bytes, so a strip of six glyphs needs 864.
        EXPECT_EQ(node->fields[BufferField::kLength], uint32_t(strip.glyphCount) * 144u)
            << "strip " << n;
    }
    // The blank in the faction's text counts as a glyph.
    EXPECT_EQ(Captions().strips[0].glyphCount, 6);
}

TEST_F(SuperimposeCaptions, ATextIsLaidOutUpTo63GlyphsAndASceneFieldReadNoFurther) {
    const std::string hundred(100, 'A');
    Captions().SetCaptions(hundred.c_str(), nullptr, "BEX");
    EXPECT_EQ(Captions().strips[1].glyphCount, 63);
    // Scene texts are 64-byte fields that need not end inside it.
    const std::vector<char> field(SceneRecord::kTextSize, 'B');
    // The field is full and has no terminator, so a search for one would run off the end of the
    // vector. Of its 64 characters 63 are laid out.
    Captions().SetCaptions(field.data(), field.data(), field.data());
    for (int n = 0; n < Superimpose::kStrips; ++n)
        EXPECT_EQ(Captions().strips[n].glyphCount, 63) << "strip " << n;
}

// Glyph rows come from the font file; edges at the ends of the 32-bit range still give the
// texture rectangle the row describes.
TEST(SuperimposeCaptionGlyphs, RowsAtTheEndsOfTheRangeGiveTheirTextureRectangle) {
    // Added as 32-bit integers the far edges would overflow: the first row needs INT_MAX + 1 and
    // the third INT_MIN - 1.
    const datakit::Glyph16Row rows[] = {
        {INT_MAX, 0, 1, 16},
        {0, INT_MAX, 16, INT_MAX},
        {INT_MIN, INT_MIN, -1, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const datakit::Glyph16Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.u << " " << row.v << " " << row.width << " " << row.height);
        datakit::CaptionTables tables = datakit::SampleCaptionTables();
        // The rows reach the captions through Load, so each row needs tables and a world of its
        // own.
        tables.glyphs = std::vector<datakit::Glyph16Row>(95, row);
        CaptionWorld world(tables);
        ASSERT_TRUE(world.Captions().Load());
        world.Captions().SetCaptions("A", nullptr, "BEX");
        const std::vector<PlateVertex> name =
            world.Vertices<PlateVertex>(world.Captions().strips[1].buffer);
        ASSERT_EQ(name.size(), 6u);
        // As a double the page size lifts the divisions out of integer arithmetic, and a double
        // holds the 32-bit sums below exactly.
        const double page = Superimpose::kFontPage;
        // Narrows to float only once the sum and the division are done, so the expected value is
        // not spoilt by earlier rounding.
        const auto near = [](double want) { return static_cast<float>(want); };
        EXPECT_FLOAT_EQ(name[0].u, near(row.u / page));
        EXPECT_FLOAT_EQ(name[0].v, near(row.v / page));
        EXPECT_FLOAT_EQ(name[2].u, near((static_cast<double>(row.u) + row.width) / page));
        EXPECT_FLOAT_EQ(name[2].v, near((static_cast<double>(row.v) + row.height) / page));
    }
}

}  // namespace
}  // namespace bex::test
