/*
 * Builds one 512 x 512 picture by walking 256 cells in reading order. Each cell is filled first,
 * with a rim and a flat colour, and its label is painted over that fill, so the two steps can't be
 * swapped. The last cell gets its grey and its "?" from separate checks against kLockedCell.
 */
#include "SignCardSheet.h"

#include <string>

#include "BlockLetters.h"

namespace datakit {

namespace {

constexpr uint32_t kSignCardSheetCells = 16;
constexpr uint32_t kSignCardSheetCellSide = 32;
constexpr uint32_t kSignCardSheetSide = kSignCardSheetCells * kSignCardSheetCellSide;
constexpr uint32_t kLockedCell = kSignCardSheetCells * kSignCardSheetCells - 1;

uint32_t CardColour(uint32_t card) {
    if (card == kLockedCell) return 0xFFB0B0B0u;
    // Column and row step by 13, so the largest value is 40 + 13 * 15 = 235 and stays inside its
    // byte when shifted. Card 18 (column 2, row 1) gets red 66, green 53, blue 90.
    const uint32_t red = 40 + 13 * (card % kSignCardSheetCells);
    const uint32_t green = 40 + 13 * (card / kSignCardSheetCells);
    const uint32_t blue = card % 2 ? 200 : 90;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

}  // namespace

Picture SignCardSheet() {
    Picture picture{kSignCardSheetSide, kSignCardSheetSide,
                    std::vector<uint32_t>(kSignCardSheetSide * kSignCardSheetSide, 0)};
    for (uint32_t card = 0; card < kSignCardSheetCells * kSignCardSheetCells; ++card) {
        const uint32_t left = (card % kSignCardSheetCells) * kSignCardSheetCellSide;
        const uint32_t top = (card / kSignCardSheetCells) * kSignCardSheetCellSide;
        // A dark rim keeps neighbouring cards apart.
        for (uint32_t y = top; y < top + kSignCardSheetCellSide; ++y) {
            for (uint32_t x = left; x < left + kSignCardSheetCellSide; ++x) {
                const bool rim = x == left || y == top || x == left + kSignCardSheetCellSide - 1 ||
                                 y == top + kSignCardSheetCellSide - 1;
                picture.texels[y * kSignCardSheetSide + x] = rim ? 0xFF101010u : CardColour(card);
            }
        }
        const std::string label = card == kLockedCell ? "?" : std::to_string(card);
        const uint32_t width = BlockTextWidth(label, 1);
        // The subtraction is unsigned, so a label wider than 32 texels would wrap; the longest
        // here has three digits.
        PaintBlockText(picture, left + (kSignCardSheetCellSide - width) / 2,
                       top + (kSignCardSheetCellSide - 7) / 2, label, 1, 0xFFFFFFFFu);
    }
    return picture;
}

}  // namespace datakit
