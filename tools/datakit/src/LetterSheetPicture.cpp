#include "LetterSheetPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "BlockLetters.h"
#include "frontend/text/LetterGlyphs.h"
#include "frontend/text/MessageText.h"
#include "shell/messages/SystemMessages.h"

namespace datakit {

namespace {

constexpr uint32_t kInk = 0xFFFFFFFFu;
constexpr uint32_t kMarkerInk = 0xFFFFD040u;
constexpr uint32_t kOutline = 0xC0000000u;
// The ink of a 24-texel cell ends one texel above the cell's foot, so that the menu table's
// 23-texel cells and the glyphs it moves down by a texel still hold the whole letter.
constexpr int kBaseline = 22;

void FillSheetRect(Picture& picture, int left, int top, int right, int bottom, uint32_t colour) {
    for (int y = std::max(top, 0); y < std::min(bottom, static_cast<int>(picture.height)); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, static_cast<int>(picture.width)); ++x)
            picture.texels[static_cast<size_t>(y) * picture.width + static_cast<size_t>(x)] =
                colour;
    }
}

// A disc (inner 0) or a ring around (cx, cy), inside [inner, outer] texels from the centre.
void PaintRound(Picture& picture, float cx, float cy, float inner, float outer, uint32_t colour) {
    for (int y = static_cast<int>(cy - outer) - 1; y <= static_cast<int>(cy + outer) + 1; ++y) {
        for (int x = static_cast<int>(cx - outer) - 1; x <= static_cast<int>(cx + outer) + 1; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            if (d >= inner && d <= outer) FillSheetRect(picture, x, y, x + 1, y + 1, colour);
        }
    }
}

int SheetTop(float top) {
    return static_cast<int>(bex::LetterSheet::FoldTop(static_cast<uint32_t>(top)));
}

// The characters the message table reaches, in the cells it reaches them by. The space shares
// its blank cell with the underscore (the keyboard's blank key), and the bar is the cursor's.
void PaintMessageTableCells(Picture& picture) {
    for (int code = 33; code < 127; ++code) {
        bex::SheetGlyph glyph;
        if (code == '_' || code == '|' || !bex::FindAsciiGlyph(static_cast<uint8_t>(code), glyph))
            continue;
        const int top = SheetTop(glyph.top);
        PaintBlockLetterInCell(picture, static_cast<char>(code), static_cast<int>(glyph.left), top,
                               static_cast<int>(glyph.right), top + kBaseline, kInk, kOutline);
    }
}

// The menu text's table moves a glyph or two to cells of their own.
void PaintMenuTableCells(Picture& picture) {
    for (int code = 33; code < 127; ++code) {
        bex::SheetGlyph menu, ascii;
        if (!bex::FindRendererGlyph(static_cast<uint8_t>(code), menu) ||
            !bex::FindAsciiGlyph(static_cast<uint8_t>(code), ascii) ||
            std::abs(menu.left - ascii.left) + std::abs(menu.top - ascii.top) <= 1.0f)
            continue;
        const int top = SheetTop(menu.top);
        PaintBlockLetterInCell(picture, static_cast<char>(code), static_cast<int>(menu.left), top,
                               static_cast<int>(menu.right), top + kBaseline, kInk, kOutline);
    }
}

// The letter font's own cells for characters it places elsewhere than the message table. Its
// space and underscore share a blank cell; its asterisk is the cursor bar.
void PaintLetterFontCells(Picture& picture) {
    bex::LetterGlyphTable table;
    bex::FillLetterGlyphTable(table);
    for (int code = 33; code < 127; ++code) {
        const bex::LetterGlyph& glyph = table[static_cast<size_t>(code)];
        bex::SheetGlyph ascii;
        if (glyph.width <= 0 || code == '_' || code == '*' || code == '-') continue;
        if (bex::FindAsciiGlyph(static_cast<uint8_t>(code), ascii) && ascii.left == glyph.left &&
            ascii.top == glyph.top)
            continue;
        const int top = SheetTop(glyph.top);
        const int left = static_cast<int>(glyph.left);
        // Taller cells are drawn reaching above and below the line by a sixth of its height
        // each: the letter keeps to the middle.
        const int margin = (bex::LetterCellHeight(static_cast<uint8_t>(code)) - 24) / 2;
        PaintBlockLetterInCell(picture, static_cast<char>(code), left, top + margin,
                               left + static_cast<int>(glyph.width), top + margin + kBaseline, kInk,
                               kOutline);
    }
}

