// The whole-body changes of the appearance: an easy-setting preset, and the backup the
// easy-setting page takes when it opens and puts back on back.
#include "editor/WrestlerEditor.h"

namespace bex {

namespace {

constexpr uint8_t kMaleBody = 1;
constexpr uint8_t kAppearanceValuesFemaleBody = 2;

}  // namespace

void WrestlerEditor::ApplyAppearancePreset(int preset) {
    const bool female = wrestler.bodyGender > kMaleBody;
    wrestler.bodyGender = female ? kAppearanceValuesFemaleBody : kMaleBody;
    // Past the table's rows the row reads as zeros, as a row past its count does.
    const AppearancePresetRow& row =
        EditLists::AppearancePreset(female ? lists.femalePresets : lists.malePresets,
                                    preset < 0 ? kPresetRows : static_cast<size_t>(preset));
    wrestler.bodyByte = 0;
    wrestler.partModels = row.models;
    wrestler.partTextures = row.textures;
    for (int slot = 0; slot < kAppearancePartSlots; ++slot) {
        wrestler.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour =
            row.colours[static_cast<size_t>(slot)];
    }
    wrestler.accessories.fill(kNoAccessory);
    for (ItemBlock& block : wrestler.itemBlocks)
        block.scale.fill(0);
    wrestler.scaleBackup.fill(0);
    requests[kPreviewRebuild] = 1;
}

void WrestlerEditor::BackupAppearance() {
    appearanceBackup.partModels = wrestler.partModels;
    appearanceBackup.partTextures = wrestler.partTextures;
    appearanceBackup.itemBlocks = wrestler.itemBlocks;
    appearanceBackup.bodyByte = wrestler.bodyByte;
}

void WrestlerEditor::RestoreAppearance() {
    wrestler.partModels = appearanceBackup.partModels;
    wrestler.partTextures = appearanceBackup.partTextures;
    wrestler.itemBlocks = appearanceBackup.itemBlocks;
    wrestler.bodyByte = appearanceBackup.bodyByte;
}

}  // namespace bex
