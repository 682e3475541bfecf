#include "match/actions/Locomotion.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: this handler leaves the action as it is until it is built.
void TurnToNextTick(WrestlerSlots&, int) {}

}  // namespace bex
