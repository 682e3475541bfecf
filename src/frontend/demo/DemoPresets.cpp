/*
 * Holds the fixed demo table and turns a row into a DemoPreset, and maps a match type to its
 * constant slot layout. Set-up asks for the preset first and uses its match type to find the
 * layout. Both tables are indexed by load slot, so a preset's ids must sit in the slots its layout
 * expects.
 */
#include "frontend/demo/DemoPresets.h"

#include <cstddef>

namespace bex {

namespace {

constexpr uint8_t N = 255;

constexpr std::array<std::array<uint8_t, DemoPreset::kBytes>, kDemoPresets> kPresets = {{
    {3, 4, N, 14, 15, N, 1, 0, 0x21, 0x79, 0x00, 0x00},
    {16, 17, 25, 28, 30, 29, 1, 0, 0x21, 0x79, 0x00, 0x00},
    {24, 26, 43, 46, N, N, 4, 0, 0x21, 0x79, 0x00, 0x00},
    {2, 5, 7, N, N, N, 3, 0, 0x21, 0x79, 0x00, 0x00},
    {25, 29, 34, N, N, N, 3, 0, 0x21, 0x79, 0x00, 0x00},
    {0, N, 1, N, N, N, 0, 0, 0x21, 0x79, 0x00, 0x00},
    {6, N, 9, N, N, N, 0, 0, 0x21, 0x79, 0x00, 0x00},
    {18, N, 20, N, N, N, 0, 1, 0x22, 0x1A, 0x00, 0x00},
}};

// The four placement groups.
constexpr std::array<DemoPlace, 6> kGroupA = {
    {{-30, -30, 2}, {-40, -30, 2}, {30, 30, 0}, {40, 30, 0}, {-20, 0, 5}, {20, 0, 4}}};
constexpr std::array<DemoPlace, 6> kGroupB = {
    {{-30, -30, 1}, {30, 30, 2}, {30, -30, 0}, {-10, -10, 2}, {20, 0, 5}, {20, 0, 4}}};
constexpr std::array<DemoPlace, 6> kGroupC = {
    {{-30, -30, 1}, {30, 30, 0}, {30, -30, 3}, {-30, 30, 2}, {-20, 0, 5}, {20, 0, 4}}};
constexpr std::array<DemoPlace, 6> kGroupD = {
    {{-30, -30, 3}, {-40, -30, 3}, {-30, -33, 3}, {30, 30, 0}, {40, 30, 0}, {30, 33, 0}}};

// Slots 0 and 1 share team 0 and slots 2 and 3 share team 1, so the one-on-one presets put their
// two ids in slots 0 and 2. Slots 1 and 3 carry flag 2.
constexpr DemoLayout kOneOnOne = {4, {0, 0, 1, 1, 0, 0}, {0, 2, 0, 2, 0, 0}, kGroupA};
constexpr DemoLayout kTag = {6, {0, 0, 0, 1, 1, 1}, {1, 0, 2, 1, 0, 2}, kGroupD};
constexpr DemoLayout kTripleThreat = {3, {0, 1, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, kGroupB};
constexpr DemoLayout kFatalFourWay = {4, {0, 1, 2, 3, 0, 0}, {0, 0, 0, 0, 0, 0}, kGroupC};

}  // namespace

DemoPreset DemoPresetAt(int preset) {
    const auto& bytes =
        kPresets[preset >= 0 && preset < kDemoPresets ? static_cast<size_t>(preset) : 0u];
    DemoPreset out;
    for (size_t i = 0; i < out.ids.size(); ++i)
        out.ids[i] = bytes[i];
    out.matchType = bytes[6];
    out.runIns = bytes[7];
    // Assembled low byte first, whatever the machine's byte order: 0x21, 0x79, 0, 0 gives 0x7921.
    out.ruleWord = static_cast<uint32_t>(bytes[8]) | static_cast<uint32_t>(bytes[9]) << 8 |
                   static_cast<uint32_t>(bytes[10]) << 16 | static_cast<uint32_t>(bytes[11]) << 24;
    return out;
}

// The result points at a constant that lives as long as the program, so it is not freed. Callers
// must handle null, which match type 2 gives.
const DemoLayout* DemoLayoutOf(uint8_t matchType) {
    switch (matchType) {
        case 0:
            return &kOneOnOne;
        case 1:
            return &kTag;
        case 3:
            return &kTripleThreat;
        case 4:
            return &kFatalFourWay;
        default:
            return nullptr;
    }
}

}  // namespace bex
