/*
 * Checks the glyph data for the letter sheet: two lookup functions that fill a glyph for a
 * character code, and a table indexed by the code itself. The lookups report a missing glyph by
 * returning false, the table by a width of zero. Glyph tops may lie beyond row 512, so the tests
 * also cover the folding that brings such rows back onto the 512-row sheet before they become
 * texture coordinates.
 */
#include <gtest/gtest.h>

#include "frontend/text/LetterGlyphs.h"

namespace bex {
namespace {

TEST(LetterGlyphs, TheTwoFrontEndTablesDifferOnlyWhereListed) {
    struct Case {
        char code;
        float asciiWidth, rendererWidth;
    };
    // 'W' and 'i' are the controls where both tables agree; 'l' and 'L' are one texel narrower in
    // the renderer's table.
    const Case cases[] = {{'W', 27, 27}, {'i', 6, 6}, {'l', 7, 6}, {'L', 13, 12}};
    for (const Case& c : cases) {
        SheetGlyph ascii, renderer;
        ASSERT_TRUE(FindAsciiGlyph(static_cast<uint8_t>(c.code), ascii)) << c.code;
        ASSERT_TRUE(FindRendererGlyph(static_cast<uint8_t>(c.code), renderer)) << c.code;
        EXPECT_FLOAT_EQ(ascii.width, c.asciiWidth) << c.code;
        EXPECT_FLOAT_EQ(renderer.width, c.rendererWidth) << c.code;
        EXPECT_FLOAT_EQ(ascii.bottom - ascii.top, 24.0f);
        EXPECT_FLOAT_EQ(renderer.bottom - renderer.top, 23.0f);
        EXPECT_FLOAT_EQ(ascii.right, ascii.left + ascii.width);
    }
    using Find = bool (*)(uint8_t, SheetGlyph&);
    // Naming the function type gives both list entries one type, so a single loop can run the same
    // checks on both lookups.
    for (Find find : {Find{FindAsciiGlyph}, Find{FindRendererGlyph}}) {
        SheetGlyph space, underscore;
        ASSERT_TRUE(find(' ', space));
        ASSERT_TRUE(find('_', underscore));
        EXPECT_FLOAT_EQ(space.left, underscore.left);
        EXPECT_FLOAT_EQ(space.top, underscore.top);
        EXPECT_FLOAT_EQ(space.width, underscore.width);
    }
    SheetGlyph brace;
    ASSERT_TRUE(FindRendererGlyph('}', brace));
    EXPECT_FLOAT_EQ(brace.left, 1000);
    EXPECT_FLOAT_EQ(brace.top, 488);
}

TEST(LetterGlyphs, CodesWithoutAGlyphLeaveTheOutputAlone) {
    LetterGlyphTable letters;
    FillLetterGlyphTable(letters);
    struct Case {
        int code;
        bool ascii, renderer, letter;
    };
    // Code 210 shows that the sets differ: the ASCII lookup and the letter table have it, the
    // renderer's lookup does not.
    const Case cases[] = {
        {200, false, false, true}, {210, true, false, true}, {'~', false, false, false},
        {'%', true, true, false},  {17, false, false, true}, {'\\', true, true, false},
        {0, false, false, false},
    };
    for (const Case& c : cases) {
        // The five numbers are markers. Both lookups write to the same glyph, so its width can be
        // expected to remain 5 only when both of them miss.
        SheetGlyph glyph{1, 2, 3, 4, 5};
        EXPECT_EQ(FindAsciiGlyph(static_cast<uint8_t>(c.code), glyph), c.ascii) << c.code;
        EXPECT_EQ(FindRendererGlyph(static_cast<uint8_t>(c.code), glyph), c.renderer) << c.code;
        if (!c.ascii && !c.renderer) {
            EXPECT_FLOAT_EQ(glyph.width, 5.0f) << c.code;
        }
        EXPECT_EQ(letters[static_cast<size_t>(c.code)].width > 0, c.letter) << c.code;
    }
}

TEST(LetterGlyphs, TheRendererTableTakesTheCodeAsASignedByte) {
    // Read as signed bytes these codes are -128 to -1, so 210 becomes -46 and matches no entry.
    for (int code = 128; code < 256; ++code) {
        SheetGlyph glyph;
        EXPECT_FALSE(FindRendererGlyph(static_cast<uint8_t>(code), glyph)) << code;
    }
}

TEST(LetterSheet, TexelsBecomeTextureCoordinatesWithTheSecondHalfFolded) {
    struct Case {
        const char* what;
        LetterSheet::Rect texels, expected;
    };
    // Horizontal edges divide by 1024, vertical ones by 512 after 512 is taken off any value above
    // it: 725 becomes 213. Exactly 512 must stay, or a cell ending on the last row would get a
    // bottom of 0 instead of 1.
    const Case cases[] = {
        {"first half", {256, 24, 272, 48}, {0.25f, 24 / 512.0f, 272 / 1024.0f, 48 / 512.0f}},
        {"second half",
         {516, 725, 564, 773},
         {516 / 1024.0f, 213 / 512.0f, 564 / 1024.0f, 261 / 512.0f}},
        {"exactly 512 stays", {0, 488, 10, 512}, {0, 488 / 512.0f, 10 / 1024.0f, 1.0f}},
        {"each edge on its own", {0, 500, 10, 524}, {0, 500 / 512.0f, 10 / 1024.0f, 12 / 512.0f}},
    };
    for (const Case& c : cases) {
        const LetterSheet::Rect uv = LetterSheet::ToTexture(c.texels);
        EXPECT_FLOAT_EQ(uv.left, c.expected.left) << c.what;
        EXPECT_FLOAT_EQ(uv.top, c.expected.top) << c.what;
        EXPECT_FLOAT_EQ(uv.right, c.expected.right) << c.what;
        EXPECT_FLOAT_EQ(uv.bottom, c.expected.bottom) << c.what;
    }
}

TEST(LetterGlyphs, TheLetterTableHoldsItsRowsAndCellHeights) {
    LetterGlyphTable table;
    FillLetterGlyphTable(table);
    int rows = 0;
    // Counting positive widths counts the codes that have a glyph.
    for (const LetterGlyph& glyph : table)
        rows += glyph.width > 0 ? 1 : 0;
    EXPECT_EQ(rows, 134);
    EXPECT_FLOAT_EQ(table[' '].width, 10);
    EXPECT_FLOAT_EQ(table['_'].width, 25);
    EXPECT_FLOAT_EQ(table['A'].width, 19);
    EXPECT_FLOAT_EQ(table['A'].left, 256);
    EXPECT_FLOAT_EQ(table['@'].width, 34);
    EXPECT_FLOAT_EQ(table[177].left, 516);
    // The table keeps the unfolded row, 825; a caller has to fold it to 313 before reading the
    // sheet.
    EXPECT_FLOAT_EQ(table[209].top, 825);
    EXPECT_FLOAT_EQ(table[209].left, 924);
    EXPECT_EQ(LetterSheet::FoldTop(725), 213u);
    EXPECT_EQ(LetterSheet::FoldTop(512), 512u);
    struct Case {
        int code, height;
    };
    // Neighbouring codes pin down where the height changes: 185 is 48 but 186 is 32, and 209 is 48
    // but 210 is back to 24.
    const Case heights[] = {{'@', 32}, {186, 32}, {189, 32}, {177, 48}, {185, 48},     {192, 48},
                            {209, 48}, {190, 26}, {191, 26}, {'A', 24}, {186 - 1, 48}, {210, 24}};
    for (const Case& c : heights)
        EXPECT_EQ(LetterCellHeight(static_cast<uint8_t>(c.code)), c.height) << c.code;
}

}  // namespace
}  // namespace bex
