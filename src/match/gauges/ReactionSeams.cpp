#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Stand-in until the hit reactions are built: the reaction is traced and nothing changes.
bool WrestlerSlots::PickHitReaction(int slot, const DescB*) {
    Trace("PickHitReaction", slot);
    return false;
}

}  // namespace bex
