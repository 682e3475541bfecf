#include <cstdint>

#include "EffectFileWriters.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kScreenOverlayPictureSide = 256;
constexpr uint32_t kScreenOverlayPictureClear = 0x00000000u;
constexpr uint32_t kEdge = 0xFF202020u;

struct OverlayPiece {
    uint32_t x, y, width, height;
    uint32_t colour;
};

// The rectangles the overlay's styles cut out, each its own colour: the card, the blinking
// pair, the fixed piece beside them, the five frames of the cycling piece, the strip and the
// static piece.
constexpr OverlayPiece kPieces[] = {
    {0, 192, 64, 64, 0xFFE04040u},   {64, 192, 48, 32, 0xFF40C040u},
    {64, 224, 48, 32, 0xFF4060E0u},  {112, 192, 48, 32, 0xFFE0C040u},
    {160, 176, 56, 16, 0xFFE07020u}, {160, 192, 56, 16, 0xFF20C0C0u},
    {160, 208, 56, 16, 0xFFC040C0u}, {160, 224, 56, 16, 0xFFF0F0F0u},
    {160, 240, 56, 16, 0xFF8080FFu}, {0, 161, 256, 14, 0xFF60A0FFu},
    {112, 224, 48, 32, 0xFFA0E080u},
};

// A flat piece with a dark one-texel edge; the card also gets a dark bar on its left half so
// that its turning shows.
void Paint(Picture& picture, const OverlayPiece& piece, bool card) {
    for (uint32_t y = piece.y; y < piece.y + piece.height; ++y) {
        for (uint32_t x = piece.x; x < piece.x + piece.width; ++x) {
            const bool edge = x == piece.x || y == piece.y || x + 1 == piece.x + piece.width ||
                              y + 1 == piece.y + piece.height;
            const bool bar = card && x >= piece.x + 8 && x < piece.x + 20 && y >= piece.y + 12 &&
                             y < piece.y + 52;
            picture.texels[size_t{y} * kScreenOverlayPictureSide + x] =
                edge || bar ? kEdge : piece.colour;
        }
    }
}

Picture OverlayPicture() {
    Picture picture;
    picture.width = kScreenOverlayPictureSide;
    picture.height = kScreenOverlayPictureSide;
    picture.texels.assign(size_t{kScreenOverlayPictureSide} * kScreenOverlayPictureSide,
                          kScreenOverlayPictureClear);
    bool card = true;
    for (const OverlayPiece& piece : kPieces) {
        Paint(picture, piece, card);
        card = false;
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> SampleScreenOverlayFiles() {
    return {{"TexFiles\\loading\\during install.bmp", BmpBytes(OverlayPicture(), 32)}};
}

}  // namespace datakit
