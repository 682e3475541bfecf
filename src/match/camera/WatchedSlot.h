#pragma once
#include "match/MatchObjects.h"

namespace bex {

// Slot bytes come from other parts' records; one outside the six slots, or an empty slot, names
// nobody, and the modes that need that wrestler then hold still.
inline const WrestlerSlot* WatchedSlot(int slot) {
    if (slot < 0 || slot >= WrestlerSlots::kSlots) return nullptr;
    const WrestlerSlot& s = Match().wrestlers.slots[static_cast<size_t>(slot)];
    return s.InUse() ? &s : nullptr;
}

}  // namespace bex
