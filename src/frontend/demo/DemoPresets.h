#pragma once
#include <array>
#include <cstdint>

namespace bex {

// One attract-mode demo: six roster ids by load slot (255 none), the match type, whether
// run-ins come, and the rule flag word.
struct DemoPreset {
    static constexpr int kBytes = 12;
    std::array<uint8_t, 6> ids{};
    uint8_t matchType = 0;
    uint8_t runIns = 0;
    uint32_t ruleWord = 0;
};

// Where a demo wrestler starts (x, z; y is 12) and the slot it faces first.
struct DemoPlace {
    float x = 0.0f;
    float z = 0.0f;
    uint8_t target = 0;
};

// What a match type writes for its slots: teams and participant flags of the first `slots`
// slots, and the start places of all six.
struct DemoLayout {
    int slots = 0;
    std::array<uint8_t, 6> teams{};
    std::array<uint8_t, 6> flags{};
    std::array<DemoPlace, 6> places{};
};

constexpr int kDemoPresets = 8;

// The twelve bytes of each preset as the program holds them.
// Preset 0..7 decoded (an index outside reads as preset 0).
DemoPreset DemoPresetAt(int preset);
// The layout of match types 0 (one-on-one), 1 (tag), 3 (triple threat) and 4 (fatal 4-way);
// null for any other.
const DemoLayout* DemoLayoutOf(uint8_t matchType);

}  // namespace bex
