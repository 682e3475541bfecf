/*
 * Draws the gauge and item icon pictures texel by texel in memory. Labels, frames and arrows all
 * come down to rectangles filled by FillGauge, while Disc writes its texels directly. A fill
 * replaces what is there and never blends, so the order of drawing decides what shows: grounds
 * first, then edges and text. GaugeCellAt describes the same 8 x 8 grid in texture coordinates,
 * for code that samples the picture.
 */
#include "GaugePictures.h"

#include <cmath>
#include <string>
#include <string_view>

namespace datakit {

namespace {
constexpr uint32_t kGaugePicturesSide = 256;
constexpr uint32_t kGaugePicturesCell = kGaugePicturesSide / kGaugeCells;
constexpr uint32_t kGaugePicturesWhite = 0xFFFFFFFFu;
constexpr uint32_t kDark = 0xFF202020u;
constexpr uint32_t kFrameEdge = 0xFFC8C8C8u;
// Colours hold alpha, red, green and blue from the top byte down; alpha 0x80 leaves the inside
// about half see-through.
constexpr uint32_t kFrameInside = 0x80202020u;

// A 3 x 5 block font: five rows of three bits, the left texel in bit 2.
struct Glyph {
    char c;
    uint8_t rows[5];
};
// '1' is {2, 6, 2, 2, 7}, in bits 010, 110, 010, 010, 111. A new label needs its characters added
// here, or they come out blank.
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'P', {7, 5, 7, 4, 4}}, {'C', {7, 4, 4, 4, 7}},
    {'U', {5, 5, 5, 5, 7}}, {'S', {7, 4, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'b', {4, 4, 7, 5, 7}},
    {':', {0, 2, 0, 2, 0}},
};

// x1 and y1 are exclusive, so a rectangle with x1 <= x0 draws nothing. Parts outside the picture
// are cut off.
void FillGauge(Picture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (x >= 0 && y >= 0 && x < static_cast<int>(p.width) && y < static_cast<int>(p.height))
                p.texels[static_cast<size_t>(y) * p.width + static_cast<size_t>(x)] = colour;
        }
    }
}

// Each character takes three blocks and a gap of one, less the gap after the last: "CPU" at scale
// 5 is 3 * 20 - 5 = 55 texels.
int TextWidth(std::string_view text, int scale) {
    return static_cast<int>(text.size()) * 4 * scale - scale;
}

void Text(Picture& p, int x, int y, int scale, std::string_view text, uint32_t colour) {
    for (const char c : text) {
        for (const Glyph& g : kGlyphs) {
            if (g.c != c) continue;
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // 4 >> col tests bits 4, 2 and 1, so the columns go from left to right.
                    if (g.rows[row] & (4 >> col)) {
                        FillGauge(p, x + col * scale, y + row * scale, x + (col + 1) * scale,
                                  y + (row + 1) * scale, colour);
                    }
                }
            }
        }
        // Outside the glyph search, so a character without a glyph still takes up its width.
        x += 4 * scale;
    }
}

// The text centred in the cells' rectangle.
void CellText(Picture& p, int column, int row, int columns, std::string_view text, int scale,
              uint32_t colour) {
    const int left = column * static_cast<int>(kGaugePicturesCell);
    const int top = row * static_cast<int>(kGaugePicturesCell);
    const int width = columns * static_cast<int>(kGaugePicturesCell);
    // "CPU" at scale 5 in two cells starts (64 - 55) / 2 = 4 texels in and (32 - 25) / 2 = 3 down.
    Text(p, left + (width - TextWidth(text, scale)) / 2,
         top + (static_cast<int>(kGaugePicturesCell) - 5 * scale) / 2, scale, text, colour);
}

// A light edge around a dark see-through inside.
void Frame(Picture& p, int x0, int y0, int x1, int y1, int edge, bool leftEdge, bool rightEdge) {
    // Has to come first, as it covers the whole rectangle and would wipe out the edges.
    FillGauge(p, x0, y0, x1, y1, kFrameInside);
    FillGauge(p, x0, y0, x1, y0 + edge, kFrameEdge);
    FillGauge(p, x0, y1 - edge, x1, y1, kFrameEdge);
    if (leftEdge) FillGauge(p, x0, y0, x0 + edge, y1, kFrameEdge);
    if (rightEdge) FillGauge(p, x1 - edge, y0, x1, y1, kFrameEdge);
}

