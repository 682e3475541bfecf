#pragma once

namespace bex {

struct AiScriptCell;

// The tests of one wrestler's state, by the number the script uses to ask them of the wrestler
// itself (80 to 110); the partner conditions ask the same tests of the partner's slot. A slot
// without a wrestler, or an index outside 0..5, answers true.
bool SlotCondition(int opcode, int slot, const AiScriptCell& cell);

}  // namespace bex
