// Owner: faces
#include <cstdint>
#include <string>
#include <string_view>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kCells = 5;
constexpr uint32_t kCellSide = 64;
constexpr uint32_t kMenuFaceFilesSide = kCells * kCellSide;
constexpr uint32_t kDigitScale = 3;
constexpr uint32_t kWordScale = 2;
constexpr int kAtlases = 5;
constexpr uint32_t kTransparent = 0x00000000u;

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

// The roster id a cell of an atlas shows, the number in the superstar's name and big picture:
// the game takes ids 0..24 from the first atlas, 25..46 from the second, 47..71 from the fourth
// and 72..96 from the fifth, cell by cell. The third atlas's cells keep their own numbers.
uint32_t CellNumber(int atlas, uint32_t cell) {
    constexpr uint32_t kFirstId[kAtlases] = {0, 25, 0, 47, 72};
    return kFirstId[atlas] + cell;
}

// Five by five opaque cells, each with the number of the superstar it stands for drawn in the
// middle, or the word of a special entry.
Picture FaceAtlas(int atlas) {
    Picture picture{kMenuFaceFilesSide, kMenuFaceFilesSide,
                    std::vector<uint32_t>(kMenuFaceFilesSide * kMenuFaceFilesSide, 0)};
    for (uint32_t cell = 0; cell < kCells * kCells; ++cell) {
        const uint32_t left = (cell % kCells) * kCellSide;
        const uint32_t top = (cell / kCells) * kCellSide;
        for (uint32_t y = top; y < top + kCellSide; ++y) {
            for (uint32_t x = left; x < left + kCellSide; ++x)
                picture.texels[y * kMenuFaceFilesSide + x] = CellColour(atlas, cell);
        }
        const char* special = SpecialLabel(atlas, cell);
        const std::string text = special ? special : std::to_string(CellNumber(atlas, cell));
        const uint32_t scale = special ? kWordScale : kDigitScale;
        const uint32_t width = BlockTextWidth(text, scale);
        PaintBlockText(picture, left + (kCellSide - width) / 2, top + (kCellSide - 7 * scale) / 2,
                       text, scale, 0xFFFFFFFFu);
    }
    return picture;
}

void FillFaceCell(Picture& picture, uint32_t cell, uint32_t colour) {
    const uint32_t left = (cell % kCells) * kCellSide;
    const uint32_t top = (cell / kCells) * kCellSide;
    for (uint32_t y = top; y < top + kCellSide; ++y) {
        for (uint32_t x = left; x < left + kCellSide; ++x)
            picture.texels[y * kMenuFaceFilesSide + x] = colour;
    }
}

// A rim of the given thickness around the cell, inside it.
void RimFaceCell(Picture& picture, uint32_t cell, uint32_t thickness, uint32_t colour) {
    const uint32_t left = (cell % kCells) * kCellSide;
    const uint32_t top = (cell / kCells) * kCellSide;
    for (uint32_t y = 0; y < kCellSide; ++y) {
        for (uint32_t x = 0; x < kCellSide; ++x) {
            const bool rim = x < thickness || y < thickness || x >= kCellSide - thickness ||
                             y >= kCellSide - thickness;
            if (rim) picture.texels[(top + y) * kMenuFaceFilesSide + left + x] = colour;
        }
    }
}

// The word centred across the cell with its top at y (from the cell's top).
void WordInCell(Picture& picture, uint32_t cell, std::string_view word, uint32_t scale,
                uint32_t y) {
    const uint32_t left = (cell % kCells) * kCellSide;
    const uint32_t top = (cell / kCells) * kCellSide;
    const uint32_t width = BlockTextWidth(word, scale);
    PaintBlockText(picture, left + (kCellSide - width) / 2, top + y, word, scale, 0xFFFFFFFFu);
}

// The third atlas doubles as the pad page's picture sheet: its first eight cells are the slot
// window's ground, the cursor frame, the markers of players 1..4, of the CPU and of a second;
// the markers are drawn white and tinted by the slot's colour. The cells of the special faces
// say what they stand for.
void PaintPadSheet(Picture& picture) {
    constexpr uint32_t kGround = 0xFF303848u;
    FillFaceCell(picture, 0, kGround);
    RimFaceCell(picture, 0, 3, 0xFF8090A8u);
    FillFaceCell(picture, 1, kTransparent);
    RimFaceCell(picture, 1, 6, 0xFFFFE040u);
    constexpr const char* kPlayers[4] = {"1P", "2P", "3P", "4P"};
    for (uint32_t k = 0; k < 4; ++k) {
        FillFaceCell(picture, 2 + k, kTransparent);
        WordInCell(picture, 2 + k, kPlayers[k], 5, 16);
    }
    FillFaceCell(picture, 6, kTransparent);
    WordInCell(picture, 6, "CPU", 3, 21);
    // The second's marker covers the whole window over its owner marker: a band at the top.
    FillFaceCell(picture, 7, kTransparent);
    for (uint32_t y = 0; y < 18; ++y) {
        for (uint32_t x = 0; x < kCellSide; ++x)
            picture.texels[(kCellSide + y) * kMenuFaceFilesSide + 2 * kCellSide + x] = 0xFF205070u;
    }
    WordInCell(picture, 7, "2ND", 2, 2);
    struct Special {
        uint32_t cell;
        const char* word;
    };
    // 117 the hard disk; the locked superstars and the unknown face of a ladder.
    constexpr Special kSpecials[] = {{17, "DISK"}, {20, "?"}, {21, "?"}, {22, "?"}, {23, "?"}};
    for (const Special& special : kSpecials) {
        FillFaceCell(picture, special.cell, kGround);
        const uint32_t scale = std::string_view(special.word).size() > 3 ? 2 : 5;
        WordInCell(picture, special.cell, special.word, scale, (kCellSide - 7 * scale) / 2);
    }
}

}  // namespace

std::vector<ArchiveFile> MenuFaceFiles() {
    std::vector<ArchiveFile> files;
    for (int atlas = 0; atlas < kAtlases; ++atlas) {
        Picture picture = FaceAtlas(atlas);
        if (atlas == 2) PaintPadSheet(picture);
        files.push_back(
            {"TexFiles\\Menu\\superster_pictures\\superstars_" + std::to_string(atlas + 1) + ".bmp",
             BmpBytes(picture, 32)});
    }
    return files;
}

}  // namespace datakit
