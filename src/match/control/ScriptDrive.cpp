#include "match/control/ScriptDrive.h"

#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

void DriveByScript(WrestlerSlots& slots, int slot, AiScript* script, uint8_t pressCount) {
    WrestlerSlot* live = slots.Live(slot);
    if (!live) return;
    PadRecord record;
    record.held[0] = PadBit::kNone;
    record.held[1] = PadBit::kNone;
    record.held[3] = PadBit::kNone;
    record.direction = 5;
    record.newPresses = pressCount;

    AiScriptRunner& runner = Match().scripts;
    runner.script = script;
    runner.slot = slot;
    runner.partnerSlot = live->partner;
    runner.record = &record;
    // An 8-bit budget: it wraps like the script's byte.
    if (script) ++script->tickBudget;
    runner.Run();
    // The record lives only for this tick and the script may be unloaded before the next.
    runner.script = nullptr;
    runner.record = nullptr;

    slots.CommandProcessor(slot, record);
}

}  // namespace bex
