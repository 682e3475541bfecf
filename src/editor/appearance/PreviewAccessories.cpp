// What the preview wrestler carries: the working accessories, or, while an accessory list
// holds, the unlocked one under its cursor.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"

namespace bex {

namespace {

constexpr size_t kWornAccessories = 5;

}  // namespace

void AppearanceCategory::UpdatePreviewAccessories() {
    for (size_t k = 0; k < kWornAccessories; ++k)
        editor.requests[WrestlerEditor::kPreviewAccessories + k] = editor.wrestler.accessories[k];
    if (appearanceItem < kFirstAccessoryItem || appearanceItem >= kWeaponItem) return;
    if (!AppearancePageClock().Crossed(45)) return;
    const std::span<const AccessoryRow> rows = CurrentAccessoryList();
    const int row = editor.ListRowIndex();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const uint8_t number = rows[static_cast<size_t>(row)].number;
    if (IsAppearanceUnlocked(number))
        editor
            .requests[WrestlerEditor::kPreviewAccessories + appearanceItem - kFirstAccessoryItem] =
            number;
}

}  // namespace bex
