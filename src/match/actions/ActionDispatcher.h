#pragma once

#include "match/actions/ActionTable.h"

namespace bex {

class WrestlerSlots;

// One tick of the slot's action with the handlers lookup finds; ActionDispatcher uses the
// game's table.
void DispatchAction(WrestlerSlots& slots, int slot, ActionLookup lookup);

// Handlers that keep changing the action are cut off after this many changes in one tick.
constexpr int kMaxActionSwitches = 16;

}  // namespace bex
