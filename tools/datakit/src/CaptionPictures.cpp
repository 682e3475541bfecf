// The two pictures of the captions and the glyph rows of the caption font page.
#include <string_view>

#include "BlockLetters.h"
#include "CaptionFileWriters.h"
#include "CaptionLayout.h"

namespace datakit {

namespace {

// A glyph drawn at scale 4 is at most 5 x 4 = 20 texels wide and 7 x 4 = 28 tall. With the margin
// of 2 it ends at texel 30, which leaves room for the one-texel outline inside a 32-texel cell.
// Raising the scale or the margin needs a larger cell, and with it fewer cells a line.
constexpr uint32_t kCaptionPicturesPage = 512;
constexpr uint32_t kCell = 32;
constexpr uint32_t kCellsPerLine = kCaptionPicturesPage / kCell;
constexpr uint32_t kLetterScale = 4;
constexpr uint32_t kMargin = 2;
constexpr int kRows = 95;

// The row is an index into the glyph table, not a character code: row 5 belongs to character 32 +
// 5 = 37, '%', whose glyph the title replaces.
struct Title {
    int row;
    std::string_view text;
};
constexpr Title kTitles[] = {{5, "Mr."}, {10, "Ms."}, {27, "Mrs."}, {28, "Miss"},
                             {30, "Mc"}, {32, "Dr."}, {59, "Jr."}};
constexpr uint32_t kTitleTop = 7 * kCell;

Picture Blank(uint32_t colour = 0) {
    return {kCaptionPicturesPage, kCaptionPicturesPage,
            std::vector<uint32_t>(size_t{kCaptionPicturesPage} * kCaptionPicturesPage, colour)};
}

// The area is half open, x1 and y1 excluded, and is clipped at the picture's right and bottom
// edges. Texels are replaced, not blended, so a box has to be filled before its text is painted.
void Fill(Picture& picture, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t colour) {
    for (uint32_t y = y0; y < y1 && y < picture.height; ++y) {
        for (uint32_t x = x0; x < x1 && x < picture.width; ++x)
            picture.texels[size_t{y} * picture.width + x] = colour;
    }
}

// A vertical blend from the top colour to the bottom one (alpha included).
void Gradient(Picture& picture, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t top,
              uint32_t bottom) {
    for (uint32_t y = y0; y < y1; ++y) {
        // Runs from 0 on the first row to 255 on the last. The divisor is the height less one, so
        // an area needs at least two rows; the 64-row plate areas divide by 63.
        const uint32_t t = (y - y0) * 255 / (y1 - y0 - 1);
        uint32_t colour = 0;
        for (uint32_t shift = 0; shift < 32; shift += 8) {
            const uint32_t a = top >> shift & 0xFF, b = bottom >> shift & 0xFF;
            colour |= (a + (b - a) * t / 255) << shift;
        }
        Fill(picture, x0, y, x1, y + 1, colour);
    }
}

// Where the title ligature of the table order i sits, and how wide it is.
Glyph16Row TitleCell(size_t i) {
    // Lays the titles out from the first one on each call, wrapping to a new line when the next
    // would cross the page edge. The painter and the glyph rows both use this, which keeps them in
    // agreement. The loop ends only at k == i, so i must be a valid index into kTitles.
    uint32_t x = 0, y = kTitleTop;
    for (size_t k = 0;; ++k) {
        const uint32_t width = BlockTextWidth(kTitles[k].text, kLetterScale) + kMargin;
        if (x + width > kCaptionPicturesPage) x = 0, y += kCell;
        if (k == i) return {int32_t(x), int32_t(y), int32_t(width), int32_t(kCell)};
        x += width;
    }
}

}  // namespace

Picture CaptionFontPicture() {
    Picture picture = Blank();
    for (int i = 0; i < kRows; ++i) {
        const char c = static_cast<char>(32 + i);
        PaintBlockText(picture, (i % kCellsPerLine) * kCell + kMargin,
                       (i / kCellsPerLine) * kCell + kMargin, std::string_view(&c, 1), kLetterScale,
                       0xFFFFFFFFu);
    }
    for (size_t t = 0; t < std::size(kTitles); ++t) {
        const Glyph16Row cell = TitleCell(t);
        PaintBlockText(picture, cell.u + kMargin, cell.v + kMargin, kTitles[t].text, kLetterScale,
                       0xFFFFFFFFu);
    }
    return picture;
}

std::vector<Glyph16Row> CaptionGlyphRows() {
    std::vector<Glyph16Row> rows;
    for (int i = 0; i < kRows; ++i) {
        const char c = static_cast<char>(32 + i);
        // The glyph's box starts at the cell's left edge while the ink starts kMargin further in,
        // so the margin is added to the width.
        const uint32_t width = BlockTextWidth(std::string_view(&c, 1), kLetterScale) + kMargin;
        rows.push_back({int32_t(i % kCellsPerLine * kCell), int32_t(i / kCellsPerLine * kCell),
                        int32_t(width), int32_t(kCell)});
    }
    // Runs after the loop above because it overwrites rows that must already exist.
    for (size_t t = 0; t < std::size(kTitles); ++t)
        rows[kTitles[t].row] = TitleCell(t);
    return rows;
}

Picture NameWindowPicture() {
    Picture picture = Blank();
    const uint32_t box = 0xD0101828u;
    // The label rows of the prompt, one a pad, the last for any other pad mask.
    const std::string_view labels[] = {"1P", "2P", "3P", "4P", "ANY"};
    // The tops are 2, 54, 106, 158 and 210, so the last row ends at 258, above the message box at
    // 264. The 28-texel letters start 10 down, which centres them in the 48-texel row.
    for (uint32_t row = 0; row < 5; ++row) {
        const uint32_t top = kLabelRowTop + row * kLabelRowStep;
        Fill(picture, kLabelLeft, top, kLabelWideRight, top + kLabelRowHeight, box);
        PaintBlockText(picture, kLabelLeft + 4, top + 10, labels[row], 4, 0xFFFFE040u);
    }
    const struct {
        PromptArt art;
        std::string_view text;
    } messages[] = {{kPromptMessage, "RUN-IN CHANCE!"},
                    {kPromptHint, "PRESS START TO RUN IN"},
                    {kPromptMarker, "2ND"}};
    for (const auto& m : messages) {
        Fill(picture, m.art.left, m.art.top, m.art.right, m.art.bottom, box);
        // Letters at scale 3 are 21 texels tall, so an offset of 5 nearly centres them in the
        // 32-texel boxes.
        PaintBlockText(picture, m.art.left + 4, m.art.top + 5, m.text, 3, 0xFFFFFFFFu);
    }
    // The plate: a navy band, gold edges, a dark tab and a light accent.
    Gradient(picture, kBand.left, kBand.top, kBand.right, kBand.bottom, 0xE0304C9Cu, 0xE00C1434u);
    Gradient(picture, kGold.left, kGold.top, kGold.right, kGold.bottom, 0xFFFFE9A0u, 0xFFB07A10u);
    Gradient(picture, kTab.left, kTab.top, kTab.right, kTab.bottom, 0xE8343C50u, 0xE8101420u);
    Gradient(picture, kAccent.left, kAccent.top, kAccent.right, kAccent.bottom, 0xFF90D0FFu,
             0xFF3080C0u);
    return picture;
}

}  // namespace datakit