// Distances run from texel centres to the cell's centre. The loops stay inside the cell, so a
// radius above 16 is cut at its borders. Nothing checks the bounds: the cell must lie in the grid
// and the picture be 256 texels wide.
void Disc(Picture& p, int column, int row, float radius, uint32_t colour) {
    const float cx = (static_cast<float>(column) + 0.5f) * kGaugePicturesCell;
    const float cy = (static_cast<float>(row) + 0.5f) * kGaugePicturesCell;
    for (uint32_t y = row * kGaugePicturesCell; y < (row + 1) * kGaugePicturesCell; ++y) {
        for (uint32_t x = column * kGaugePicturesCell; x < (column + 1) * kGaugePicturesCell; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius)
                p.texels[size_t{y} * kGaugePicturesSide + x] = colour;
        }
    }
}

// A solid triangle in a cell pointing up (0), down (1), left (2) or right (3).
void Arrow(Picture& p, int column, int row, int direction) {
    const int n = static_cast<int>(kGaugePicturesCell);
    for (int j = 4; j < n - 4; ++j) {
        // The tip at j = 4 is 2 texels wide and the base at j = 27 is 24, growing by 2 every
        // second step. The other directions mirror or transpose this upward shape.
        const int half = (j - 4) / 2 + 1;
        for (int i = n / 2 - half; i < n / 2 + half; ++i) {
            int x = i, y = j;
            if (direction == 1) y = n - 1 - j;
            if (direction == 2) x = j, y = i;
            if (direction == 3) x = n - 1 - j, y = i;
            FillGauge(p, column * n + x, row * n + y, column * n + x + 1, row * n + y + 1,
                      kGaugePicturesWhite);
        }
    }
}

// Each channel stays within 96..255, bright enough for the dark number on top to be read. Icon 1
// gets 133, 187, 149.
uint32_t Hue(uint32_t i) {
    const uint32_t r = 96 + (i * 37) % 160;
    const uint32_t g = 96 + (i * 91) % 160;
    const uint32_t b = 96 + (i * 53) % 160;
    return 0xFF000000u | r << 16 | g << 8 | b;
}
}  // namespace

// The end edges are column + columns and row + rows: (6, 1, 2) gives u 0.75 to 1 and v 0.125 to
// 0.25.
GaugeCell GaugeCellAt(uint32_t column, uint32_t row, uint32_t columns, uint32_t rows) {
    const float cell = 1.0f / kGaugeCells;
    return {static_cast<float>(column) * cell, static_cast<float>(row) * cell,
            static_cast<float>(column + columns) * cell, static_cast<float>(row + rows) * cell};
}

