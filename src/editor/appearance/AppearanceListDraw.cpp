// The rows of the appearance lists: models, textures, presets, skin swatches, accessories and
// the picture of the weapon under the cursor.
#include <string>

#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/appearance/AppearanceQuads.h"
#include "frontend/FrontendObjects.h"

namespace bex {

using namespace appearance_draw;

namespace {

constexpr float kRowX = -5.5f;
constexpr float kFirstRowY = 5.5f;
constexpr float kRowStep = 1.5f;
constexpr float kRowScale = 1.2f;
constexpr int kTextureRowLimit = 64;
constexpr char kLockedName[] = "????";
constexpr float kShadeAlpha = 0.6f;
constexpr uint32_t kSkinColours[3] = {0xFFFAEFu, 0x825A57u, 0xC19D8Au};
constexpr float kSkinTop = 4.25f;
constexpr float kSkinStep = 4.25f;
constexpr float kSkinHalf = 1.0f;
constexpr int kSheetCells = 16;
constexpr float kWeaponHalf = 1.0f;

template <size_t Width>
std::string RowName(const TextRow<Width>& row) {
    // The name ends at the first zero or at the full width, so a row that fills its width without
    // a terminator is still read within bounds.
    size_t n = 0;
    while (n < Width && row[n] != 0)
        ++n;
    return std::string(row.data(), n);
}

float RowY(int i) {
    // Rows run downwards from the top: row 0 is at 5.5 and row 3 at 1.0.
    return kFirstRowY - kRowStep * static_cast<float>(i);
}

}  // namespace

void AppearanceCategory::DrawModelList(float alpha) {
    const Matrix world = WindowPlacement(editor, kListWindow);
    const int count = ListEntryCount();
    for (int i = 0; i < WrestlerEditor::kListRows; ++i) {
        const int row = editor.listPage * WrestlerEditor::kListRows + i;
        // The last page may be partly filled, so drawing stops at the first row past the entries.
        if (row >= count) break;
        QueueText(ModelDisplayName(editor.lists.partModels, row).c_str(), kRowX, RowY(i), kRowScale,
                  alpha, world);
    }
}

void AppearanceCategory::DrawTextureList(float alpha) {
    const Matrix world = WindowPlacement(editor, kListWindow);
    const int count = CurrentTextureCount();
    const int model = CurrentModel();
    for (int i = 0; i < WrestlerEditor::kListRows; ++i) {
        const int row = editor.listPage * WrestlerEditor::kListRows + i;
        // Both limits are tested before the variant is read, so a count above 64 still draws no
        // more than 64 names. A count of zero ends the loop before the model is used as an index.
        if (row >= count || row >= kTextureRowLimit) break;
        const auto& name = editor.lists.partModels.rows[static_cast<size_t>(model)]
                               .variants[static_cast<size_t>(row)];
        QueueText(RowName(name).c_str(), kRowX, RowY(i), kRowScale, alpha, world);
    }
}

void AppearanceCategory::DrawPresetList(float alpha) {
    const Matrix world = WindowPlacement(editor, kListWindow);
    // A bodyGender of 0 or 1 takes the male presets, and anything higher the female ones.
    const AppearancePresetTable& table =
        editor.wrestler.bodyGender > 1 ? editor.lists.femalePresets : editor.lists.malePresets;
    const int count = ListEntryCount();
    for (int i = 0; i < WrestlerEditor::kListRows; ++i) {
        const int row = editor.listPage * WrestlerEditor::kListRows + i;
        if (row >= count) break;
        QueueText(RowName(table.rows[static_cast<size_t>(row)].name).c_str(), kRowX, RowY(i),
                  kRowScale, alpha, world);
    }
}

void AppearanceCategory::DrawSkinSwatches(float alpha) {
    const Matrix world = WindowPlacement(editor, kListWindow);
    for (int i = 0; i < 3; ++i) {
        // The swatch centres fall at 4.25, 0 and -4.25, the same places as the three rows of the
        // skin cursor. A change to the spacing has to be made in both.
        const float y = kSkinTop - kSkinStep * static_cast<float>(i);
        DrawFlatQuad(editor, nullptr, kWholePicture, -kSkinHalf, y + kSkinHalf, kSkinHalf,
                     y - kSkinHalf, Colour(kSkinColours[i], alpha), world);
    }
}

void AppearanceCategory::DrawAccessoryList(float alpha) {
    const Matrix world = WindowPlacement(editor, kListWindow);
    const std::span<const AccessoryRow> rows = CurrentAccessoryList();
    for (int i = 0; i < WrestlerEditor::kListRows; ++i) {
        const int row = editor.listPage * WrestlerEditor::kListRows + i;
        if (row >= static_cast<int>(rows.size())) break;
        const AccessoryRow& entry = rows[static_cast<size_t>(row)];
        const float y = RowY(i);
        // The unlock test goes by the number stored in the entry, not by its row in the list.
        if (IsAppearanceUnlocked(entry.number)) {
            QueueText(RowName(entry.name).c_str(), kRowX, y, kRowScale, alpha, world);
            continue;
        }
        // A locked row is shaded from -6 to 6 across and one full row step in height, so
        // neighbouring locked rows join without a gap. The shade is drawn before the text to lie
        // behind it, and its 0.6 is multiplied by alpha so that both fade together.
        DrawFlatQuad(editor, nullptr, kWholePicture, kRowX - 0.5f, y + kRowStep / 2, -kRowX + 0.5f,
                     y - kRowStep / 2, Colour(0x000000u, kShadeAlpha * alpha), world);
        QueueText(kLockedName, kRowX, y, kRowScale, alpha, world);
    }
}

void AppearanceCategory::DrawWeaponPicture() {
    const std::span<const AccessoryRow> rows = CurrentAccessoryList();
    const int row = editor.ListRowIndex();
    // Row 0 is "none"; it has no picture.
    if (row < 1 || row >= static_cast<int>(rows.size())) return;
    const uint8_t n = rows[static_cast<size_t>(row)].number;
    // A locked weapon gets no picture, just as the list hides its name.
    if (!IsAppearanceUnlocked(n)) return;
    const TextureEntry* sheet = Frontend().lists.ItemIconSheet();
    if (!sheet) return;
    // The sheet is a grid of 16 by 16 cells, enough for every value of a byte. The remainder picks
    // the column and the whole division the row: number 37 gives column 5 and row 2, so u is
    // 0.3125 and v is 0.125.
    const float u = static_cast<float>(n % kSheetCells) / kSheetCells;
    const float v = static_cast<float>(n / kSheetCells) / kSheetCells;
    // The picture has its own fixed translation instead of the list window's placement, so it does
    // not move with the window, and it is drawn at full alpha.
    DrawFlatQuad(editor, sheet, {u, v, u + 1.0f / kSheetCells, v + 1.0f / kSheetCells},
                 -kWeaponHalf, kWeaponHalf, kWeaponHalf, -kWeaponHalf, Colour(0xFFFFFFu, 1.0f),
                 Matrix::Translation(16.0f, -10.0f, -60.0f));
}

}  // namespace bex
