/*
 * Paints the digit and banner texture in memory and encodes it as a BMP. The picture starts as
 * clear white, digits go along the top, and each plate is then layered as a white rectangle, a
 * coloured one inside it and a centred word. The cell positions are the ones InfoDrawRows samples.
 */
#include <array>
#include <string>

#include "BlockLetters.h"
#include "InfoDrawFileWriters.h"

namespace datakit {

namespace {
constexpr uint32_t kWidth = 512;
constexpr uint32_t kHeight = 256;
constexpr uint32_t kInfoDrawPictureClear =
    0x00FFFFFFu;  // white without alpha: filtered edges stay white
constexpr uint32_t kInfoDrawPictureWhite = 0xFFFFFFFFu;

// Nothing is clipped: the rectangle must lie wholly inside the picture, or the writes run past a
// row or the texel vector.
void FillInfo(Picture& picture, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, uint32_t colour) {
    for (uint32_t y = y0; y < y0 + h; ++y) {
        for (uint32_t x = x0; x < x0 + w; ++x)
            picture.texels[size_t{y} * picture.width + x] = colour;
    }
}

// The kit's block letters, `scale` texels a cell, at a fixed pitch of one cell apart.
void PaintText(Picture& picture, const std::string& text, uint32_t x0, uint32_t y0, uint32_t scale,
               uint32_t colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char* const* glyph = BlockLetter(text[i]);
        // A letter is five cells wide and one cell is left blank, hence the step of six.
        const uint32_t left = x0 + static_cast<uint32_t>(i) * 6 * scale;
        for (uint32_t row = 0; row < 7; ++row) {
            for (uint32_t column = 0; column < 5; ++column) {
                if (glyph[row][column] == '#')
                    FillInfo(picture, left + column * scale, y0 + row * scale, scale, scale,
                             colour);
            }
        }
    }
}

uint32_t InfoTextWidth(const std::string& text, uint32_t scale) {
    // The last letter has no gap after it: "PIN" at scale 2 is (3 * 6 - 1) * 2 = 34 texels. Empty
    // text is handled apart because the unsigned 0 - 1 would wrap.
    return text.empty() ? 0 : static_cast<uint32_t>(text.size() * 6 - 1) * scale;
}

struct Plate {
    const char* word;
    uint32_t colour;
};
// Banners 10..20 (18 unused: a plain grey plate).
constexpr std::array<Plate, 11> kPlates = {{{"PIN", 0xFF2050C0u},
                                            {"3 COUNT", 0xFFC02020u},
                                            {"NEAR FALL", 0xFFD07010u},
                                            {"COUNT OUT", 0xFF108080u},
                                            {"DQ", 0xFF7020A0u},
                                            {"SUBMIT", 0xFF208030u},
                                            {"ROPE", 0xFF805020u},
                                            {"START", 0xFFA07000u},
                                            {"", 0xFF404040u},
                                            {"TIME UP", 0xFFB02060u},
                                            {"RUN IN", 0xFF203060u}}};
}  // namespace

Picture InfoDrawPicture() {
    Picture picture{kWidth, kHeight,
                    std::vector<uint32_t>(size_t{kWidth} * kHeight, kInfoDrawPictureClear)};
    // At scale 5 a digit is 25 by 35 texels, so the offsets 4 and 6 roughly centre it in its 32 by
    // 48 cell.
    for (uint32_t digit = 0; digit < 10; ++digit)
        PaintText(picture, std::string(1, static_cast<char>('0' + digit)), 32 * digit + 4, 6, 5,
                  kInfoDrawPictureWhite);
    for (uint32_t i = 0; i < kPlates.size(); ++i) {
        const uint32_t x = 160 * (i % 3), y = 64 + 48 * (i / 3);
        FillInfo(picture, x, y, 160, 40, kInfoDrawPictureWhite);
        // The inset leaves a white border three texels wide.
        FillInfo(picture, x + 3, y + 3, 154, 34, kPlates[i].colour);
        const std::string word = kPlates[i].word;
        // The subtraction is unsigned, so a word must be at most 160 texels wide, which is 13
        // letters at scale 2. "PIN" starts at x + 63.
        PaintText(picture, word, x + (160 - InfoTextWidth(word, 2)) / 2, y + 13, 2,
                  kInfoDrawPictureWhite);
    }
    return picture;
}

ArchiveFile InfoDrawPictureFile() {
    return {"TEXFILES\\Pellwick\\INFODRAW.BMP", BmpBytes(InfoDrawPicture(), 32)};
}

}  // namespace datakit
