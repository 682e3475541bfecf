#include "OptionPicture.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "BlockLetters.h"

namespace datakit {

// Named rather than anonymous: the unity build joins this file with others.
namespace option_picture {
constexpr uint32_t kCell = kOptionSide / kOptionCells;
constexpr uint32_t kPad = 2;
constexpr uint32_t kShelf = 24;
constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kInk = 0xFFFFFFFFu;

enum class Fill { kSolid, kBar, kCentred, kLeft, kPad, kArrow };

// One quad's piece: its size in texels (about its size on the screen, so that the words keep
// their shape), how it is painted, its colour and its words.
struct Piece {
    uint32_t width, height;
    Fill fill;
    uint32_t colour;
    std::string_view text;
};

// By quad: the base, the frame strips and studs, the caps, the row bars, the title and the
// row labels, the switch labels, the on and off labels, the controller badge and the cursor.
constexpr std::array<Piece, kPauseMenuQuads> kPieces = {{
    {6, 6, Fill::kSolid, 0xD8101A2Cu, {}},            // 0 base
    {6, 6, Fill::kSolid, 0xFFB8C8E0u, {}},            // 1 top strip
    {6, 6, Fill::kSolid, 0xFFB8C8E0u, {}},            // 2 bottom strip
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            // 3..9 studs
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            //
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            //
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            //
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            //
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            //
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            //
    {6, 12, Fill::kBar, 0xFF5A78A8u, {}},             // 10 left cap
    {6, 12, Fill::kBar, 0xFF5A78A8u, {}},             // 11 right cap
    {6, 22, Fill::kBar, 0xFF34486Cu, {}},             // 12 left row bar
    {6, 22, Fill::kBar, 0xFF34486Cu, {}},             // 13 right row bar
    {88, 22, Fill::kCentred, kInk, "PAUSE"},          // 14 title
    {80, 16, Fill::kCentred, kInk, "CONTINUE"},       // 15
    {168, 16, Fill::kCentred, kInk, "QUIT MATCH"},    // 16
    {136, 21, Fill::kCentred, kInk, "GIVE UP"},       // 17
    {148, 22, Fill::kLeft, kInk, "GAUGE BAR"},        // 18..22 the switches
    {156, 16, Fill::kLeft, kInk, "MARKERS"},          //
    {166, 22, Fill::kLeft, kInk, "GROUND ARROWS"},    //
    {144, 16, Fill::kLeft, kInk, "ITEM LOCATORS"},    //
    {156, 16, Fill::kLeft, kInk, "FINISHER REPLAY"},  //
    {6, 6, Fill::kSolid, kClear, {}},                 // 23 not drawn
    {6, 6, Fill::kSolid, 0xFFE09040u, {}},            // 24 the team mark
    {47, 16, Fill::kCentred, kInk, "TEAM"},           // 25
    {28, 16, Fill::kCentred, kInk, "ON"},             // 26
    {34, 16, Fill::kCentred, kInk, "OFF"},            // 27
    {6, 6, Fill::kSolid, kClear, {}},                 // 28, 29 not drawn
    {6, 6, Fill::kSolid, kClear, {}},                 //
    {6, 6, Fill::kSolid, 0xFFB8C8E0u, {}},            // 30..33 the badge's box
    {6, 6, Fill::kSolid, 0xFFB8C8E0u, {}},            //
    {6, 6, Fill::kSolid, 0xFFB8C8E0u, {}},            //
    {6, 6, Fill::kSolid, 0xFFB8C8E0u, {}},            //
    {38, 14, Fill::kPad, 0xFF101A2Cu, "PAD 1"},       // 34..37 the pad numbers
    {38, 14, Fill::kPad, 0xFF101A2Cu, "PAD 2"},       //
    {38, 14, Fill::kPad, 0xFF101A2Cu, "PAD 3"},       //
    {38, 14, Fill::kPad, 0xFF101A2Cu, "PAD 4"},       //
    {30, 24, Fill::kArrow, 0xFFFFB040u, {}},          // 38 cursor
}};

uint32_t Scale(const Piece& piece) {
    return piece.height >= 16 ? 2 : 1;
}

struct Layout {
    std::array<OptionRect, kPauseMenuQuads> rects{};
};

// Shelves of 24 texels, the widest pieces first, each in the first shelf with room.
Layout MakeLayout() {
    std::array<uint32_t, kPauseMenuQuads> order{};
    for (uint32_t q = 0; q < kPauseMenuQuads; ++q)
        order[q] = q;
    constexpr uint32_t kShelves = kOptionPauseRows / kShelf;
    std::array<uint32_t, kShelves> used{};
    Layout layout;
    std::array<uint32_t, kPauseMenuQuads> widths{};
    for (uint32_t q = 0; q < kPauseMenuQuads; ++q) {
        // Words wider than their quad are squeezed a little on the screen rather than cut.
        const Piece& piece = kPieces[q];
        const uint32_t words =
            piece.text.empty() ? 0 : BlockTextWidth(piece.text, Scale(piece)) + 4;
        widths[q] = std::max(piece.width, words);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return widths[a] > widths[b]; });
    for (uint32_t q : order) {
        const Piece& piece = kPieces[q];
        const uint32_t width = widths[q];
        uint32_t shelf = 0;
        while (shelf < kShelves && used[shelf] + width > kOptionSide)
            ++shelf;
        if (shelf == kShelves) throw std::logic_error("the pause menu's pieces do not fit");
        const uint32_t x = used[shelf], y = shelf * kShelf;
        layout.rects[q] = {x, y, x + width, y + piece.height};
        used[shelf] += width + kPad;
    }
    return layout;
}

const Layout& TheLayout() {
    static const Layout layout = MakeLayout();
    return layout;
}

void FillRect(Picture& picture, const OptionRect& r, uint32_t colour) {
    for (uint32_t y = r.y0; y < r.y1; ++y)
        std::fill_n(picture.texels.begin() + y * kOptionSide + r.x0, r.x1 - r.x0, colour);
}

// Lighter at the top, darker at the bottom, so a bar reads as raised.
void PaintBar(Picture& picture, const OptionRect& r, uint32_t colour) {
    const uint32_t h = r.y1 - r.y0;
    for (uint32_t y = r.y0; y < r.y1; ++y) {
        const uint32_t percent = 130 - 60 * (y - r.y0) / std::max(1u, h - 1);
        uint32_t texel = colour & 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t c = ((colour >> shift) & 0xFF) * percent / 100;
            texel |= std::min(c, 255u) << shift;
        }
        std::fill_n(picture.texels.begin() + y * kOptionSide + r.x0, r.x1 - r.x0, texel);
    }
}

