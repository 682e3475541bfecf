#pragma once
#include <array>
#include <cstdint>

#include "editor/entrance/EntranceBytes.h"

namespace bex {

// What an entrance page edits: its rows' labels and the bytes behind its switch, colours,
// animation, speed and item.
enum class EntrancePageKind : uint8_t { kNone, kPresets, kSettings, kItemList };

struct EntrancePageInfo {
    using Byte = uint8_t& (EntranceBytes::*)();
    EntrancePageKind kind = EntrancePageKind::kNone;
    // Row labels; none on a covered row.
    std::array<const char*, 4> labels{};
    Byte switchByte = nullptr;
    // By colour column (pages 9 and 13) or, on the video-wall page, by row - 1.
    std::array<Byte, 9> colours{};
    uint8_t colourColumns = 0;
    Byte animation = nullptr;
    const char* (*animationName)(int index, uint8_t page) = nullptr;
    Byte speed = nullptr;
    uint8_t lowestSpeed = 0;
    // Item pages: the byte and its name list.
    Byte item = nullptr;
    int itemList = -1;
};

// Pages 1..17; a page no plate opens has kind kNone.
const EntrancePageInfo& EntrancePageOf(uint8_t page);

inline constexpr uint8_t kEntrancePresetPage = 1;
inline constexpr uint8_t kFogPage = 2;
inline constexpr uint8_t kFlashPage = 3;
inline constexpr uint8_t kMusicPage = 5;
inline constexpr uint8_t kVersusPage = 7;
inline constexpr uint8_t kSlopePage = 9;
inline constexpr uint8_t kVideoWallPage = 11;
inline constexpr uint8_t kRingPage = 13;
inline constexpr uint8_t kHallPage = 14;
inline constexpr uint8_t kSpotPage = 16;
inline constexpr int kEntranceColours = 8;
inline constexpr int kListRows = 8;

// The swatch colour of an EntranceColour (black past the table) and its label.
uint32_t EntranceColourRgb(uint8_t colour);
const char* EntranceColourName(uint8_t colour);

bool IsEntranceListPage(uint8_t page);
bool IsEntranceSettingsPage(uint8_t page);
// The device draws the moving spot lights.
bool HasShaderCapability();

}  // namespace bex
