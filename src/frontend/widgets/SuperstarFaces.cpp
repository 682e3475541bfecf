/*
 * Finds the atlas and the texture rectangle that show a superstar's picture. AtlasOf and CellOf
 * both ask ShowsLocked first, so a locked superstar gets an atlas and a cell that belong together.
 * Other ids go by ranges and a five-column grid, apart from a few fixed cells.
 */
#include "frontend/menu/GameMenu.h"
#include "frontend/widgets/SuperstarFaceBatch.h"

namespace bex {

namespace {

// One fifth of the texture, so it has to stay 1 / kColumns.
constexpr float kCell = 0.2f;
constexpr int kColumns = 5;

struct LockedCell {
    uint8_t id;
    int column;
};
// The locked pictures: atlas 2, row 4.
constexpr LockedCell kLockedCells[] = {{11, 0}, {21, 1}, {40, 2}, {39, 3}};
constexpr int kLockedRow = 4;

struct FixedCell {
    uint8_t id;
    int column, row;
};
constexpr FixedCell kFixedCells[] = {{100, 3, 1}, {101, 3, 3}, {125, 0, 2}};

FaceRect Cell(int column, int row) {
    return {kCell * static_cast<float>(column), kCell * static_cast<float>(row),
            kCell * static_cast<float>(column + 1), kCell * static_cast<float>(row + 1)};
}

}  // namespace

namespace SuperstarFaces {

const std::array<const char*, kAtlases> kAtlasNames = {
    "Menu\\superster_pictures\\superstars_1", "Menu\\superster_pictures\\superstars_2",
    "Menu\\superster_pictures\\superstars_3", "Menu\\superster_pictures\\superstars_4",
    "Menu\\superster_pictures\\superstars_5"};

bool ShowsLocked(uint8_t id) {
    for (const LockedCell& locked : kLockedCells) {
        if (locked.id == id) return !GameMenu::IsSuperstarUnlocked(id);
    }
    return false;
}

int AtlasOf(uint8_t id) {
    if (ShowsLocked(id)) return kLockedAtlas;
    if (id <= 24) return 0;
    if (id <= 46) return 1;
    if (id <= 71) return 3;
    // 125 must be caught here, since the next test would put it in atlas 2.
    if (id <= 99 || id == 125) return 4;
    if (id <= 127) return 2;
    return -1;
}

FaceRect CellOf(uint8_t id, bool fixedCellFor125) {
    if (ShowsLocked(id)) {
        for (const LockedCell& locked : kLockedCells) {
            if (locked.id == id) return Cell(locked.column, kLockedRow);
        }
    }
    for (const FixedCell& fixed : kFixedCells) {
        if (fixed.id == id && (id != 125 || fixedCellFor125)) return Cell(fixed.column, fixed.row);
    }
    // Id 47 becomes 50, which is column 0 of row 10. Its top coordinate is then 2.0, so rows above
    // 4 reach the right cell only when texture addressing wraps.
    const int k = id >= 47 && id <= 99 ? id + 3 : id;
    return Cell(k % kColumns, k / kColumns);
}

}  // namespace SuperstarFaces

void SuperstarFaceBatch::GetFaceUV(uint8_t id, FaceRect& out) {
    out = SuperstarFaces::CellOf(id);
}

}  // namespace bex
