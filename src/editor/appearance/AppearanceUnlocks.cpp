// The accessory unlock mask: the settings record's unlock bytes, with number 255 (no
// accessory) always allowed.
#include <span>

#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Byte 31 with its top bit is number 31 * 8 + 7 = 255, the entry for no accessory.
constexpr size_t kAlwaysOnByte = 31;
constexpr uint8_t kAlwaysOnBit = 0x80;

}  // namespace

void AppearanceCategory::RefreshAppearanceUnlocks() {
    editor.wrestler.appearanceUnlockMask.fill(0);
    Shell().settings.GetUnlockBits(std::span<uint8_t, kUnlockByteCount>(
        editor.wrestler.appearanceUnlockMask.data(), kUnlockByteCount));
    // Set after the settings bytes are fetched, since they fill the same array and could clear the
    // bit.
    editor.wrestler.appearanceUnlockMask[kAlwaysOnByte] |= kAlwaysOnBit;
}

bool AppearanceCategory::IsAppearanceUnlocked(int number) const {
    if (number == kNoAccessory) return true;
    if (number < 0 || number > kNoAccessory) return false;
    // Eight numbers share a byte, lowest bit first: number 20 is bit 4 of byte 2.
    const uint8_t byte = editor.wrestler.appearanceUnlockMask[static_cast<size_t>(number) / 8];
    return (byte >> (number % 8)) & 1;
}

}  // namespace bex
