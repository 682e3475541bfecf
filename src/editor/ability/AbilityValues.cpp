// The ability category's numbers: the points left, the height and weight bounds and texts.
#include "editor/ability/AbilityValues.h"

#include <algorithm>
#include <cstdio>

namespace bex::ability {

namespace {

// Computes the points left and turns heights and weights into bounded numbers and texts. The text
// functions clamp their input first, which also keeps the index into the special texts within
// 0..3.
constexpr std::array<const char*, 4> kSpecialHeights = {"?", "??", "???", "6'06\"(?!?)"};
constexpr const char* kTallestInPanel = "6' 6\"(?!?)";
constexpr std::array<const char*, 4> kSpecialWeights = {"?", "??", "???", "400lbs(?!?)"};

}  // namespace

uint8_t RemainingPoints(const std::array<uint8_t, kRows>& abilities, uint8_t budget) {
    // Summed as int because fourteen bytes can exceed 255. With a budget of 50, a sum of 47 leaves
    // 3 and a sum of 55 leaves 0.
    int sum = 0;
    for (uint8_t a : abilities)
        sum += a;
    return static_cast<uint8_t>(std::max(0, static_cast<int>(budget) - sum));
}

int ClampedHeight(int feet, int inches) {
    // 6 feet 2 inches gives 74; 3 feet 11 inches gives 47 and is raised to 48.
    return std::clamp(feet * 12 + inches, kMinHeight, kMaxHeight);
}

int ClampedWeight(int pounds) {
    return std::clamp(pounds, kMinWeight, kMaxWeight);
}

std::string HeightText(int height, HeightPlace place) {
    height = std::clamp(height, kMinHeight, kMaxHeight);
    if (height >= kFirstSpecialHeight) {
        if (height == kMaxHeight && place == HeightPlace::kPanel) return kTallestInPanel;
        // 108 inches takes the first text and 111 the last.
        return kSpecialHeights[static_cast<size_t>(height - kFirstSpecialHeight)];
    }
    char text[16];
    // 74 inches becomes 6'02".
    std::snprintf(text, sizeof text, "%d'%02d\"", height / 12, height % 12);
    return text;
}

std::string WeightText(int pounds) {
    pounds = ClampedWeight(pounds);
    if (pounds >= kFirstSpecialWeight)
        return kSpecialWeights[static_cast<size_t>(pounds - kFirstSpecialWeight)];
    char text[16];
    std::snprintf(text, sizeof text, "%03dlbs", pounds);
    return text;
}

}  // namespace bex::ability
