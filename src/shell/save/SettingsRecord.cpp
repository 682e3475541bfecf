/*
 * Keeps the player's persistent settings in one save image and pushes them into the running game.
 * The option and unlock setters compare before they store and raise the changed flag only for a
 * real difference, which is what the auto-save looks at. Apply repairs the image first and then
 * hands its values to the pads, camera and sound. The edit block is only borrowed through a
 * pointer and a length.
 */
#include "shell/save/SettingsRecord.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "common/DebugText.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"
#include "shell/save/SettingsTargets.h"
#include "shell/save/StorageDevices.h"

namespace bex {

namespace {

constexpr size_t kShaderSwitchOffset = 881;
constexpr size_t kEditRecordSize = 452;
constexpr int kEditRecordCount = 16;

namespace SavedRuleFlag {
// The digits in these names are the mask in hex: kBit10 is 0x10, not bit ten.
constexpr uint32_t kBit4 = 0x4;
constexpr uint32_t kBit2 = 0x2;
constexpr uint32_t kBit8 = 0x8;
constexpr uint32_t kBit10000 = 0x10000;
constexpr uint32_t kBit10 = 0x10;
constexpr uint32_t kSecondBit8000 = 0x8000;
}  // namespace SavedRuleFlag

// The option bytes that mirror bits of the rules' first flag word.
constexpr std::pair<int, uint32_t> kRuleOptions[] = {
    {Option::kRuleBit4, SavedRuleFlag::kBit4},   {Option::kRuleBit2, SavedRuleFlag::kBit2},
    {Option::kRuleBit8, SavedRuleFlag::kBit8},   {Option::kRuleBit10000, SavedRuleFlag::kBit10000},
    {Option::kRuleBit10, SavedRuleFlag::kBit10},
};

template <size_t N>
bool CopyIn(std::array<uint8_t, N>& to, std::span<const uint8_t, N> from) {
    if (std::equal(from.begin(), from.end(), to.begin())) return false;
    std::copy(from.begin(), from.end(), to.begin());
    return true;
}

}  // namespace

// The thresholds add up: 105 unlocks earn the bits for 50, 70 and 100, so 0x1C00, and 178 or more
// earn all of 0x7C00.
uint16_t RankBitsForUnlockCount(int count) {
    uint16_t bits = 0;
    if (count >= 50) bits |= RankBit::k50Unlocks;
    if (count >= 70) bits |= RankBit::k70Unlocks;
    if (count >= 100) bits |= RankBit::k100Unlocks;
    if (count >= 110) bits |= RankBit::k110Unlocks;
    if (count >= 178) bits |= RankBit::k178Unlocks;
    return bits;
}

SettingsRecord::SettingsRecord() : image_(SystemSaveImage::Defaults()) {
    // Also fills the text form, which would otherwise start empty. The auto-save switch stays 0
    // until the first Apply, whatever the default image holds.
    SetRememberedDevice(0);
}

void SettingsRecord::Apply() {
    // Must come before the mappings are pushed, or the pads would receive the bad values.
    DropUnmappableButtons();
    for (int pad = 0; pad < kSavedPadCount; ++pad)
        ApplyPadButtonMapping(pad, image_.padMappings[pad]);
    ApplyCameraViewportReset();
    autoSave_ = image_.autoSave;

    int unlocks = 0;
    for (size_t i = 0; i < kRankedUnlockBytes; ++i)
        unlocks += std::popcount(image_.unlockBits[i]);
    // Only the counted bits are replaced. A word of 0x0403 with 72 unlocks becomes 0x0C03: the
    // bits for 50 and 70 are set and the low bits stay.
    image_.rankWord = static_cast<uint16_t>((image_.rankWord & ~RankBit::kAllCounted) |
                                            RankBitsForUnlockCount(unlocks));

    const auto& options = image_.options;
    ApplySoundOption(options[Option::kSoundMode]);
    ApplyBgmVolume(options[Option::kMusicVolume]);
    ApplyVoiceVolume(options[Option::kVoiceVolume]);
    ApplySeVolume(options[Option::kSeVolume]);

    for (const auto& [option, bit] : kRuleOptions)
        ApplyRuleFlag(bit, options[option] != 0);
    ApplySecondRuleFlag(SavedRuleFlag::kSecondBit8000, options[Option::kSecondRuleBit8000] != 0);

    ApplyParticleSwitch(options[Option::kParticles] != 0);
    ApplyMatchSwitch(options[Option::kMatchSwitch] != 0);
}

// A saved mapping that names no single button (0xFFFFFFFF would press start and back too)
// becomes none, here and in the record, so the next save writes a sound value.
void SettingsRecord::DropUnmappableButtons() {
    int dropped = 0;
    int firstPad = 0;
    size_t firstEntry = 0;
    uint32_t firstValue = 0;
    for (int pad = 0; pad < kSavedPadCount; ++pad) {
        for (size_t k = 0; k < image_.padMappings[pad].size(); ++k) {
            uint32_t& bit = image_.padMappings[pad][k];
            if (PadBit::IsMappableButton(bit)) continue;
            // Only the first bad entry is remembered, before it is zeroed, so a record full of
            // them still gives a single debug line.
            if (dropped++ == 0) {
                firstPad = pad;
                firstEntry = k;
                firstValue = bit;
            }
            bit = 0;
        }
    }
    if (dropped == 0) return;
    DebugLine(
        "%s: %d pad button mapping(s) name no pad button and read as none (first: pad %d "
        "entry %zu, 0x%08X)",
        kSystemSavePath, dropped, firstPad, firstEntry, firstValue);
}

void SettingsRecord::DefaultOptions(std::span<uint8_t, kOptionCount> out) {
    const auto defaults = DefaultOptionBytes();
    std::copy(defaults.begin(), defaults.end(), out.begin());
}

void SettingsRecord::GetOptions(std::span<uint8_t, kOptionCount> out) const {
    std::copy(image_.options.begin(), image_.options.end(), out.begin());
}

void SettingsRecord::SetOptions(std::span<const uint8_t, kOptionCount> options) {
    if (CopyIn(image_.options, options)) changed_ = true;
}

void SettingsRecord::GetUnlockBits(std::span<uint8_t, kUnlockByteCount> out) const {
    std::copy(image_.unlockBits.begin(), image_.unlockBits.end(), out.begin());
}

void SettingsRecord::SetUnlockBits(std::span<const uint8_t, kUnlockByteCount> bits) {
    if (CopyIn(image_.unlockBits, bits)) changed_ = true;
}

void SettingsRecord::StoreOptionFlags(uint32_t rulesFlags) {
    // Works on a copy and stores it through SetOptions, so unchanged flags do not mark the record.
    // Flags of 0x12 set the options for 0x10 and 0x2 to 1 and the other three to 0.
    std::array<uint8_t, kOptionCount> options = image_.options;
    for (const auto& [option, bit] : kRuleOptions)
        options[option] = (rulesFlags & bit) != 0;
    SetOptions(options);
}

void SettingsRecord::AttachEditBuffer(std::span<uint8_t> block) {
    // The block stays the caller's and must outlive its use here; detach it before freeing it.
    editBuffer_ = block.data();
    editLength_ = block.size();
}

void SettingsRecord::DetachEditBuffer() {
    editBuffer_ = nullptr;
    editLength_ = 0;
}

void SettingsRecord::UnlockAll() {
    image_.unlockBits.fill(0xFF);
    // Survives the recount in Apply: 32 full bytes are 256 unlocks, which earn all the counted
    // bits again.
    image_.rankWord = 0x7FFF;
    Apply();
}

void SettingsRecord::FixEditBlock() {
    if (editBuffer_ == nullptr || editLength_ != kEditBlockSize) return;
    if (Shell().app.flags.deviceCapsFlags & DeviceCaps::kShaders) return;
    for (int k = 0; k < kEditRecordCount; ++k) {
        // The last switch is at 881 + 452 * 15 = 7661, inside the 7696 bytes checked above. Values
        // other than 1 are left alone.
        uint8_t& shaderSwitch = editBuffer_[kShaderSwitchOffset + kEditRecordSize * k];
        if (shaderSwitch == 1) shaderSwitch = 0;
    }
}

void SettingsRecord::SetRememberedDevice(int32_t device) {
    rememberedDevice_ = device;
    // Device 3 reads "03". The 12 bytes hold even the longest 32-bit number with its sign and end
    // mark.
    std::snprintf(rememberedDeviceText_.data(), rememberedDeviceText_.size(), "%02d", device);
}

}  // namespace bex
