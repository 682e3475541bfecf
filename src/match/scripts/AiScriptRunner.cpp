/*
 * Runs one wrestler's behaviour script for a tick and turns the outcome into pad input. Run
 * executes cells while the tick budget lasts; ExecuteCell pays for a cell, looks its opcode up in
 * a table and moves the cursor by the keypad code of the cell. Opcode families in other places do
 * the work and answer with a bool, which decides the next step. After the cells, Run draws the
 * reversal, guard and press chances and derives direction and steering from the buttons held in
 * the record.
 */
#include <algorithm>
#include <array>

#include "common/DebugText.h"
#include "match/MatchObjects.h"
#include "match/control/Steering.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

enum class OpClass : uint8_t { kUnknown, kFlow, kAction, kCondition };

using Family = bool (*)(AiScriptRunner&, const AiScriptCell&);

// The default entry marks an opcode as unknown. The family is null for unknown and flow opcodes,
// so it may be called for actions and conditions only.
struct OpEntry {
    OpClass kind = OpClass::kUnknown;
    Family family = nullptr;
};

struct OpRange {
    int first;
    int last;
    OpClass kind;
    Family family;
};

// Every opcode a cell may hold; the rest are reported and skipped.
constexpr std::array<OpRange, 21> kOpRanges = {{
    {ScriptOp::kWait, ScriptOp::kJump, OpClass::kFlow, nullptr},
    {ScriptOp::kNothing, ScriptOp::kNothing, OpClass::kFlow, nullptr},
    {ScriptOp::kRandomWait, ScriptOp::kStrikeEndWait, OpClass::kAction, RunFlowOpcode},
    {ScriptOp::kStepVariable, ScriptOp::kStepVariable, OpClass::kAction, RunFlowOpcode},
    {ScriptOp::kTestVariable, ScriptOp::kTestVariable, OpClass::kCondition, RunFlowOpcode},
    {ScriptOp::kPressKeypad, ScriptOp::kPressKeypad, OpClass::kAction, RunPressOpcode},
    {ScriptOp::kRouteToNode, ScriptOp::kGoToPoint, OpClass::kAction, RunMovementOpcode},
    {ScriptOp::kPressAroundPartner, ScriptOp::kPressAroundPartner, OpClass::kAction,
     RunPressOpcode},
    {ScriptOp::kRouteToPartner, ScriptOp::kGoToCorner, OpClass::kAction, RunMovementOpcode},
    {ScriptOp::kGoHome, ScriptOp::kGoHome, OpClass::kCondition, RunHomeOpcode},
    {ScriptOp::kAttackChoice, ScriptOp::kLockUpChoice, OpClass::kAction, RunChoiceOpcode},
    {ScriptOp::kPressButton1Earlier, ScriptOp::kPressButton1Earlier, OpClass::kAction,
     RunPressOpcode},
    {ScriptOp::kCoordinateTag, ScriptOp::kCoordinateTag, OpClass::kCondition, RunHomeOpcode},
    {ScriptOp::kPressButton1, ScriptOp::kPressCommand, OpClass::kAction, RunPressOpcode},
    {ScriptOp::kTargetNearest, ScriptOp::kTargetWaiting, OpClass::kCondition, RunTargetOpcode},
    {ScriptOp::kChance, ScriptOp::kChance, OpClass::kCondition, RunFlowOpcode},
    {ScriptOp::kBodyBelow, ScriptOp::kNotInThrow, OpClass::kCondition, RunWrestlerCondition},
    {ScriptOp::kNotInRepeatingThrow, ScriptOp::kNoItemNear, OpClass::kCondition,
     RunWrestlerCondition},
    {ScriptOp::kPartnerTargetsAnother, ScriptOp::kPartnerNotTeammate, OpClass::kCondition,
     RunPartnerCondition},
    {ScriptOp::kPartnerNotInThrow, ScriptOp::kPartnerNotPinned, OpClass::kCondition,
     RunPartnerCondition},
    {ScriptOp::kNoFallsAnywhere, ScriptOp::kMatchTypeDiffers, OpClass::kCondition,
     RunRulesCondition},
}};

