/*
 * Draws text from a built-in 5 x 7 letter table, with an outline round the ink. Index maps a
 * character to its table row and InkColumns trims the empty columns at its sides, so letters are
 * spaced by their ink. PaintBlockText writes a line at a whole-number scale and BlockTextWidth
 * gives the room it takes, while PaintBlockLetterInCell fits a single letter into a given cell.
 * Small letters use the capitals' shapes, drawn smaller on the same baseline. Both painters write
 * through Set, which clips at the picture's borders.
 */
#include "BlockLetters.h"

#include <algorithm>
#include <iterator>

namespace datakit {

namespace {

// Characters 32..95, then the five after the lowercase letters: ` { | } ~.
constexpr const char* kLetters[][7] = {
    {".....", ".....", ".....", ".....", ".....", ".....", "....."},  // space
    {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."},  // !
    {".#.#.", ".#.#.", ".....", ".....", ".....", ".....", "....."},  // "
    {".#.#.", "#####", ".#.#.", ".#.#.", ".#.#.", "#####", ".#.#."},  // #
    {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."},  // $
    {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"},  // %
    {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"},  // &
    {"..#..", "..#..", ".....", ".....", ".....", ".....", "....."},  // '
    {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."},  // (
    {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."},  // )
    {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."},  // *
    {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."},  // +
    {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."},  // ,
    {".....", ".....", ".....", "#####", ".....", ".....", "....."},  // -
    {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."},  // .
    {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."},  // /
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
    {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."},  // :
    {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#..."},  // ;
    {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."},  // <
    {".....", ".....", "#####", ".....", "#####", ".....", "....."},  // =
    {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."},  // >
    {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."},  // ?
    {".###.", "#...#", "....#", ".##.#", "#.#.#", "#.#.#", ".###."},  // @
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."},  // [
    {"#....", "#....", ".#...", "..#..", "...#.", "....#", "....#"},  // backslash
    {".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."},  // ]
    {"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."},  // ^
    {".....", ".....", ".....", ".....", ".....", ".....", "#####"},  // _
    {".#...", "..#..", ".....", ".....", ".....", ".....", "....."},  // `
    {"...##", "..#..", "..#..", ".#...", "..#..", "..#..", "...##"},  // {
    {"..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // |
    {"##...", "..#..", "..#..", "...#.", "..#..", "..#..", "##..."},  // }
    {".....", ".....", ".#...", "#.#.#", "...#.", ".....", "....."},  // ~
};
// The rows for characters 32 to 95 come first; the table skips the small letters, so the last five
// rows start here.
constexpr int kBeforeLowercase = 96 - 32;
static_assert(std::size(kLetters) == kBeforeLowercase + 5);

bool Lowercase(char c) {
    return c >= 'a' && c <= 'z';
}

int Index(char c) {
    // Control characters and anything past "~" become a space. Bytes from 0x80 up end here whether
    // char is signed or not.
    if (c < 32 || c > 126) return 0;
    // "a" gives 33, the row of "A".
    if (Lowercase(c)) return c - 'a' + 'A' - 32;
    if (c < 96) return c - 32;
    if (c == '`') return kBeforeLowercase;
    // "{" gives 65 and "~" gives 68, the table's last row.
    return kBeforeLowercase + 1 + (c - '{');
}

// Inked columns [first, last] of the letter; a space counts as columns 1..3.
void InkColumns(const char* const* rows, int& first, int& last) {
    // Starting values that any inked cell replaces; last is still -1 afterwards only if the letter
    // has no ink. "I" gives columns 1 to 3, "!" just column 2.
    first = 5;
    last = -1;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (rows[r][c] != '#') continue;
            first = std::min(first, c);
            last = std::max(last, c);
        }
    }
    if (last < 0) first = 1, last = 3;
}

// Signed coordinates let an outline reach -1 at the picture's border and be clipped there instead
// of wrapping round.
void Set(Picture& picture, int64_t x, int64_t y, uint32_t colour, bool onlyClear) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    uint32_t& texel = picture.texels[static_cast<size_t>(y) * picture.width + x];
    // Clear means the whole texel is 0; a texel with alpha 0 but some colour counts as painted.
    if (onlyClear && texel != 0) return;
    texel = colour;
}

}  // namespace

// Gives seven strings of five characters that live as long as the program, so callers never free
// them.
const char* const* BlockLetter(char c) {
    return kLetters[Index(c)];
}

// Width in table columns without a gap: 5 for "A", 3 for "I" and for a space.
int BlockLetterWidth(char c) {
    int first = 0, last = 0;
    InkColumns(BlockLetter(c), first, last);
    return last - first + 1;
}

uint32_t BlockTextWidth(std::string_view text, uint32_t scale) {
    uint32_t width = 0;
    for (char c : text) {
        // Must stay the same rule as in PaintBlockText, or measured and painted widths part. At
        // scale 1 small letters can't shrink and look like capitals.
        const uint32_t s = Lowercase(c) && scale > 1 ? scale - 1 : scale;
        // The extra column is the gap, counted after the last letter too. "Ab" at scale 3 takes 6
        // * 3 + 6 * 2 = 30 texels.
        width += (static_cast<uint32_t>(BlockLetterWidth(c)) + 1) * s;
    }
    return width;
}

void PaintBlockLetterInCell(Picture& picture, char c, int left, int top, int right, int baseline,
                            uint32_t colour, uint32_t outline) {
    const char* const* rows = BlockLetter(c);
    int first = 0, last = 0;
    InkColumns(rows, first, last);
    const int columns = last - first + 1;
    const int fullHeight = baseline - top;
    // Small letters get five sevenths of the height, rounded to the nearest: 21 rows become 15.
    const int height = Lowercase(c) ? (fullHeight * 5 + 3) / 7 : fullHeight;
    const int inkTop = baseline - height;
    // Keeps the letter's proportions unless the cell is too narrow, and then squeezes it. The 2
    // leaves a column on each side for the outline. Five columns at height 15 give 10 texels.
    const int width = std::min(columns * height / 7, right - left - 2);
    // Also protects the divisions by width and height in the test below.
    if (height <= 0 || width <= 0) return;
    const int inkLeft = left + (right - left - width) / 2;
    // Maps a texel back to its table cell, so any size works without whole-number scaling. The
    // bounds check comes first and keeps column and row inside the table: at width 10 and five
    // columns, each column covers two texels.
    auto inked = [&](int x, int y) {
        if (x < inkLeft || x >= inkLeft + width || y < inkTop || y >= baseline) return false;
        const int column = first + (x - inkLeft) * columns / width;
        const int row = (y - inkTop) * 7 / height;
        return rows[row][column] == '#';
    };
    // One row past the baseline, for the outline under the ink. Nothing is painted above top, so a
    // capital, whose ink starts there, has no outline over it.
    for (int y = top; y < baseline + 1; ++y) {
        for (int x = left; x < right; ++x) {
            uint32_t texel = 0;
            if (inked(x, y)) {
                texel = colour;
            } else {
                // Looks at the eight neighbours and stops at the first with ink. An outline colour
                // of 0 leaves the texel at 0, so it is skipped and the letter has no outline.
                for (int dy = -1; dy <= 1 && texel == 0; ++dy) {
                    for (int dx = -1; dx <= 1 && texel == 0; ++dx) {
                        if (inked(x + dx, y + dy)) texel = outline;
                    }
                }
                if (texel == 0) continue;
            }
            // Overwrites whatever is there, as texels that belong to neither ink nor outline were
            // skipped above and keep the cell's old content.
            Set(picture, x, y, texel, false);
        }
    }
}

uint32_t PaintBlockText(Picture& picture, uint32_t x, uint32_t y, std::string_view text,
                        uint32_t scale, uint32_t colour) {
    for (char c : text) {
        const uint32_t s = Lowercase(c) && scale > 1 ? scale - 1 : scale;
        // Moves a smaller letter down to the common baseline: at scale 3 a small letter has scale
        // 2 and starts 7 rows lower, so both end at row 21.
        const uint32_t top = y + 7 * (scale - s);
        const char* const* rows = BlockLetter(c);
        int first = 0, last = 0;
        InkColumns(rows, first, last);
        // Two passes per letter, because the outline of one cell covers its inked neighbours. The
        // outline goes only onto clear texels, so it spares the letter before, and on a ground
        // already painted it doesn't show.
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < 7; ++r) {
                for (int col = first; col <= last; ++col) {
                    if (rows[r][col] != '#') continue;
                    // Columns count from the first inked one, so x is where the ink begins. The
                    // 64-bit sum keeps x0 - 1 negative when x is 0.
                    const int64_t x0 = x + static_cast<int64_t>(col - first) * s;
                    const int64_t y0 = top + static_cast<int64_t>(r) * s;
                    // First the outline around each cell, then the ink over it.
                    const int64_t grow = pass == 0 ? 1 : 0;
                    for (int64_t ty = y0 - grow; ty < y0 + s + grow; ++ty) {
                        for (int64_t tx = x0 - grow; tx < x0 + s + grow; ++tx)
                            Set(picture, tx, ty, pass == 0 ? 0xFF000000u : colour, pass == 0);
                    }
                }
            }
        }
        // Ink width plus one column of gap, the same step BlockTextWidth adds up, so the returned
        // x is the start plus that width and the next text can begin there.
        x += static_cast<uint32_t>(last - first + 2) * s;
    }
    return x;
}

}  // namespace datakit
