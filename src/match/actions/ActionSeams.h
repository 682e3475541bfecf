#pragma once

namespace bex {

struct WrestlerSlot;

// What the actions ask of the arena and the item hands, in the one form they need it; each
// forwards to the match's own collision or item code.

// The arena's ground height: the ring floor inside the apron edge, the hall floor outside.
float ActionGroundHeight(float x, float z);
// The held item is held in both hands (hold class 2 or 3); no item hands, no such item.
bool HoldsTwoHandedItem(const WrestlerSlot& slot);

}  // namespace bex
