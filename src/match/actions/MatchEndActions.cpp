#include "match/actions/MatchEndActions.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: these handlers leave the action as it is until they are built.
void TagFirstTick(WrestlerSlots&, int) {}
void TagLaterTicks(WrestlerSlots&, int) {}
void MatchEndFirstTick(WrestlerSlots&, int) {}
void MatchEndLaterTicks(WrestlerSlots&, int) {}

}  // namespace bex