// Spreads the ranges over one entry per byte value, so that an opcode can index the table without
// a bounds check. If ranges overlapped, the later one would win.
constexpr std::array<OpEntry, 256> MakeOpTable() {
    std::array<OpEntry, 256> table{};
    for (const OpRange& range : kOpRanges) {
        for (int op = range.first; op <= range.last; ++op)
            table[static_cast<size_t>(op)] = {range.kind, range.family};
    }
    return table;
}

constexpr std::array<OpEntry, 256> kOpTable = MakeOpTable();

// Compared after a cell has run, with counting from 0, so one run executes at most 1001 cells.
// This stops scripts that loop through cells without cost.
constexpr int kMaxCellsLess1 = 1000;

// Keypad steps (x, y) by direction code; 0 moves as 2, 5 and any other code stay.
struct Step {
    int8_t x;
    int8_t y;
};

Step StepOf(uint8_t code) {
    switch (code) {
        case 0:
        case 2:
            return {0, 1};
        case 1:
            return {-1, 1};
        case 3:
            return {1, 1};
        case 4:
            return {-1, 0};
        case 6:
            return {1, 0};
        case 7:
            return {-1, -1};
        case 8:
            return {0, -1};
        case 9:
            return {1, -1};
        default:
            return {0, 0};
    }
}

// Cursor values are bytes: a step below 0 wraps to 255, which lies off the grid.
void StepBy(AiScript& script, uint8_t code) {
    const Step step = StepOf(code);
    script.stepX = step.x;
    script.stepY = step.y;
    script.cursorX = static_cast<uint8_t>(script.cursorX + step.x);
    script.cursorY = static_cast<uint8_t>(script.cursorY + step.y);
}

bool OffGrid(const AiScript& script) {
    return script.cursorX >= script.width || script.cursorY >= script.height;
}

// The ticks a cell takes from the budget. A wait costs the low byte of its first parameter,
// pressing and moving cells cost 1, and the rest are free.
int CostOf(const AiScriptCell& cell) {
    if (cell.opcode == ScriptOp::kWait) return cell.param1 & 0xFF;
    if ((cell.opcode >= ScriptOp::kPressKeypad && cell.opcode <= ScriptOp::kGoHome) ||
        (cell.opcode >= ScriptOp::kAttackChoice && cell.opcode <= ScriptOp::kPressCommand))
        return 1;
    return 0;
}

// Scales a percentage to 0..255, cutting toward zero: 25 gives 63 and -25 gives -63.
int Truncated255(int level) {
    return static_cast<int>(2.55 * level);
}

// Builds the keypad code from the centre 5: up and left give 5 + 3 - 1 = 7. Opposite buttons
// cancel out, so the result stays within 1 to 9.
uint8_t DirectionCode(uint32_t held) {
    int code = 5;
    if (held & PadBit::kUp) code += 3;
    if (held & PadBit::kDown) code -= 3;
    if (held & PadBit::kLeft) code -= 1;
    if (held & PadBit::kRight) code += 1;
    return static_cast<uint8_t>(code);
}

constexpr int32_t kLockUpAction = 25;
constexpr int32_t kLockUpPushAction = 29;

}  // namespace

