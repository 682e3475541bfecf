#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bex {

// Built-in playback parameters of the sound effects, row r for row r of se_info.bin. The id,
// chained id and stem are what the file is expected to hold; the game takes those from the file.
struct SeParamRow {
    int32_t id = 0;
    int32_t chainedId = 0;
    std::string stem;
    int32_t volume = 0;  // volume = 1 + volume / 100
    int32_t pan = 0;     // -128 full left .. 128 full right
    int32_t pitch = 0;   // cents
    uint8_t hold = 0;
    uint8_t loop = 0;
    uint32_t groups = 0;
};

constexpr int kSeParamRows = 284;
// The row whose id divides effects (at or below) from voices (above).
constexpr int kVoiceThresholdRow = 126;
// Sound groups.
constexpr uint32_t kGroupFrontEnd = 4;
constexpr uint32_t kGroupMatch = 8;
constexpr uint32_t kGroupStartUp = 0x80000000u;
constexpr uint32_t kGroupAll = 0xFFFFFFFFu;

const std::vector<SeParamRow>& SeParamTable();

}  // namespace bex
