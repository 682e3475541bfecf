#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace bex {

class WrestlerEditor;

// The text the name keyboard edits and its limits.
struct KeyboardField {
    uint8_t page = 0;
    // The whole buffer, terminator byte included.
    std::span<char> text;
    // The last position Delete works up to.
    uint8_t lastPosition = 0;
    uint8_t backspaceSpan = 0;
    uint8_t barKind = 0;
    // The edit position stops advancing after a typed character here (a press carried out
    // later goes one further on the nickname), and the step right stops here.
    uint8_t typeStop = 0;
    uint8_t pendingTypeStop = 0;
    uint8_t stepStop = 0;
};

// The field whose page clock runs, tested name, short name, nickname, faction; false when none
// runs.
bool RunningKeyboardField(WrestlerEditor& editor, KeyboardField& out);

}  // namespace bex