void AiScriptRunner::Run() {
    WrestlerSlots& slots = Match().wrestlers;
    slots.Trace("AiScriptRunner::Run", slot);
    WrestlerSlot* live = slots.Live(slot);
    if (!script || !record || !live || partnerSlot < 0 || partnerSlot >= WrestlerSlots::kSlots)
        return;
    Match().navGraph.searchingSlot = static_cast<uint8_t>(slot);

    // An 8-bit budget on purpose: never spent, it wraps to 0 after 255 calls and skips a tick.
    const uint8_t startX = script->cursorX;
    const uint8_t startY = script->cursorY;
    for (int cells = 0; script->tickBudget != 0; ++cells) {
        // Leaving the grid restarts the script at its first cell.
        if (OffGrid(*script)) script->cursorX = script->cursorY = 0;
        if (!ExecuteCell()) break;
        // Back at the starting cell the script has gone round once, or has not moved at all, and
        // waits for the next tick.
        if (script->cursorX == startX && script->cursorY == startY) break;
        if (cells >= kMaxCellsLess1) break;
    }

    GameRandom& random = Shell().random;
    WrestlerStatus& status = *live->status;
    const int level = difficulty;
    // A higher level or reaction makes the byte smaller: reaction 50 at level 25 gives a divisor
    // of 150 and a value of at most 16. The floor of 1 keeps a negative level from producing a
    // zero or negative divisor.
    const int divisor = std::max(1, script->reaction + 4 * level);
    status.reversalByte = static_cast<uint8_t>((random.Next() % 2550) / divisor);
    // At level 25 the chance is 63 in 255. At level 0 or below the floor leaves 1 in 255.
    if (random.Next() % 255 < std::max(1, Truncated255(level))) status.guardByte = 1;
    if (random.Next() % 255 < std::max(1, script->press + Truncated255(level)))
        record->newPresses = 1;

    if (status.action == kLockUpAction || status.action == kLockUpPushAction) {
        const WrestlerSlot* partner = slots.Live(partnerSlot);
        // The level is used as a percentage here. Controllers count from 1 and pads from 0, hence
        // the range test and the subtraction.
        if (random.Next() % 100 < level && partner && partner->controller >= 1 &&
            partner->controller <= PadState::kPads) {
            // The script mirrors the human opponent's input.
            const PadRecord& pad = Shell().pads.Pad(partner->controller - 1);
            record->held = pad.held;
            record->pressed = pad.pressed;
        }
    }

    // This must follow the mirroring above, so that direction, steering and the last held word
    // match the input finally chosen.
    record->direction = DirectionCode(record->held[0]);
    status.steering = SteeringOfDirection(record->direction);
    script->lastHeld = record->held[0];
}

bool AiScriptRunner::ExecuteCell() {
    if (!script || !script->cells) return false;
    if (OffGrid(*script)) script->cursorX = script->cursorY = 0;
    // Cells lie row by row: in a grid 10 wide, cursor (3, 2) is cell 23.
    const AiScriptCell& current =
        script->cells[script->cursorX + size_t{script->width} * script->cursorY];
    cell = &current;

    const int cost = CostOf(current);
    // An unaffordable cell leaves the budget as it is, so it grows from tick to tick. A wait of 5
    // starting from 0 is passed on the fifth tick, when the budget reaches 5 and drops to 0.
    if (script->tickBudget < cost) return false;
    script->tickBudget = static_cast<uint8_t>(script->tickBudget - cost);

    const OpEntry& entry = kOpTable[current.opcode];
    switch (entry.kind) {
        case OpClass::kFlow:
            // The step of the cell is still added after a jump: a target of (4, 2) with next 6
            // lands on (5, 2).
            if (current.opcode == ScriptOp::kJump) {
                script->cursorX = static_cast<uint8_t>(current.param1);
                script->cursorY = static_cast<uint8_t>(current.param2);
            }
            StepBy(*script, current.next);
            break;
        case OpClass::kAction:
            if (entry.family(*this, current)) {
                StepBy(*script, current.next);
            } else {
                // An unfinished action keeps the cursor in place. Emptying the budget ends the
                // run, and the same cell is tried again next tick.
                script->tickBudget = 0;
            }
            break;
        case OpClass::kCondition:
            StepBy(*script, entry.family(*this, current) ? current.next : current.alternative);
            break;
        case OpClass::kUnknown:
            DebugLine("*** Error *** FPU Unknown Type -> %X; %s\n", current.opcode,
                      script->name[0] ? script->name.data() : "(script from memory)");
            StepBy(*script, current.next);
            break;
    }
    return true;
}

}  // namespace bex