// The answer markers: the chosen answer a disc in a ring, the selected one a disc, the other a
// ring. The unselected marker's cell starts under the letter font's blank cell, so its ring
// keeps to the right of that cell.
void PaintAnswerMarkers(Picture& picture) {
    bex::LetterGlyphTable table;
    bex::FillLetterGlyphTable(table);
    auto centreOf = [&](int code, float& cx, float& cy) {
        const bex::LetterGlyph& glyph = table[static_cast<size_t>(code)];
        cx = glyph.left + glyph.width / 2.0f;
        cy = static_cast<float>(SheetTop(glyph.top)) + 16.0f;
    };
    float cx = 0, cy = 0;
    centreOf(bex::MessageMarker::kSelected, cx, cy);
    PaintRound(picture, cx, cy, 0.0f, 8.0f, kMarkerInk);
    centreOf(187, cx, cy);
    PaintRound(picture, cx, cy, 0.0f, 8.0f, kMarkerInk);
    centreOf(bex::MessageMarker::kChosen, cx, cy);
    PaintRound(picture, cx, cy, 9.0f, 12.0f, kMarkerInk);
    PaintRound(picture, cx, cy, 0.0f, 6.0f, kMarkerInk);
    centreOf(bex::MessageMarker::kNotSelected, cx, cy);
    PaintRound(picture, cx + 7.0f, cy, 5.0f, 7.5f, kInk);
}

// The storage devices: a card with its slot number, white while in use, yellow when chosen and
// grey when empty; codes 191 and 190 are the brackets around it.
void PaintDeviceGlyphs(Picture& picture) {
    bex::LetterGlyphTable table;
    bex::FillLetterGlyphTable(table);
    constexpr struct {
        int first;
        uint32_t colour;
    } kRows[] = {{177, kInk}, {192, kMarkerInk}, {201, 0xFFA0A0A0u}};
    for (const auto& row : kRows) {
        for (int slot = 0; slot < 9; ++slot) {
            const bex::LetterGlyph& glyph = table[static_cast<size_t>(row.first + slot)];
            const int left = static_cast<int>(glyph.left) + 10;
            const int top = SheetTop(glyph.top) + 6;
            FillSheetRect(picture, left, top, left + 28, top + 36, row.colour);
            FillSheetRect(picture, left + 3, top + 3, left + 25, top + 33, 0xFF303030u);
            PaintBlockLetterInCell(picture, static_cast<char>('1' + slot), left + 3, top + 6,
                                   left + 25, top + 27, row.colour, 0xFF303030u);
        }
    }
    for (const auto& [code, bracket] : {std::pair{191, '['}, std::pair{190, ']'}}) {
        const bex::LetterGlyph& glyph = table[static_cast<size_t>(code)];
        const int top = SheetTop(glyph.top);
        PaintBlockLetterInCell(picture, bracket, static_cast<int>(glyph.left), top,
                               static_cast<int>(glyph.left + glyph.width), top + kBaseline + 1,
                               kInk, kOutline);
    }
}

}  // namespace

Picture LetterSheetPicture() {
    Picture picture{1024, 512, std::vector<uint32_t>(1024 * 512, 0x00000000)};
    // The edited name's cursor: a solid cell, its left edge the bar glyph.
    const bex::GlyphRect cursor = bex::MessageText::kCursor;
    FillSheetRect(picture, cursor.left, cursor.top, cursor.right, cursor.bottom, kInk);
    PaintMessageTableCells(picture);
    PaintMenuTableCells(picture);
    PaintLetterFontCells(picture);
    PaintAnswerMarkers(picture);
    PaintDeviceGlyphs(picture);
    return picture;
}

}  // namespace datakit
