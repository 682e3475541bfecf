#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: held items have no attack nodes yet.
void WrestlerSlots::AddItemAttackNodes(int slot) {
    Trace("AddItemAttackNodes", slot);
}

// Seam: there are no live items to wear yet.
void WrestlerSlots::WearItemsByHits() {
    Trace("WearItemsByHits");
}

}  // namespace bex
