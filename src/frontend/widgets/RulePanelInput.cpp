#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RulePanel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// One step of a row's value. Rows 1 and 2 show value 0 at their right end, so left and right
// move the highlight across the screen, wrapping at the ends. A value outside the row's range
// comes back into it.
int8_t Step(int row, int8_t value, bool left) {
    switch (row) {
        case TimeLimit:
            if (value < 0 || value > 4) return left ? 4 : 0;
            if (left) return value == 0 ? 4 : static_cast<int8_t>(value - 1);
            return value == 4 ? 0 : static_cast<int8_t>(value + 1);
        case CountOut:
            if (value < 0 || value > 2) return left ? 2 : 0;
            if (left) return value == 0 ? 2 : static_cast<int8_t>(value - 1);
            return value == 2 ? 0 : static_cast<int8_t>(value + 1);
        default:
            return value == 0 ? 1 : 0;
    }
}

}  // namespace

void RulePanel::HandleInput() {
    // A row outside the panel's eight, or a pad outside the four, takes no input.
    if (drivingPad == kNoPad || currentRow < 0 || currentRow >= kRuleRows) return;
    if (Locked(currentRow) || inputPad < 0 || inputPad >= PadState::kPads) return;
    // Only the press edges: the auto-repeat marks stand in the upper half of the word.
    const uint32_t pressed = Shell().pads.Pressed(inputPad);
    bool left = false;
    if (pressed & PadBit::kLeft)
        left = true;
    else if (!(pressed & PadBit::kRight))
        return;
    int8_t& value = values[static_cast<size_t>(currentRow)];
    value = Step(currentRow, value, left);
    PlayMenuSound(kSelectCue);
}

}  // namespace bex
