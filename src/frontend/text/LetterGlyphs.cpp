/*
 * Holds the sheet rectangles of the glyphs for three users that share one letter sheet but differ
 * in details. The base table serves FindAsciiGlyph directly; FindRendererGlyph lays a few changes
 * over it, and FillLetterGlyphTable copies part of it and adds rows of its own. A change to a base
 * row can therefore reach all three. Base rows are looked up by code through an index built on
 * first use.
 */
#include "frontend/text/LetterGlyphs.h"

#include <string_view>

namespace bex {

namespace {

// The height is not stored: FindAsciiGlyph adds 24 to the top and FindRendererGlyph adds 23.
struct AsciiGlyphRow {
    uint8_t code;
    uint16_t left;
    uint16_t top;
    uint16_t width;
};

// The 95 glyphs of the message text table, by sheet row.
constexpr AsciiGlyphRow kAsciiRows[] = {
    {'A', 256, 0, 19},    {'B', 275, 0, 17},   {'C', 292, 0, 17},   {'D', 309, 0, 18},
    {'E', 327, 0, 15},    {'F', 342, 0, 14},   {'G', 356, 0, 17},   {'H', 373, 0, 17},
    {'I', 390, 0, 6},     {'J', 396, 0, 14},   {'K', 410, 0, 17},   {'L', 427, 0, 13},
    {'M', 440, 0, 21},    {'N', 461, 0, 19},   {'O', 480, 0, 17},   {'-', 497, 0, 12},

    {'P', 256, 24, 16},   {'Q', 272, 24, 19},  {'R', 291, 24, 17},  {'S', 308, 24, 16},
    {'T', 324, 24, 16},   {'U', 340, 24, 17},  {'V', 357, 24, 18},  {'W', 375, 24, 27},
    {'X', 402, 24, 18},   {'Y', 420, 24, 17},  {'Z', 437, 24, 17},  {'a', 454, 24, 13},
    {'b', 467, 24, 14},   {'c', 481, 24, 13},  {'d', 494, 24, 14},

    {'e', 256, 48, 13},   {'f', 269, 48, 10},  {'g', 279, 48, 13},  {'h', 292, 48, 14},
    {'i', 306, 48, 6},    {'j', 312, 48, 7},   {'k', 319, 48, 13},  {'l', 332, 48, 7},
    {'m', 338, 48, 21},   {'n', 359, 48, 13},  {'o', 372, 48, 14},  {'p', 386, 48, 14},
    {'q', 400, 48, 13},   {'r', 413, 48, 11},  {'s', 424, 48, 13},  {'t', 437, 48, 12},
    {'u', 449, 48, 13},   {'v', 462, 48, 14},  {'w', 476, 48, 21},  {'x', 497, 48, 14},

    {'y', 256, 72, 13},   {'z', 269, 72, 12},  {',', 281, 72, 6},   {'.', 287, 72, 5},
    {'/', 292, 72, 15},   {'(', 307, 72, 8},   {')', 315, 72, 7},   {'=', 322, 72, 13},
    {'#', 335, 72, 15},   {':', 350, 72, 5},   {'!', 355, 72, 6},   {'?', 361, 72, 13},
    {'&', 374, 72, 17},   {'"', 391, 72, 10},  {'\'', 401, 72, 6},  {'$', 407, 72, 16},
    {'0', 423, 72, 16},   {'1', 440, 72, 12},  {'2', 452, 72, 16},  {'3', 468, 72, 16},
    {'4', 484, 72, 17},

    {'5', 256, 96, 15},   {'6', 271, 96, 16},  {'7', 287, 96, 16},  {'8', 303, 96, 16},
    {'9', 319, 96, 16},   {'%', 335, 96, 26},  {'*', 362, 96, 29},  {';', 393, 96, 38},
    {'<', 431, 96, 44},   {'>', 475, 96, 33},

    {'@', 256, 120, 24},  {'[', 280, 120, 22}, {']', 302, 120, 10}, {'^', 312, 120, 16},
    {'`', 328, 120, 20},  {'+', 500, 120, 12},

    {' ', 491, 340, 10},  {'_', 491, 340, 10}, {'}', 457, 342, 24}, {210, 457, 342, 24},
    {'\\', 362, 470, 24}, {'|', 400, 480, 2},  {'{', 448, 480, 52},
};
static_assert(sizeof(kAsciiRows) / sizeof(kAsciiRows[0]) == 95);

// Where the batched menu text's table differs from the message table: (code, left, top,
// width). Its cells are 23 high, and it has no glyph for codes of 128 and above.
struct RendererChange {
    uint8_t code;
    // Floats, because the top of '-' lies on half a texel.
    float left, top, width;
};

constexpr RendererChange kRendererChanges[] = {
    {'-', 497, 0.5f, 12}, {'D', 309, 1, 18},    {'L', 427, 1, 12},
    {'l', 332, 48, 6},    {'}', 1000, 488, 24},
};

// One pointer for each possible byte, null where the base table has no row. The pointers stay
// valid because the rows are static.
struct AsciiTables {
    std::array<const AsciiGlyphRow*, 256> byCode{};
    AsciiTables() {
        for (const AsciiGlyphRow& row : kAsciiRows)
            byCode[row.code] = &row;
    }
};

const AsciiTables& Ascii() {
    static const AsciiTables tables;
    return tables;
}

// The letter font's rows: (code, width, left, top).
struct LetterRow {
    uint8_t code;
    uint16_t width;
    uint16_t left;
    uint16_t top;
};

// These rows win over the base table. Codes 17 to 26 take the rectangles that the base table gives
// to % * ; < > @ [ ] ^ and `, while most of those characters get other rectangles here.
constexpr LetterRow kLetterChanges[] = {
    {17, 26, 335, 96},   {18, 29, 362, 96},   {19, 38, 393, 96},   {20, 44, 431, 96},
    {21, 33, 475, 96},   {22, 24, 256, 120},  {23, 22, 280, 120},  {24, 10, 302, 120},
    {25, 16, 312, 120},  {26, 20, 328, 120},  {' ', 10, 1, 432},   {'_', 25, 1, 432},
    {'*', 2, 400, 480},  {'-', 12, 497, 1},   {'<', 18, 482, 120}, {'>', 18, 464, 120},
    {'[', 20, 388, 120}, {']', 20, 408, 120}, {'^', 18, 446, 120}, {'{', 20, 348, 120},
    {'}', 20, 368, 120}, {'|', 18, 428, 120}, {'@', 34, 335, 338}, {210, 24, 457, 342},
    {186, 32, 812, 671}, {187, 32, 844, 671}, {188, 32, 876, 671}, {189, 32, 1, 433},
    {190, 25, 974, 725}, {191, 25, 974, 752},
};

// True for the codes whose base row the letter font takes over unchanged. A code that is neither
// accepted here nor listed in kLetterChanges or the large glyphs, such as '%', keeps the default
// glyph.
bool SameAsAscii(uint8_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
        (code >= '0' && code <= '9')) {
        return true;
    }
    for (char c : std::string_view("!\"#$&'()+,./:=?")) {
        if (code == static_cast<uint8_t>(c)) return true;
    }
    return false;
}

}  // namespace

