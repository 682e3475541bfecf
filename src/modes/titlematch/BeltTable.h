/*
 * Holds the fixed data of each belt. The index of the chosen plate is also the belt number used to
 * look up its row, so the order of the rows must match the plates.
 */
#pragma once
#include <array>
#include <cstdint>

#include "frontend/widgets/RuleValues.h"

namespace bex {

// A belt of the title match, in plate order.
struct Belt {
    const char* plate;
    // The wanted number of matches; the ladder is cut when fewer opponents are usable.
    int8_t ladderLength;
    // Copied by position into the screen's r0..r7 and passed to the rule panel.
    RuleValues rules;
    const char* colourBar;
};

inline constexpr std::array<Belt, 6> kBeltTable = {{
    {"Menu\\plate_tex\\titlematch\\p_heavy", 12, {0, 4, 0, 1, 1, 1, 1, 0}, "Menu\\colorbar_p0"},
    {"Menu\\plate_tex\\titlematch\\p_ic", 10, {0, 4, 0, 1, 1, 1, 1, 0}, "Menu\\colorbar_p1"},
    {"Menu\\plate_tex\\titlematch\\p_european", 8, {0, 4, 0, 1, 1, 1, 1, 0}, "Menu\\colorbar_p2"},
    {"Menu\\plate_tex\\titlematch\\p_hardcore", 8, {1, 4, 0, 1, 1, 0, 0, 1}, "Menu\\colorbar_p3"},
    {"Menu\\plate_tex\\titlematch\\p_lightheavy", 6, {0, 4, 0, 1, 1, 1, 1, 0}, "Menu\\colorbar_p4"},
    {"Menu\\plate_tex\\titlematch\\p_wemen", 3, {0, 4, 0, 1, 1, 1, 1, 0}, "Menu\\colorbar_p5"},
}};

}  // namespace bex