void PaintArrow(Picture& picture, const OptionRect& r, uint32_t colour) {
    const int w = static_cast<int>(r.x1 - r.x0), h = static_cast<int>(r.y1 - r.y0);
    for (int y = 0; y < h; ++y) {
        // A triangle pointing right, its tip in the middle of the right edge.
        const int reach = (w - 4) * (h / 2 - std::abs(y - h / 2)) / (h / 2);
        for (int x = 2; x < 2 + reach; ++x)
            picture.texels[(r.y0 + static_cast<uint32_t>(y)) * kOptionSide + r.x0 +
                           static_cast<uint32_t>(x)] = colour;
    }
}

void PaintWords(Picture& picture, const OptionRect& r, const Piece& piece, bool centred) {
    const std::string_view text = piece.text;
    const uint32_t h = r.y1 - r.y0;
    const uint32_t scale = Scale(piece);
    const uint32_t width = BlockTextWidth(text, scale);
    const uint32_t room = r.x1 - r.x0;
    const uint32_t x = centred && width < room ? r.x0 + (room - width) / 2 : r.x0 + 2;
    const uint32_t y = r.y0 + (h - std::min(h, 7 * scale)) / 2;
    PaintBlockText(picture, x, y, text, scale, kInk);
}

void PaintGaugeCells(Picture& picture) {
    for (uint32_t y = kOptionPauseRows; y < kOptionSide; ++y) {
        for (uint32_t x = 0; x < kOptionSide; ++x) {
            const uint32_t cx = x % kCell, cy = y % kCell;
            const bool frame = cx < 2 || cy < 2 || cx >= kCell - 2 || cy >= kCell - 2;
            const bool bar = cx >= cy && cx < cy + 4;
            // A hue walk so that neighbouring cells differ.
            const uint32_t i = (y / kCell) * kOptionCells + x / kCell;
            uint32_t texel = 0xFF000000u | (64 + (i * 37) % 192) << 16 |
                             (64 + (i * 91) % 192) << 8 | (64 + (i * 53) % 192);
            if (frame)
                texel = 0xFFF0F0F0u;
            else if (bar)
                texel = 0xFF202020u;
            picture.texels[y * kOptionSide + x] = texel;
        }
    }
}

}  // namespace option_picture

OptionRect PauseMenuPiece(uint32_t quad) {
    return option_picture::TheLayout().rects.at(quad);
}

Picture OptionPicture() {
    using namespace option_picture;
    Picture picture{kOptionSide, kOptionSide, std::vector<uint32_t>(kOptionSide * kOptionSide, 0)};
    for (uint32_t q = 0; q < kPauseMenuQuads; ++q) {
        const Piece& piece = kPieces[q];
        const OptionRect r = PauseMenuPiece(q);
        switch (piece.fill) {
            case Fill::kSolid:
                FillRect(picture, r, piece.colour);
                break;
            case Fill::kBar:
                PaintBar(picture, r, piece.colour);
                break;
            case Fill::kCentred:
            case Fill::kLeft:
                PaintWords(picture, r, piece, piece.fill == Fill::kCentred);
                break;
            case Fill::kPad:
                FillRect(picture, r, piece.colour);
                if (!piece.text.empty()) PaintWords(picture, r, piece, true);
                break;
            case Fill::kArrow:
                PaintArrow(picture, r, piece.colour);
                break;
        }
    }
    PaintGaugeCells(picture);
    return picture;
}

float OptionCellU(uint32_t column) {
    return static_cast<float>(column) / kOptionCells;
}

float OptionCellV(uint32_t row) {
    return static_cast<float>(row) / kOptionCells;
}

ArchiveFile OptionPictureFile() {
    return {"TexFiles\\Pellwick\\OPTION.BMP", BmpBytes(OptionPicture(), 32)};
}

}  // namespace datakit
