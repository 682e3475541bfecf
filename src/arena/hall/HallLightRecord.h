#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace bex {

// The 84-byte light record a scene hands the hall (little-endian u16 fields). Preset and
// brightness indexes are clamped to their tables when the record is read.
struct HallLightRecord {
    static constexpr size_t kBytes = 84;

    uint16_t loopMode = 0;
    uint16_t loopSpeed = 0;
    std::array<uint16_t, 9> loopColours{};
    uint16_t stageLampMode = 0;
    uint16_t stageLampSpeed = 0;
    uint16_t stageLampColour = 0;
    uint16_t wallColourA = 0;
    uint16_t wallColourB = 0;
    uint16_t wallColourC = 0;
    uint16_t spriteMode = 0;
    uint16_t spriteSpeed = 0;
    uint16_t spriteColour = 0;
    uint16_t matLampMode = 0;
    uint16_t matLampSpeed = 0;
    uint16_t matColourA = 0;
    uint16_t matColourB = 0;
    uint16_t brightness = 0;
    uint16_t crowdMode = 0;
    uint16_t crowdSpeed = 0;
    uint16_t crowdColour = 0;
    uint16_t fogColour = 0;
    uint16_t sweepMode = 0;
    uint16_t characterLightMode = 0;
    uint16_t characterLightSpeed = 0;
    uint16_t characterLightColour = 0;
    uint16_t flashPreset = 0;
};

HallLightRecord ReadHallLightRecord(std::span<const uint8_t, HallLightRecord::kBytes> bytes);

// Brightness of the hall by the record's index 0 to 4.
inline constexpr std::array<float, 5> kHallBrightness{0.048f, 0.096f, 0.24f, 0.6f, 1.0f};

}  // namespace bex
