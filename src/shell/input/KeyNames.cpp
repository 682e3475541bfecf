/*
 * Maps key codes to the names shown for them, from one fixed table that serves both as an ordered
 * list and for lookup by code.
 */
#include "shell/input/KeyNames.h"

namespace bex {

namespace {
// Row order is what KeyNameTable hands out. The closing row of code 0 must stay last, because it
// ends the search in FindKeyName. Escape, code 1, has no row and therefore no name.
constexpr KeyName kKeyNames[] = {
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "MINUS"},
    {13, "EQUALS"},
    {14, "BACK"},
    {15, "TAB"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "LBRACKET"},
    {27, "RBRACKET"},
    {28, "RETURN"},
    {29, "LCONTROL"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, "SEMICOLON"},
    {40, "APOSTROPHE"},
    {41, "GRAVE"},
    {42, "LSHIFT"},
    {43, "BACK SLASH"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, "COMMA"},
    {52, "PERIOD"},
    {53, "FORWARD SLASH"},
    {54, "RSHIFT"},
    {55, "MULTIPLY"},
    {57, "SPACE"},
    {71, "NUMPAD7"},
    {72, "NUMPAD8"},
    {73, "NUMPAD9"},
    {74, "SUBTRACT"},
    {75, "NUMPAD4"},
    {76, "NUMPAD5"},
    {77, "NUMPAD6"},
    {78, "ADD"},
    {79, "NUMPAD1"},
    {80, "NUMPAD2"},
    {81, "NUMPAD3"},
    {82, "NUMPAD0"},
    {83, "DECIMAL"},
    {156, "NUMPADENTER"},
    {157, "RCONTROL"},
    {181, "DIVIDE"},
    {199, "HOME"},
    {200, "UP"},
    {201, "PAGEUP"},
    {203, "LEFT"},
    {205, "RIGHT"},
    {207, "END"},
    {208, "DOWN"},
    {209, "PAGEDOWN"},
    {210, "INSERT"},
    {211, "DELETE"},
    {0, nullptr},
};
}  // namespace

// Subtracting one leaves out the closing row, whose name is null.
std::span<const KeyName> KeyNameTable() {
    return std::span<const KeyName>(kKeyNames, std::size(kKeyNames) - 1);
}

// Scans from the top until the closing row. Code 0 itself gives null, since the loop stops before
// comparing that row.
const char* FindKeyName(int code) {
    for (const KeyName* row = kKeyNames; row->code != 0; ++row) {
        if (row->code == code) return row->name;
    }
    return nullptr;
}

}  // namespace bex
