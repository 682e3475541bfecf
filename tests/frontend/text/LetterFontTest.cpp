/*
 * Draws short texts through the letter font of a booted game and checks the quads it lays out and
 * the draws the recording device saw. The fixture fixes position, glyph size, spacing and colour,
 * so the expected numbers depend only on the text and the centring flags. Those flags live in the
 * font and outlast a draw, which is why tests that check x positions set them first. Each glyph
 * gives four vertices, and the vertex list describes the latest text drawn.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/BootedGame.h"

namespace bex {
namespace {

class LetterFontTest : public ::testing::Test {
protected:
    LetterFont& Font() { return booted.Game().letterFont; }
    size_t DrawCount() { return booted.Device().Draws().size(); }
    // Draws at (100, 200) in 20-pixel glyphs with spacing 1 in white.
    bool Draw(const std::string& text) {
        return Font().DrawString(text.c_str(), 100, 200, 20, 20, 1, 0xFFFFFFFF);
    }

    test::BootedGame booted;
};

TEST_F(LetterFontTest, InitLoadsTheSheetAndTheLinesWithoutProgressReports) {
    ASSERT_NE(Font().texture, nullptr);
    EXPECT_NE(Font().vertexBuffer, 0u);
    EXPECT_NE(Font().indexBuffer, 0u);
    EXPECT_EQ(Font().textLines[2], "JP_LST 3\n");
    int reports = 0;
    // The unary plus used further down turns this captureless lambda into a plain function
    // pointer, so it can be compared with the registered callback.
    auto count = [](void* user) { ++*static_cast<int*>(user); };
    booted.Game().models.SetProgressCallback(count, &reports);
    Font().Init();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(booted.Game().models.GetProgressCallback(), +count) << "put back afterwards";
    EXPECT_EQ(Font().centreX, 320);
    EXPECT_EQ(Font().secondValue, 224);
    booted.Game().models.SetProgressCallback(nullptr, nullptr);
}

TEST_F(LetterFontTest, FlaggedLinesAreCentredAndTheBlockMovesUp) {
    Font().lineCentring.fill(0);
    Font().lineCentring[1] = 1;
    ASSERT_TRUE(Draw("AB\nC"));
    // The block is raised by half its height: two lines of 20 move y from 200 to 180, while a
    // single line would start at 190.
    const std::vector<LetterVertex>& v = Font().Vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0].x, 100.0f) << "line 1 starts at x";
    EXPECT_FLOAT_EQ(v[0].y, 180.0f) << "moved up by one line height";
    // "C": 17 x 20 / 24 = 14.17 wide, pen 15: centred on 320 from 320 - 7.
    EXPECT_FLOAT_EQ(v[8].x, 313.0f);
    EXPECT_FLOAT_EQ(v[8].y, 200.0f);
    EXPECT_EQ(Font().centreX, 320);
}

TEST_F(LetterFontTest, GlyphsAreScaledAndTheLargeOnesOverhang) {
    Font().lineCentring.fill(0);
    ASSERT_TRUE(Draw("AA"));
    const std::vector<LetterVertex>& a = Font().Vertices();
    // The quad keeps the fraction, 19 x 20 / 24 = 15.83, but the pen drops it, so the second "A"
    // starts at 116.
    EXPECT_NEAR(a[1].x - a[0].x, 19.0f * 20.0f / 24.0f, 1e-4);
    EXPECT_FLOAT_EQ(a[4].x, 100.0f + 15.0f + 1.0f) << "advance: truncated width + spacing";
    EXPECT_FLOAT_EQ(a[0].u, 256.0f / 1024.0f);
    EXPECT_FLOAT_EQ(a[3].v, 24.0f / 512.0f);
    // The device drew these quads from the font's buffer, joined into one strip.
    const RecordedDraw& draw = booted.Device().Draws().back();
    EXPECT_EQ(draw.stride, sizeof(LetterVertex));
    EXPECT_EQ(draw.fvf, Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1);
    // Repeating 3 and 4 adds triangles without area, which join the two quads in one strip without
    // drawing anything between them.
    EXPECT_EQ(draw.indices, (std::vector<uint32_t>{0, 1, 2, 3, 3, 4, 4, 5, 6, 7}));
    ASSERT_GE(draw.vertices.size(), a.size() * sizeof(LetterVertex));
    EXPECT_EQ(std::memcmp(draw.vertices.data(), a.data(), a.size() * sizeof(LetterVertex)), 0);
    EXPECT_EQ(booted.Device().GetTexture(0), Font().texture->texture);

    struct Case {
        int code;
        float width, above, below, vTop;
    };
    // Cells of 48 texels scale to 40 pixels and stick out of a 20-pixel line by 10 on both sides.
    // Cells of 32 scale to 26.67, and the overhang of 3.33 comes out as a whole 3. A plain
    // 24-texel cell fills the line exactly.
    const Case cases[] = {
        {177, 40, 10, 10, 213.0f / 512.0f},
        {'@', 34.0f * 20 / 24, 3, 3, 338.0f / 512.0f},
        {186, 32.0f * 20 / 24, 3, 3, 159.0f / 512.0f},
        {209, 40, 10, 10, 313.0f / 512.0f},
        {'B', 17.0f * 20 / 24, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Draw(std::string(1, static_cast<char>(c.code))));
        const std::vector<LetterVertex>& v = Font().Vertices();
        ASSERT_EQ(v.size(), 4u);
        const float lineTop = 200.0f - 10.0f;
        EXPECT_NEAR(v[1].x - v[0].x, c.width, 1e-4) << c.code;
        EXPECT_FLOAT_EQ(lineTop - v[0].y, c.above) << c.code;
        EXPECT_FLOAT_EQ(v[2].y - (lineTop + 20.0f), c.below) << c.code;
        EXPECT_FLOAT_EQ(v[0].v, c.vTop) << c.code;
    }
}

TEST_F(LetterFontTest, ACodeWithoutAGlyphMovesThePenBySpacingOnly) {
    Font().lineCentring.fill(0);
    ASSERT_TRUE(Draw("~A"));
    const std::vector<LetterVertex>& v = Font().Vertices();
    // The unknown code still takes up four vertices, a quad of zero width, so "A" begins at index
    // 4 and at 100 + 0 + 1.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[1].x, v[0].x);
    EXPECT_FLOAT_EQ(v[4].x, 101.0f);
}

TEST_F(LetterFontTest, StringsOf600CharactersOrMoreAreRefused) {
    size_t before = DrawCount();
    ASSERT_TRUE(Draw(std::string(599, 'A')));
    ASSERT_EQ(DrawCount(), before + 1);
    const RecordedDraw& draw = booted.Device().Draws().back();
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    // A strip of n quads has 4n corners plus 2(n - 1) repeats, and two fewer triangles than
    // indices: 6n - 4, here 3590.
    EXPECT_EQ(draw.primitiveCount, 599u * 6 - 4);
    before = DrawCount();
    EXPECT_FALSE(Draw(std::string(600, 'A')));
    EXPECT_FALSE(Draw(std::string(5000, 'A')));
    EXPECT_EQ(DrawCount(), before);
    EXPECT_TRUE(Draw(""));
    EXPECT_TRUE(Draw("\n\n"));
    EXPECT_EQ(DrawCount(), before) << "no glyph, no draw";
}

TEST_F(LetterFontTest, LinesPastTheFlagsAreNeverCentred) {
    Font().lineCentring.fill(1);
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += "A\n";
    ASSERT_TRUE(Draw(text + "A"));
    const std::vector<LetterVertex>& v = Font().Vertices();
    // Newlines produce no quad, so the glyph of line index n starts at vertex 4n. Index 47 is the
    // last one with a flag.
    ASSERT_EQ(v.size(), 61u * 4);
    EXPECT_NE(v[47 * 4].x, 100.0f) << "line 48 has the last flag";
    EXPECT_FLOAT_EQ(v[48 * 4].x, 100.0f);
    EXPECT_FLOAT_EQ(v[60 * 4].x, 100.0f);
}

}  // namespace
}  // namespace bex
