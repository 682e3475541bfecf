#include "shell/app/AppShell.h"

namespace bex {

namespace {
constexpr size_t kOptionsOffset = 4 * kControllerSetupBytes;

uint32_t ReadWord(const uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void WriteWord(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
}  // namespace

void AppShell::LoadControlSetup(std::span<const uint8_t, kControlSetupBytes> records) {
    for (int slot = 0; slot < 4; ++slot) {
        input.Slot(slot).setups[1].Read(
            records.subspan(slot * kControllerSetupBytes).first<kControllerSetupBytes>());
    }
    flags.gameOptions = ReadWord(&records[kOptionsOffset]);
    flags.featureOffOptions = ReadWord(&records[kOptionsOffset + 4]);
}

void AppShell::StoreControlSetup(std::span<uint8_t, kControlSetupBytes> records) const {
    for (int slot = 0; slot < 4; ++slot) {
        input.Slot(slot).setups[1].Write(
            records.subspan(slot * kControllerSetupBytes).first<kControllerSetupBytes>());
    }
    WriteWord(&records[kOptionsOffset], flags.gameOptions);
    WriteWord(&records[kOptionsOffset + 4], flags.featureOffOptions);
}

}  // namespace bex
