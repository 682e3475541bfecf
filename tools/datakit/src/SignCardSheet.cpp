#include "SignCardSheet.h"

#include <string>

#include "BlockLetters.h"

namespace datakit {

namespace {

constexpr uint32_t kCells = 16;
constexpr uint32_t kCellSide = 32;
constexpr uint32_t kSide = kCells * kCellSide;
constexpr uint32_t kLockedCell = kCells * kCells - 1;

uint32_t CardColour(uint32_t card) {
    if (card == kLockedCell) return 0xFFB0B0B0u;
    const uint32_t red = 40 + 13 * (card % kCells);
    const uint32_t green = 40 + 13 * (card / kCells);
    const uint32_t blue = card % 2 ? 200 : 90;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

}  // namespace

Picture SignCardSheet() {
    Picture picture{kSide, kSide, std::vector<uint32_t>(kSide * kSide, 0)};
    for (uint32_t card = 0; card < kCells * kCells; ++card) {
        const uint32_t left = (card % kCells) * kCellSide;
        const uint32_t top = (card / kCells) * kCellSide;
        // A dark rim keeps neighbouring cards apart.
        for (uint32_t y = top; y < top + kCellSide; ++y) {
            for (uint32_t x = left; x < left + kCellSide; ++x) {
                const bool rim =
                    x == left || y == top || x == left + kCellSide - 1 || y == top + kCellSide - 1;
                picture.texels[y * kSide + x] = rim ? 0xFF101010u : CardColour(card);
            }
        }
        const std::string label = card == kLockedCell ? "?" : std::to_string(card);
        const uint32_t width = BlockTextWidth(label, 1);
        PaintBlockText(picture, left + (kCellSide - width) / 2, top + (kCellSide - 7) / 2, label, 1,
                       0xFFFFFFFFu);
    }
    return picture;
}

}  // namespace datakit
