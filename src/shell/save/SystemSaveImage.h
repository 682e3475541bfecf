#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bex {

constexpr size_t kOptionCount = 13;
constexpr size_t kUnlockByteCount = 64;
constexpr size_t kKeyRecordSize = 38;
constexpr int kSavedPadCount = 4;

// One in-game key assignment of an input slot, in its saved layout.
using KeyRecord = std::array<uint8_t, kKeyRecordSize>;
// The bits produced by a pad's analog buttons while the game mapping is on.
using PadMapping = std::array<uint32_t, 8>;

// Indexes of the option bytes.
namespace Option {
constexpr int kDifficulty = 0;
constexpr int kSoundMode = 1;
constexpr int kMusicVolume = 2;
constexpr int kSeVolume = 3;
constexpr int kVoiceVolume = 4;
constexpr int kRuleBit4 = 5;
constexpr int kRuleBit2 = 6;
constexpr int kParticles = 7;
constexpr int kRuleBit8 = 8;
constexpr int kRuleBit10000 = 9;
constexpr int kRuleBit10 = 10;
constexpr int kMatchSwitch = 11;
constexpr int kSecondRuleBit8000 = 12;
}  // namespace Option

constexpr uint8_t kMaxDifficulty = 2;
constexpr uint8_t kMaxVolumeLevel = 15;

// The persistent part of the settings record, written unchanged as the system save:
// exactly kSize bytes, little-endian, no header.
struct SystemSaveImage {
    static constexpr size_t kSize = 380;

    std::array<uint8_t, kOptionCount> options{};
    // Bit b of byte k is unlock 8k + b.
    std::array<uint8_t, kUnlockByteCount> unlockBits{};
    std::array<uint8_t, 3> reserved77{};
    std::array<uint32_t, 2> keptValues{};
    std::array<PadMapping, kSavedPadCount> padMappings{};
    uint8_t autoSave = 0;
    uint8_t reserved217 = 0;
    uint16_t rankWord = 0;
    std::array<KeyRecord, kSavedPadCount> keyRecords{};
    uint32_t gameOptions = 0;
    uint32_t featureOffOptions = 0;

    // The image of a fresh game: default options and pad mappings, everything else 0.
    static SystemSaveImage Defaults();
    static SystemSaveImage FromBytes(std::span<const uint8_t, kSize> bytes);
    std::array<uint8_t, kSize> ToBytes() const;

    // Brings option bytes read from a file into the ranges the game indexes with.
    void ClampOptions();

    bool operator==(const SystemSaveImage&) const = default;
};

std::array<uint8_t, kOptionCount> DefaultOptionBytes();
PadMapping DefaultPadMapping();

}  // namespace bex
