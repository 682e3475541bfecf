#pragma once

namespace bex {

struct WrestlerSlot;

// Stand-ins for the parts of the match the actions reach that are not built yet; each answers
// what the kit's wrestler would.

// The arena's ground height: the ring floor inside the apron edge, the hall floor outside.
float ActionGroundHeight(float x, float z);
// The held item is held in both hands (hold class 2 or 3); no item hands, no such item.
bool HoldsTwoHandedItem(const WrestlerSlot& slot);

}  // namespace bex
