// The whole-body changes of the appearance: an easy-setting preset, and the backup the
// easy-setting page takes when it opens and puts back on back.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"

namespace bex {

namespace {

constexpr uint8_t kMaleBody = 1;
constexpr uint8_t kAppearanceValuesFemaleBody = 2;

}  // namespace

void AppearanceCategory::ApplyAppearancePreset(int preset) {
    const bool female = editor.wrestler.bodyGender > kMaleBody;
    editor.wrestler.bodyGender = female ? kAppearanceValuesFemaleBody : kMaleBody;
    // Past the table's rows the row reads as zeros, as a row past its count does.
    const AppearancePresetRow& row =
        EditLists::AppearancePreset(female ? editor.lists.femalePresets : editor.lists.malePresets,
                                    preset < 0 ? kPresetRows : static_cast<size_t>(preset));
    editor.wrestler.bodyByte = 0;
    editor.wrestler.partModels = row.models;
    editor.wrestler.partTextures = row.textures;
    for (int slot = 0; slot < kAppearancePartSlots; ++slot) {
        editor.wrestler.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour =
            row.colours[static_cast<size_t>(slot)];
    }
    editor.wrestler.accessories.fill(kNoAccessory);
    for (ItemBlock& block : editor.wrestler.itemBlocks)
        block.scale.fill(0);
    editor.wrestler.scaleBackup.fill(0);
    editor.requests[WrestlerEditor::kPreviewRebuild] = 1;
}

void AppearanceCategory::BackupAppearance() {
    appearanceBackup.partModels = editor.wrestler.partModels;
    appearanceBackup.partTextures = editor.wrestler.partTextures;
    appearanceBackup.itemBlocks = editor.wrestler.itemBlocks;
    appearanceBackup.bodyByte = editor.wrestler.bodyByte;
}

void AppearanceCategory::RestoreAppearance() {
    editor.wrestler.partModels = appearanceBackup.partModels;
    editor.wrestler.partTextures = appearanceBackup.partTextures;
    editor.wrestler.itemBlocks = appearanceBackup.itemBlocks;
    editor.wrestler.bodyByte = appearanceBackup.bodyByte;
}

}  // namespace bex
