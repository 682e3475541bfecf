// Owner: faces
#include <cstdint>
#include <string>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kCells = 5;
constexpr uint32_t kCellSide = 64;
constexpr uint32_t kSide = kCells * kCellSide;
constexpr uint32_t kDigitScale = 3;
constexpr uint32_t kWordScale = 2;
constexpr int kAtlases = 5;

// Every cell of every atlas has a colour of its own, so that a face taken from the wrong cell
// or atlas shows in a picture.
uint32_t CellColour(int atlas, uint32_t cell) {
    const uint32_t red = 60 + 45 * (cell % kCells);
    const uint32_t green = 60 + 45 * (cell / kCells);
    const uint32_t blue = 40 + 50 * static_cast<uint32_t>(atlas);
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

// The cells of "superstars_3" that the select screens show for an entry that is not a
// superstar: they say what choosing them does.
struct SpecialCell {
    uint32_t cell;
    const char* label;
};
constexpr int kSpecialAtlas = 2;
constexpr SpecialCell kSpecialCells[] = {{8, "EDIT"}, {18, "NONE"}, {19, "BACK"}, {24, "EMPTY"}};

const char* SpecialLabel(int atlas, uint32_t cell) {
    if (atlas != kSpecialAtlas) return nullptr;
    for (const SpecialCell& special : kSpecialCells)
        if (special.cell == cell) return special.label;
    return nullptr;
}

// Five by five opaque cells, each with its number (0..24) drawn in the middle, or the word of
// a special entry.
Picture FaceAtlas(int atlas) {
    Picture picture{kSide, kSide, std::vector<uint32_t>(kSide * kSide, 0)};
    for (uint32_t cell = 0; cell < kCells * kCells; ++cell) {
        const uint32_t left = (cell % kCells) * kCellSide;
        const uint32_t top = (cell / kCells) * kCellSide;
        for (uint32_t y = top; y < top + kCellSide; ++y) {
            for (uint32_t x = left; x < left + kCellSide; ++x)
                picture.texels[y * kSide + x] = CellColour(atlas, cell);
        }
        const char* special = SpecialLabel(atlas, cell);
        const std::string text = special ? special : std::to_string(cell);
        const uint32_t scale = special ? kWordScale : kDigitScale;
        const uint32_t width = BlockTextWidth(text, scale);
        PaintBlockText(picture, left + (kCellSide - width) / 2, top + (kCellSide - 7 * scale) / 2,
                       text, scale, 0xFFFFFFFFu);
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> MenuFaceFiles() {
    std::vector<ArchiveFile> files;
    for (int atlas = 0; atlas < kAtlases; ++atlas) {
        files.push_back(
            {"TexFiles\\Menu\\superster_pictures\\superstars_" + std::to_string(atlas + 1) + ".bmp",
             BmpBytes(FaceAtlas(atlas), 32)});
    }
    return files;
}

}  // namespace datakit
