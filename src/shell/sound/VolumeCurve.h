#pragma once
#include <algorithm>
#include <array>

namespace bex {

// Volume factors of the option levels 0 to 15.
constexpr std::array<float, 16> kVolumeCurve = {
    0.0f,       0.0133333f, 0.0266667f, 0.0533333f, 0.0666667f, 0.1333333f, 0.2666667f, 0.4666667f,
    0.5333333f, 0.6f,       0.6666667f, 0.7333333f, 0.8f,       0.8666667f, 0.9333333f, 1.0f};

constexpr int kVolumeLevelMax = 15;

// Levels outside 0..15 are held to the nearest end.
constexpr int ClampVolumeLevel(int level) {
    return std::clamp(level, 0, kVolumeLevelMax);
}
constexpr float VolumeCurve(int level) {
    return kVolumeCurve[ClampVolumeLevel(level)];
}

}  // namespace bex
