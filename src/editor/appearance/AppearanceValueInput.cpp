// The values an appearance page changes: model, texture and accessory on confirm, scale and
// colour at once.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kAppearanceValueInputShoulderBits = PadBit::kButton6 | PadBit::kButton7;
constexpr int8_t kAppearanceValueInputLeft = 4;
constexpr int8_t kAppearanceValueInputRight = 6;
constexpr int kColourCue = 18;
constexpr int8_t kScaleLimit = 50;
constexpr uint8_t kLastColour = 9;

// The held direction of a page's value input; 5 (none) while a shoulder button is held.
int8_t ValueDirection(const WrestlerEditor& editor) {
    // The pad number is tested first, so an invalid one never reaches the held buttons or the
    // direction array below.
    if (editor.controllingPad >= PadState::kPads ||
        (Shell().pads.Held(editor.controllingPad) & kAppearanceValueInputShoulderBits) != 0)
        return 5;
    return Frontend().menuInput.menuDirection[editor.controllingPad];
}

}  // namespace

bool AppearanceCategory::ConfirmModel() {
    const int slot = AppearanceItemInfo(appearanceItem).partSlot;
    const int row = editor.ListRowIndex();
    if (slot < 0 || row >= ListEntryCount()) return false;
    const auto s = static_cast<size_t>(slot);
    // Texture numbers count within one model's variants, so a different model starts again at
    // texture 0. Confirming the same model keeps its texture. The comparison has to come before
    // the new model is stored.
    if (row != editor.wrestler.partModels[s]) editor.wrestler.partTextures[s] = 0;
    editor.wrestler.partModels[s] = static_cast<uint8_t>(row);
    return true;
}

bool AppearanceCategory::ConfirmTexture() {
    const int slot = AppearanceItemInfo(appearanceItem).partSlot;
    const int row = editor.ListRowIndex();
    if (slot < 0 || row >= CurrentTextureCount()) return false;
    // The record and the preview are changed together, so the preview shows the new texture
    // without waiting for a rebuild request.
    editor.wrestler.partTextures[static_cast<size_t>(slot)] = static_cast<uint8_t>(row);
    editor.Preview().ReplacePartTexture(PreviewPartOfItem(), row);
    return true;
}

bool AppearanceCategory::ConfirmAccessory() {
    const int accessory = AppearanceItemInfo(appearanceItem).accessory;
    const std::span<const AccessoryRow> rows = CurrentAccessoryList();
    const int row = editor.ListRowIndex();
    if (accessory < 0 || row >= static_cast<int>(rows.size())) return false;
    const uint8_t number = rows[static_cast<size_t>(row)].number;
    // A locked accessory is refused before anything is stored, so the worn one stays.
    if (!IsAppearanceUnlocked(number)) return false;
    editor.wrestler.accessories[static_cast<size_t>(accessory)] = number;
    return true;
}

void AppearanceCategory::ScaleInput() {
    ItemBlock* block = CurrentItemBlock();
    // On this page the slot cursor picks the axis, 0 to 2 for X, Y and Z.
    if (!block || editor.slotCursor < 0 || editor.slotCursor > 2) return;
    // Directions are ignored while the cursor is still gliding. Otherwise each call moves the
    // value by one step and stops at -50 or 50, which the pages show as 50 and 150.
    if (editor.cursorGlideClock.IsClosed()) {
        int8_t& axis = block->scale[static_cast<size_t>(editor.slotCursor)];
        const int8_t direction = ValueDirection(editor);
        if (direction == kAppearanceValueInputLeft && axis > -kScaleLimit) {
            --axis;
        } else if (direction == kAppearanceValueInputRight && axis < kScaleLimit) {
            ++axis;
        }
    }
    // Runs on each call that gets past the first check, even when no value changed.
    CopyHeadScale();
}

void AppearanceCategory::ColourInput() {
    ItemBlock* block = CurrentItemBlock();
    if (!block || partPageTab != kColourTab) return;
    const int8_t direction = ValueDirection(editor);
    uint8_t& colour = block->colour;
    if (direction == kAppearanceValueInputLeft) {
        // The colours wrap around: left from 0 gives 9 and right from 9 gives 0. A stored number
        // above 9 is brought back into range by the first press, to 9 on left and to 0 on right.
        colour = colour == 0 || colour > kLastColour ? kLastColour : colour - 1;
    } else if (direction == kAppearanceValueInputRight) {
        colour = colour >= kLastColour ? 0 : colour + 1;
    } else {
        // Leaves before the sound and the preview update, so both happen only on a press that
        // changes the colour.
        return;
    }
    PlayMenuSound(kColourCue);
    editor.Preview().ReplacePartColour(PreviewPartOfItem(), colour);
}

}  // namespace bex
