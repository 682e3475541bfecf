#pragma once
#include <cstdint>

namespace bex {

// Where entrant byte i stands on the board plane; the editing cursor, the picker's flying cursor
// and the entrant pictures share it. Units of kinds 0 and 1 sit in rows 3 apart with their
// members 2 apart; the four-way groups stand in two columns with a gap between groups.
struct SlotPoint {
    float x = 0.0f;
    float y = 0.0f;
};

inline SlotPoint EntrantSlot(uint8_t kind, int i) {
    const auto f = [](int v) { return static_cast<float>(v); };
    switch (kind) {
        case 0:
            return {f(2 * (i % 2) - 1), 10.5f - 1.5f * f(i - i % 2)};
        case 1:
            return {f(2 * (i % 3) - 2), 10.5f - f(i - i % 3)};
        case 2:
            return {0.0f, 12.0f - 3.0f * f(i)};
        case 3:
            return {f(4 - 4 * (i % 2)), 13.5f - 7.0f * f(i / 4) - 1.5f * f(i % 4)};
        default:
            return {};
    }
}

}  // namespace bex
