/*
 * Writes the presses a script cell asks for straight into the wrestler's pad record: plain
 * directions, directions relative to the partner, and buttons with or without a direction.
 * RunPressOpcode makes sure the script and record exist, and the helpers use them unchecked. Frame
 * 0 takes the press of this tick, and frame 3 takes input that should look as if it came earlier.
 * Direction cells finish after one press, while button cells go through CountToLimit and can press
 * over several ticks.
 */
#include <array>
#include <cstdint>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr uint32_t kLockUpInput = 0x41;

// Turns from the heading toward the partner, by keypad code.
float KeypadTurn(int32_t code) {
    switch (code) {
        case 1:
            return kPi * 0.75f;
        case 2:
            return kPi;
        case 3:
            return kPi * 1.25f;
        case 4:
            return kPi * 0.5f;
        case 6:
            return kPi * 1.5f;
        case 7:
            return kPi * 0.25f;
        case 9:
            return kPi * 1.75f;
        default:
            return 0.0f;
    }
}

uint32_t ButtonBits(int32_t code) {
    // The last two codes are pairs: 0x60 joins codes 0 and 1, and 0xA0 joins codes 0 and 2. A code
    // outside the table adds no button, so a command can be a direction alone.
    static constexpr std::array<uint32_t, 8> kButtons = {0x20,  0x40,   0x80, 0x100,
                                                         0x800, 0x1000, 0x60, 0xA0};
    return code >= 0 && code < static_cast<int32_t>(kButtons.size())
               ? kButtons[static_cast<size_t>(code)]
               : 0;
}

bool PressKeypad(AiScriptRunner& runner, const AiScriptCell& cell) {
    const uint32_t bits = KeypadBits(cell.param1);
    PressInto(*runner.record, bits, 0);
    if (cell.param2 != 0) PressInto(*runner.record, bits, 3);
    return true;
}

bool PressAroundPartner(AiScriptRunner& runner, const AiScriptCell& cell) {
    WrestlerSlots& slots = Match().wrestlers;
    const WrestlerSlot* self = slots.Live(runner.slot);
    const WrestlerSlot* partner = slots.Live(runner.partnerSlot);
    // With no live partner, or with himself as partner, there is no heading to take, so the cell
    // finishes without a press.
    if (!self || !partner || runner.partnerSlot == runner.slot) return true;
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {self->bodyPoint.x, self->bodyPoint.z, 0.0f};
    toolbox.b = {partner->bodyPoint.x, partner->bodyPoint.z, 0.0f};
    // The turn is added to the heading toward the partner, not to the wrestler's facing, so the
    // same code circles him the same way however the wrestler stands. FullTurn is applied after
    // the sum, which can pass a whole turn.
    const uint32_t bits = HeadingBits(FullTurn(-toolbox.Heading() + KeypadTurn(cell.param1)));
    PressInto(*runner.record, bits, 0);
    if (cell.param2 != 0) PressInto(*runner.record, bits, 3);
    return true;
}

// A command with a direction; buttons 6 and 7 are added three frames back without clearing
// the direction held there.
bool PressCommand(AiScriptRunner& runner, const AiScriptCell& cell) {
    PadRecord& record = *runner.record;
    const uint32_t bits = KeypadBits(cell.param1) | ButtonBits(cell.param2);
    PressInto(record, bits, 0);
    if (cell.param2 == 6 || cell.param2 == 7) {
        // OR keeps the bits already in that frame, and both held and pressed need them for the
        // buttons to join the earlier input.
        record.held[3] |= bits;
        record.pressed[3] |= bits;
    } else {
        PressInto(record, bits, 3);
    }
    return CountToLimit(*runner.script, cell.param1);
}

}  // namespace

bool RunPressOpcode(AiScriptRunner& runner, const AiScriptCell& cell) {
    if (!runner.script || !runner.record) return true;
    switch (cell.opcode) {
        case ScriptOp::kPressKeypad:
            return PressKeypad(runner, cell);
        case ScriptOp::kPressAroundPartner:
            return PressAroundPartner(runner, cell);
        // This differs from the next case only in the frame it writes; param1 is the count limit
        // in both.
        case ScriptOp::kPressButton1Earlier:
            PressInto(*runner.record, kLockUpInput, 3);
            return CountToLimit(*runner.script, cell.param1);
        case ScriptOp::kPressButton1:
            PressInto(*runner.record, kLockUpInput, 0);
            return CountToLimit(*runner.script, cell.param1);
        case ScriptOp::kPressCommand:
            return PressCommand(runner, cell);
        default:
            return true;
    }
}

}  // namespace bex
