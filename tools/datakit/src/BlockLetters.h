#pragma once
#include <cstdint>
#include <string_view>

#include "PictureWriter.h"

namespace datakit {

// A 5 x 7 block letter for the printable characters 32..126 (lowercase letters share the
// capitals' shapes): seven rows of five '#' or '.' cells.
const char* const* BlockLetter(char c);

// Columns from the leftmost to the rightmost inked column of the letter (3 for a space).
int BlockLetterWidth(char c);

// Paints the text into the picture from (x, y) with each cell scale x scale texels in the colour,
// one cell of space between letters, and a one-texel black outline around the ink. Lowercase
// letters are drawn as small capitals (scale - 1, standing on the same base line). Returns the x
// after the last letter.
uint32_t PaintBlockText(Picture& picture, uint32_t x, uint32_t y, std::string_view text,
                        uint32_t scale, uint32_t colour);

// Paints one letter into the cell [left, right) x [top, baseline): capitals, digits and symbols
// seven rows tall up to the base line, lowercase letters as small capitals (five rows) on it;
// columns as wide as the rows are tall where the cell allows, narrower in a thin cell, the ink
// centred across. Texels next to the ink and inside the cell get the outline colour.
void PaintBlockLetterInCell(Picture& picture, char c, int left, int top, int right, int baseline,
                            uint32_t colour, uint32_t outline);

// Texels the text takes across when painted at the scale.
uint32_t BlockTextWidth(std::string_view text, uint32_t scale);

}  // namespace datakit
