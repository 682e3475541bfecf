#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bex {

// One row of "se_info.bin".
struct SeRecord {
    int32_t id = 0;
    int32_t chainedId = 0;  // played and stopped with this row when above 0
    std::string stem;
    int32_t slot = -1;  // the engine slot, set at load
};

// One row of "bgm_vol.bin".
struct BgmRecord {
    std::string stem;
    int32_t volumeOffset = 0;

    float Volume() const;
};

constexpr uint32_t kSeInfoMagic = 0x0042534Du;
constexpr uint32_t kBgmVolMagic = 0x424D4742u;
constexpr uint32_t kSoundTableVersion = 0x00010001u;
constexpr size_t kSoundTableHeaderSize = 16;
constexpr size_t kSeRecordSize = 136;
constexpr size_t kBgmRecordSize = 24;
constexpr size_t kSoundStemField = 20;
// Fewest effect rows: the voice threshold row must exist.
constexpr int32_t kSeInfoMinRows = 127;

// Read the two tables from their bytes. On failure `error` says what is wrong and the output
// is left empty.
bool ParseSeInfo(std::span<const uint8_t> bytes, std::vector<SeRecord>& out, std::string& error);
bool ParseBgmVol(std::span<const uint8_t> bytes, std::vector<BgmRecord>& out, std::string& error);

}  // namespace bex
