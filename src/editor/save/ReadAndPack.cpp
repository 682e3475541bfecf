#include "editor/save/ReadAndPack.h"

#include <algorithm>

#include "common/DebugText.h"
#include "editor/WrestlerEditor.h"
#include "editor/save/SaveScreen.h"
#include "editor/superstar/SaveEditedSuperstar.h"
#include "shell/ShellObjects.h"
#include "shell/save/RefusedSaveCopy.h"

namespace bex {

namespace {

constexpr int kDevice = 0;

// A new directory: every slot empty, every record zero; never what the buffer held before.
void ClearBlock(std::span<uint8_t, edit_block::kBytes> block) {
    std::fill(block.begin(), block.end(), uint8_t{0});
    std::fill_n(block.begin() + edit_block::kStatuses, edit_block::kSlots,
                SlotDirectoryMirror::kEmpty);
}

}  // namespace

bool SaveEditedSuperstar(WrestlerEditor& editor) {
    ShellObjects& shell = Shell();
    const std::span<uint8_t> buffer = shell.settings.EditBuffer();
    if (buffer.size() != edit_block::kBytes) {
        DebugLine("Save Failed  %s: no edit block to pack into", kEditSavePath);
        return false;
    }
    const std::span<uint8_t, edit_block::kBytes> block(buffer.data(), edit_block::kBytes);
    if (editor.Save().NewSaveFile()) {
        if (!KeepRefusedSave(kEditSave)) return false;
        ClearBlock(block);
    } else if (!shell.storage.ReadSave(kDevice, kEditSave)) {
        // The other fifteen slots would be written from whatever the buffer holds.
        DebugLine("Save Failed  %s: the edit save cannot be read again", kEditSavePath);
        return false;
    }
    SaveEditedSuperstar(editor.wrestler, editor.slotDirectory, editor.currentSlot, block);
    shell.saveFlow.editDevice = kDevice;
    return true;
}

}  // namespace bex