// On false, out is left as it was. 'A' gives left 256, right 275, top 0 and bottom 24.
bool FindAsciiGlyph(uint8_t code, SheetGlyph& out) {
    const AsciiGlyphRow* row = Ascii().byCode[code];
    if (!row) return false;
    out.left = row->left;
    out.top = row->top;
    out.width = row->width;
    out.right = row->left + row->width;
    out.bottom = row->top + 24;
    return true;
}

bool FindRendererGlyph(uint8_t code, SheetGlyph& out) {
    if (code >= 128) return false;
    const AsciiGlyphRow* row = Ascii().byCode[code];
    if (!row) return false;
    SheetGlyph glyph{static_cast<float>(row->left), static_cast<float>(row->top), 0, 0,
                     static_cast<float>(row->width)};
    // Changes apply only to codes that have a base row, since the lookup above has already
    // returned for the others.
    for (const RendererChange& change : kRendererChanges) {
        if (change.code != code) continue;
        glyph.left = change.left;
        glyph.top = change.top;
        glyph.width = change.width;
    }
    // Worked out after the changes so that both edges follow them: 'l' narrowed to 6 ends at 332 +
    // 6 = 338, where 'm' begins.
    glyph.right = glyph.left + glyph.width;
    glyph.bottom = glyph.top + 23;
    out = glyph;
    return true;
}

// The order matters: the table is blanked, the shared rows go in, and the letter font's own rows
// then overwrite or add to them.
void FillLetterGlyphTable(LetterGlyphTable& table) {
    table.fill(LetterGlyph{});
    for (const AsciiGlyphRow& row : kAsciiRows) {
        if (SameAsAscii(row.code)) {
            table[row.code] = {static_cast<float>(row.width), static_cast<float>(row.left),
                               static_cast<float>(row.top)};
        }
    }
    for (const LetterRow& row : kLetterChanges) {
        table[row.code] = {static_cast<float>(row.width), static_cast<float>(row.left),
                           static_cast<float>(row.top)};
    }
    constexpr uint16_t kLargeLefts[] = {516, 567, 618, 669, 720, 771, 822, 873, 924};
    // Nine columns in three rows of large glyphs, for codes 177 to 185, 192 to 200 and 201 to 209.
    // With i = 2 the left edge 618 goes to codes 179, 194 and 203.
    for (int i = 0; i < 9; ++i) {
        const float left = kLargeLefts[i];
        table[177 + i] = {48, left, 725};
        table[192 + i] = {48, left, 775};
        table[201 + i] = {48, left, 825};
    }
}

// The glyph table holds no height, so SelectGlyph asks here for the bottom edge. The 32 and 48
// groups must stay the same as the overhang groups in LetterFont::DrawString, or those glyphs
// would be stretched.
int LetterCellHeight(uint8_t code) {
    if (code == '@' || (code >= 186 && code <= 189)) return 32;
    if ((code >= 177 && code <= 185) || (code >= 192 && code <= 209)) return 48;
    if (code == 190 || code == 191) return 26;
    return 24;
}

}  // namespace bex
