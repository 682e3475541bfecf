/*
 * Runs the script cells that steer flow rather than press buttons: timed waits, arithmetic and
 * tests on the script's variables, and chance. RunFlowOpcode picks the helper by opcode, and the
 * bool it returns moves the cursor. The waits keep their progress in the script through
 * CountToLimit, so a cell can run again on later ticks. Random waits, random variable steps and
 * chance all draw from the shell's one generator, so adding or dropping a draw shifts the numbers
 * the others get.
 */
#include <cstdint>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kStrikeKind = 1;

// An index outside the ten variables names none: it reads 0 and takes no write.
int32_t* Variable(AiScript& script, int32_t index) {
    if (index < 0 || index >= AiScript::kVariables) return nullptr;
    return &script.variables[static_cast<size_t>(index)];
}

int DrawNumber() {
    return Shell().random.Next();
}

bool RandomWait(AiScriptRunner& runner, const AiScriptCell& cell) {
    AiScript& script = *runner.script;
    int32_t start = 0;
    // A number is drawn only while the marker is not on the cursor's cell. With param1 10 and
    // param2 30 the span is 20, so a draw of 47 starts the counter at 7 of 30.
    const bool newCell = script.markerX != script.cursorX || script.markerY != script.cursorY;
    // A span of P2 - P1 that is 0 or negative has no draw to make; the counter starts at 0.
    const int64_t span = int64_t{cell.param2} - cell.param1;
    if (newCell && span > 0) start = static_cast<int32_t>(DrawNumber() % span);
    return CountToLimit(script, cell.param2, start);
}

// Waits while the wrestler's strike has not reached the time: its window start (5) or end (6).
bool StrikeWait(AiScriptRunner& runner, const AiScriptCell& cell) {
    const WrestlerSlot* live = Match().wrestlers.Live(runner.slot);
    if (!live) return true;
    const WrestlerStatus& status = *live->status;
    const DescB* move = status.move;
    if (!move || move->kind != kStrikeKind) return true;
    const uint16_t time = cell.opcode == ScriptOp::kStrikeStartWait ? move->Kind1WindowStart()
                                                                    : move->Kind1WindowEnd();
    // The comparison is strict: with a window start of 12, motion time 12 still waits and anything
    // later finishes. Until then param1 limits the wait, so a strike that never gets there cannot
    // hold the script.
    if (time < status.pose.motionTime) return true;
    return CountToLimit(*runner.script, cell.param1);
}

// Arithmetic wraps as 32-bit two's complement; a step by 0 leaves the variable as it is.
void StepVariable(AiScript& script, const AiScriptCell& cell) {
    int32_t* variable = Variable(script, cell.param1);
    if (!variable) return;
    const int32_t value = *variable;
    const int32_t operand = cell.param3;
    const uint32_t u = static_cast<uint32_t>(value);
    const uint32_t v = static_cast<uint32_t>(operand);
    switch (cell.param2) {
        case 0:
            *variable = operand;
            return;
        case 1:
            *variable = static_cast<int32_t>(u + v);
            return;
        case 2:
            *variable = static_cast<int32_t>(u - v);
            return;
        case 3:
            *variable = static_cast<int32_t>(u * v);
            return;
        // Dividing in 64 bits keeps the lowest int32 value divided by -1 from overflowing; the
        // cast then wraps the result.
        case 4:
            if (operand == 0) return;
            *variable = static_cast<int32_t>(int64_t{value} / operand);
            return;
        case 5:
            if (operand == 0) return;
            *variable = static_cast<int32_t>(int64_t{value} % operand);
            return;
        // Any other mode replaces the variable with a random remainder and ignores its old value.
        default:
            if (operand == 0) return;
            *variable = DrawNumber() % operand;
            return;
    }
}

// The modes answer true when the plain comparison fails: not equal, not greater, not less. A value
// of 5 against param3 5 gives false in mode 0 and true in the others.
bool TestVariable(AiScript& script, const AiScriptCell& cell) {
    const int32_t* variable = Variable(script, cell.param1);
    const int32_t value = variable ? *variable : 0;
    switch (cell.param2) {
        case 0:
            return value != cell.param3;
        case 1:
            return value <= cell.param3;
        default:
            return value >= cell.param3;
    }
}

bool Chance(const AiScriptCell& cell) {
    // A zero divisor would be undefined, so it answers false before drawing. With param1 30 and
    // param2 100, a draw of 129 leaves 29 and answers false, while 130 leaves 30 and answers true.
    if (cell.param2 == 0) return false;
    return DrawNumber() % cell.param2 >= cell.param1;
}

}  // namespace

bool RunFlowOpcode(AiScriptRunner& runner, const AiScriptCell& cell) {
    if (!runner.script) return true;
    switch (cell.opcode) {
        case ScriptOp::kRandomWait:
            return RandomWait(runner, cell);
        case ScriptOp::kStrikeStartWait:
        case ScriptOp::kStrikeEndWait:
            return StrikeWait(runner, cell);
        case ScriptOp::kStepVariable:
            StepVariable(*runner.script, cell);
            return true;
        case ScriptOp::kTestVariable:
            return TestVariable(*runner.script, cell);
        case ScriptOp::kChance:
            return Chance(cell);
        default:
            return true;
    }
}

}  // namespace bex
