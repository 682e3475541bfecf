#pragma once
#include <array>
#include <cstdint>

#include "frontend/text/LetterSheet.h"

namespace bex {

// A glyph of the two front-end tables, in sheet texels.
struct SheetGlyph {
    float left = 0, top = 0, right = 0, bottom = 0, width = 0;
};

// The table of the 3D message text: cells 24 high. False for a code without a glyph; the
// output is then left as it was.
bool FindAsciiGlyph(uint8_t code, SheetGlyph& out);
// The table of the batched menu text: cells 23 high, a few glyphs moved, and the code taken
// as a signed byte, so codes 128 to 255 never match.
bool FindRendererGlyph(uint8_t code, SheetGlyph& out);

// One entry of the letter font's table: width, left and top in sheet texels.
struct LetterGlyph {
    float width = 0, left = 0, top = 0;
};
using LetterGlyphTable = std::array<LetterGlyph, 256>;

// Clears the 256 entries and fills the codes the letter font draws.
void FillLetterGlyphTable(LetterGlyphTable& table);

// The cell height the letter font gives a code: 32 for '@' and the answer markers 186..189,
// 48 for the large glyphs 177..185 and 192..209, 26 for 190 and 191, else 24.
int LetterCellHeight(uint8_t code);

}  // namespace bex
