#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace bex {

// The sides a match's result bytes give (1 on the winning side, 2 on the losing side).
struct ResultSides {
    int8_t winning = 0;
    int8_t losing = 0;
};

// The winning side (4 when nobody won) and the losing side by match type; the sides come in
// holding what the screen had, which a type without a rule leaves as it is. A winner only in
// load slot 4 or 5 (a run-in) counts as nobody: the screen has no place for that slot.
ResultSides ReadResultSides(uint8_t matchType, const std::array<uint8_t, 6>& result,
                            ResultSides sides);

// The decision's text for the winning side; empty when nothing is shown.
const char* DecisionText(uint8_t decision, int8_t winningSide);

// Minutes or seconds as the window shows them: "%d" from 10 up, else "0%d".
std::string TwoDigits(int value);

}  // namespace bex
