#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/save/SystemSaveImage.h"

namespace bex {

// Rank bits recomputed from the unlock count; the other bits of the word belong to the modes.
namespace RankBit {
constexpr uint16_t k50Unlocks = 0x0400;
constexpr uint16_t k70Unlocks = 0x0800;
constexpr uint16_t k100Unlocks = 0x1000;
constexpr uint16_t k110Unlocks = 0x2000;
constexpr uint16_t k178Unlocks = 0x4000;
constexpr uint16_t kAllCounted = 0x7C00;
}  // namespace RankBit

// The rank bits that a number of unlocks earns.
uint16_t RankBitsForUnlockCount(int count);

// Options, pad mappings, the auto-save switch, the rank word, unlock bits and key
// assignments: the one persistent settings object, and the edit block saved beside it.
class SettingsRecord {
public:
    static constexpr size_t kEditBlockSize = 7696;
    // Only the first 32 unlock bytes count for the rank.
    static constexpr size_t kRankedUnlockBytes = 32;

    SettingsRecord();

    // Pushes the record into the running game.
    void Apply();

    static void DefaultOptions(std::span<uint8_t, kOptionCount> out);
    void GetOptions(std::span<uint8_t, kOptionCount> out) const;
    void SetOptions(std::span<const uint8_t, kOptionCount> options);
    void GetUnlockBits(std::span<uint8_t, kUnlockByteCount> out) const;
    void SetUnlockBits(std::span<const uint8_t, kUnlockByteCount> bits);
    // Options 5, 6, 8, 9 and 10 from the match rules' flag word (pause-menu changes persist).
    void StoreOptionFlags(uint32_t rulesFlags);

    void AttachEditBuffer(std::span<uint8_t> block);
    void DetachEditBuffer();
    std::span<uint8_t> EditBuffer() const { return {editBuffer_, editLength_}; }

    void UnlockAll();
    // After an edit save is loaded: without shader support, the shader switch of each edited
    // superstar is turned off. Acts only on an attached block of the full size.
    void FixEditBlock();

    SystemSaveImage& Image() { return image_; }
    const SystemSaveImage& Image() const { return image_; }

    bool Changed() const { return changed_; }
    void ClearChanged() { changed_ = false; }
    void MarkChanged() { changed_ = true; }
    uint8_t AutoSave() const { return autoSave_; }
    int32_t RememberedDevice() const { return rememberedDevice_; }
    const char* RememberedDeviceText() const { return rememberedDeviceText_.data(); }
    void SetRememberedDevice(int32_t device);

private:
    void DropUnmappableButtons();

    uint8_t autoSave_ = 0;
    int32_t rememberedDevice_ = 0;
    std::array<char, 12> rememberedDeviceText_{};
    bool changed_ = false;
    SystemSaveImage image_;
    uint8_t* editBuffer_ = nullptr;
    size_t editLength_ = 0;
};

}  // namespace bex
