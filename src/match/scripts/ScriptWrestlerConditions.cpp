/*
 * Answers a script's conditions on its own wrestler, passing all but the item test to
 * SlotCondition.
 */
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptSlotConditions.h"

namespace bex {

bool RunWrestlerCondition(AiScriptRunner& runner, const AiScriptCell& cell) {
    if (cell.opcode != ScriptOp::kNoItemNear) return SlotCondition(cell.opcode, runner.slot, cell);
    const WrestlerSlot* w = Match().wrestlers.Live(runner.slot);
    const ItemHands* items = Match().itemHands;
    if (!w || !items) return true;
    // The height comes from the position, while x and z come from the body point.
    return !items->IsItemNear({w->bodyPoint.x, w->position.y, w->bodyPoint.z});
}

}  // namespace bex
