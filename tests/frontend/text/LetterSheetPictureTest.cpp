#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "LetterSheetPicture.h"
#include "frontend/text/LetterGlyphs.h"
#include "frontend/text/LetterSheet.h"

namespace bex::test {
namespace {

// The opaque-ink mask of a rectangle of the sheet, row by row, with its size in front.
std::vector<uint8_t> InkMask(const Picture& sheet, int left, int top, int right, int bottom) {
    std::vector<uint8_t> mask = {static_cast<uint8_t>(right - left),
                                 static_cast<uint8_t>(bottom - top)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t texel =
                sheet.texels[static_cast<size_t>(y) * sheet.width + static_cast<size_t>(x)];
            mask.push_back(texel == 0xFFFFFFFFu ? 1 : 0);
        }
    }
    return mask;
}

int InkedTexels(const std::vector<uint8_t>& mask) {
    int inked = 0;
    for (size_t i = 2; i < mask.size(); ++i)
        inked += mask[i];
    return inked;
}

// Every printable character the message text and the menu text cut from the sheet shows a
// shape of its own inside its cell, on a clear ground: the keyboard's keys, a question and its
// answers can be read. The space (and the underscore, the keyboard's blank key, sharing its
// cell) stays clear.
TEST(LetterSheetPicture, EveryPrintableCharacterHasAShapeOfItsOwnInItsCell) {
    const Picture sheet = datakit::LetterSheetPicture();
    ASSERT_EQ(sheet.width, 1024u);
    ASSERT_EQ(sheet.height, 512u);
    std::map<std::vector<uint8_t>, char> shapes;
    for (int code = 33; code < 127; ++code) {
        SheetGlyph glyph;
        if (code == '_' || code == '|' || !FindAsciiGlyph(static_cast<uint8_t>(code), glyph))
            continue;
        const std::string what(1, static_cast<char>(code));
        SCOPED_TRACE(what);
        const int top = static_cast<int>(LetterSheet::FoldTop(static_cast<uint32_t>(glyph.top)));
        const std::vector<uint8_t> mask = InkMask(sheet, static_cast<int>(glyph.left), top,
                                                  static_cast<int>(glyph.right), top + 23);
        const int inked = InkedTexels(mask);
        EXPECT_GT(inked, 4);
        EXPECT_LT(inked, static_cast<int>(mask.size() - 2) * 3 / 4) << "a shape, not a block";
        const auto [where, fresh] = shapes.emplace(mask, static_cast<char>(code));
        EXPECT_TRUE(fresh) << "drawn like " << where->second;
    }
    SheetGlyph space;
    ASSERT_TRUE(FindAsciiGlyph(' ', space));
    const int top = static_cast<int>(space.top);
    EXPECT_EQ(InkedTexels(InkMask(sheet, static_cast<int>(space.left), top,
                                  static_cast<int>(space.right), top + 24)),
              0);
}

// The letter font's own cells (brackets, braces, bar, comparison signs, at sign) show their
// characters too, and the answer markers a question draws beside Yes and No are not blank.
TEST(LetterSheetPicture, TheLetterFontsOwnCellsAndAnswerMarkersAreInked) {
    const Picture sheet = datakit::LetterSheetPicture();
    LetterGlyphTable table;
    FillLetterGlyphTable(table);
    for (const int code :
         std::initializer_list<int>{'<', '>', '[', ']', '^', '{', '}', '@', 186, 188, 189}) {
        SCOPED_TRACE(code);
        const LetterGlyph& glyph = table[static_cast<size_t>(code)];
        const int height = LetterCellHeight(static_cast<uint8_t>(code));
        const int top = static_cast<int>(LetterSheet::FoldTop(static_cast<uint32_t>(glyph.top)));
        const int left = static_cast<int>(glyph.left);
        int any = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + static_cast<int>(glyph.width); ++x)
                any += (sheet.texels[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)] >>
                        24) == 0xFF;
        }
        EXPECT_GT(any, 4);
    }
}

}  // namespace
}  // namespace bex::test
