/*
 * Copies the in-game setups of slots 0 to 3 and two option words between the live state and one
 * packed byte block. Loading and storing share the layout, so a change to one side needs the same
 * change in the other.
 */
#include "shell/app/AppShell.h"

#include "common/LittleEndian.h"

namespace bex {

namespace {
// The four 38-byte setups come first, so the little-endian option words start at bytes 152 and
// 156.
constexpr size_t kOptionsOffset = 4 * kControllerSetupBytes;

}  // namespace

void AppShell::LoadControlSetup(std::span<const uint8_t, kControlSetupBytes> records) {
    for (int slot = 0; slot < 4; ++slot) {
        input.Slot(slot).setups[1].Read(
            records.subspan(slot * kControllerSetupBytes).first<kControllerSetupBytes>());
    }
    flags.gameOptions = LoadLe32(&records[kOptionsOffset]);
    flags.featureOffOptions = LoadLe32(&records[kOptionsOffset + 4]);
}

void AppShell::StoreControlSetup(std::span<uint8_t, kControlSetupBytes> records) const {
    for (int slot = 0; slot < 4; ++slot) {
        input.Slot(slot).setups[1].Write(
            records.subspan(slot * kControllerSetupBytes).first<kControllerSetupBytes>());
    }
    StoreLe32(&records[kOptionsOffset], flags.gameOptions);
    StoreLe32(&records[kOptionsOffset + 4], flags.featureOffOptions);
}

}  // namespace bex
