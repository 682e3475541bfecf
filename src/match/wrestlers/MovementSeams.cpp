#include "match/actions/ActionSeams.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: the move delta is taken whole and the wrestler stands on the ground below it; no
// collisions, no gravity.
void WrestlerSlots::MoveAndCollide(int slot) {
    Trace("MoveAndCollide", slot);
    if (slot < 0 || slot >= kSlots) return;
    WrestlerSlot& s = slots[slot];
    s.position = s.position + s.moveDelta;
    s.position.y = ActionGroundHeight(s.position.x, s.position.z);
}

}  // namespace bex
