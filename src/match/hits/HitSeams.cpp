#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seams: the damage and the reactions are not built yet; the calls are traced and change
// nothing.
bool WrestlerSlots::ResolveHit(int, int defender, const DescB&, ItemInstance*) {
    Trace("ResolveHit", defender);
    return false;
}

void WrestlerSlots::ResetHitGauge(int slot) {
    Trace("ResetHitGauge", slot);
}

bool WrestlerSlots::PickHitReaction(int defender, const DescB&) {
    Trace("PickHitReaction", defender);
    return false;
}

bool WrestlerSlots::TrySpecialReaction(int defender, float) {
    Trace("TrySpecialReaction", defender);
    return false;
}

}  // namespace bex
