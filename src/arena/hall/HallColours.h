#pragma once
#include <array>
#include <cstdint>

namespace bex {

struct HallColour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// The colours a scene's light record picks by index; 7 is black.
inline constexpr std::array<HallColour, 8> kHallColourPresets{{
    {0.75f, 0.75f, 0.75f, 1.0f},
    {0.58f, 0.0f, 0.0f, 1.0f},
    {0.0f, 0.58f, 0.0f, 1.0f},
    {0.0f, 0.0f, 0.7f, 1.0f},
    {0.58f, 0.58f, 0.04f, 1.0f},
    {0.27f, 0.0f, 0.48f, 1.0f},
    {0.75f, 0.2f, 0.75f, 1.0f},
    {0.0f, 0.0f, 0.0f, 1.0f},
}};

// Per-frame steps of the lights' animations, by speed step 0 to 4.
inline constexpr std::array<float, 5> kLightSpeedSteps{0.005f, 0.01f, 0.02f, 0.05f, 0.1f};

// Copies a random preset other than black into the colour (one draw of the game's random
// numbers) and returns its index.
int PickRandomColourPreset(HallColour& colour);

// The colour as a device colour: each channel x 255 rounded, held to 0..255 (not a number: 0).
uint32_t PackHallColour(const HallColour& colour);

}  // namespace bex
