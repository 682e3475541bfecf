// The superstar pictures of the editor's pages: the cell of a picture id on its sheet, and the
// large sign card loaded by number.
#include <array>
#include <cstdio>

#include "editor/WrestlerEditor.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/menu/GameMenu.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kCell = 0.2f;
constexpr int kColumns = 5;
// Picture ids above this have no cell; they show the empty picture.
constexpr int kLastPicture = 96;
// The empty and placeholder pictures' sheet.
constexpr int kPlaceholderSheet = 2;

struct PictureRange {
    int first;
    int sheet;
};
// From the highest range down.
constexpr std::array<PictureRange, 4> kRanges = {{{72, 4}, {47, 3}, {25, 1}, {0, 0}}};

struct LockedCell {
    int id;
    float u, v;
};
constexpr std::array<LockedCell, 4> kLockedCells = {
    {{11, 0.0f, 0.8f}, {21, 0.2f, 0.8f}, {39, 0.6f, 0.8f}, {40, 0.4f, 0.8f}}};

int PlaceCell(int pictureId, float& u, float& v) {
    u = 0.0f;
    v = 0.0f;
    if (pictureId < 0 || pictureId > kLastPicture) return kPlaceholderSheet;
    for (const LockedCell& locked : kLockedCells) {
        if (locked.id != pictureId ||
            GameMenu::IsSuperstarUnlocked(static_cast<uint8_t>(pictureId)))
            continue;
        u = locked.u;
        v = locked.v;
        return kPlaceholderSheet;
    }
    // Id 90 shares the cell of 91.
    const int id = pictureId == 90 ? 91 : pictureId;
    for (const PictureRange& range : kRanges) {
        if (id < range.first) continue;
        const int k = id - range.first;
        u = kCell * static_cast<float>(k % kColumns);
        // The last sheet's first row sits at v 1.0, the same row once the texture wraps.
        v = id >= 72 && id <= 76 ? 1.0f : kCell * static_cast<float>(k / kColumns);
        return range.sheet;
    }
    return kPlaceholderSheet;
}

}  // namespace

int WrestlerEditor::SetPictureCell(int pictureId, float& u, float& v) {
    const int sheet = PlaceCell(pictureId, u, v);
    if (RenderDevice* device = Shell().app.Device()) {
        const TextureEntry* entry = textures[kPictures1 + static_cast<size_t>(sheet)];
        device->SetTexture(0, entry ? entry->texture : nullptr);
    }
    return sheet;
}

TextureEntry* WrestlerEditor::LoadScPicture(int number) {
    ReleaseScreenTexture(scPicture);
    char name[32];
    std::snprintf(name, sizeof name, "Ruvex\\scdds\\SC%.3d", number);
    scPicture = Engine().textures.LoadTexture(name, 0);
    return scPicture;
}

}  // namespace bex