// Texels start fully transparent. GaugeLayoutRows picks these cells by number, so a shape moved
// here must be moved there too.
Picture GaugePicture() {
    Picture p{kGaugePicturesSide, kGaugePicturesSide,
              std::vector<uint32_t>(kGaugePicturesSide * kGaugePicturesSide, 0)};
    const int n = static_cast<int>(kGaugePicturesCell);
    // Row 0: the gauge frame, closed at both ends.
    Frame(p, 0, 4, 256, 28, 3, true, true);
    // Row 1: share, highlight, the four pad labels and the computer's label.
    FillGauge(p, 0, n, n, 2 * n, kGaugePicturesWhite);
    FillGauge(p, n, n, 2 * n, 2 * n, kGaugePicturesWhite);
    const char* const pads[4] = {"1P", "2P", "3P", "4P"};
    for (int i = 0; i < 4; ++i)
        CellText(p, 2 + i, 1, 1, pads[i], 4, kGaugePicturesWhite);
    CellText(p, 6, 1, 2, "CPU", 5, kGaugePicturesWhite);
    // Rows 2 and 3: digits, colon, the second's mark, light, stamina bar, ground arrow.
    for (int d = 0; d < 10; ++d)
        CellText(p, d % 8, 2 + d / 8, 1, std::string_view("0123456789").substr(d, 1), 5,
                 kGaugePicturesWhite);
    // Column 2 is the first one free, as digits 8 and 9 take columns 0 and 1 of this row.
    CellText(p, 2, 3, 1, ":", 5, kGaugePicturesWhite);
    CellText(p, 3, 3, 1, "S", 5, kGaugePicturesWhite);
    Disc(p, 4, 3, 12.0f, kGaugePicturesWhite);
    FillGauge(p, 5 * n, 3 * n, 6 * n, 4 * n, kGaugePicturesWhite);
    Arrow(p, 7, 3, 0);
    // Row 4: hint arrows and the button icons.
    for (int d = 0; d < 4; ++d)
        Arrow(p, d, 4, d);
    const char* const icons[4] = {"A", "b", "C", "bC"};
    for (int i = 0; i < 4; ++i) {
        Disc(p, 4 + i, 4, 15.0f, kGaugePicturesWhite);
        // Drawn after its disc, or the disc would cover it. "bC" needs scale 3: at 4 it would be
        // 28 x 20 texels, and its corners would stick out of a disc of radius 15.
        CellText(p, 4 + i, 4, 1, icons[i], i == 3 ? 3 : 4, kDark);
    }
    // Rows 5 and 6: the clock frame.
    Frame(p, 0, 5 * n, 4 * n, 7 * n, 4, true, true);
    // Row 7: the player marker, a bar with a notch pointing down at the wrestler.
    FillGauge(p, 4, 7 * n + 2, 4 * n - 4, 7 * n + 18, kGaugePicturesWhite);
    // Replaces the white inside the bar with a see-through one, leaving a rim of 4 texels.
    FillGauge(p, 8, 7 * n + 6, 4 * n - 8, 7 * n + 14, 0x60FFFFFFu);
    // The notch narrows from 24 texels to 2 over 12 rows, ending at row 253, still inside the
    // picture.
    for (int j = 0; j < 12; ++j)
        FillGauge(p, 2 * n - 12 + j, 7 * n + 18 + j, 2 * n + 12 - j, 7 * n + 19 + j,
                  kGaugePicturesWhite);
    return p;
}

Picture ItemIconPicture() {
    constexpr uint32_t kIconCell = 16;
    constexpr uint32_t kLockedIcon = 255;
    Picture p{kGaugePicturesSide, kGaugePicturesSide,
              std::vector<uint32_t>(kGaugePicturesSide * kGaugePicturesSide, 0)};
    // Stops before cell 255, which gets the padlock below.
    for (uint32_t i = 0; i < kLockedIcon; ++i) {
        const int x = static_cast<int>((i % 16) * kIconCell);
        const int y = static_cast<int>((i / 16) * kIconCell);
        FillGauge(p, x, y, x + 16, y + 16, Hue(i));
        // Dark lines along the top and left edges keep a cell apart from its neighbours above and
        // to the left.
        FillGauge(p, x, y, x + 16, y + 1, kDark);
        FillGauge(p, x, y, x + 1, y + 16, kDark);
        // Three digits at scale 1 are 11 texels wide, so even "254" fits the 16-texel cell.
        const std::string number = std::to_string(i);
        Text(p, x + (16 - TextWidth(number, 1)) / 2, y + 6, 1, number, kDark);
    }
    // The last cell stands for an item still locked: a padlock on grey.
    const int x = static_cast<int>((kLockedIcon % 16) * kIconCell);
    const int y = static_cast<int>((kLockedIcon / 16) * kIconCell);
    constexpr uint32_t kLock = 0xFFB0B0B0u;
    FillGauge(p, x, y, x + 16, y + 16, 0xFF404040u);
    FillGauge(p, x + 5, y + 3, x + 11, y + 4, kLock);
    FillGauge(p, x + 5, y + 3, x + 6, y + 8, kLock);
    FillGauge(p, x + 10, y + 3, x + 11, y + 8, kLock);
    // The body starts one row above the shackle's feet, so the two join; the keyhole has to follow
    // it.
    FillGauge(p, x + 4, y + 7, x + 12, y + 13, kLock);
    FillGauge(p, x + 7, y + 9, x + 9, y + 11, kDark);
    return p;
}

}  // namespace datakit
