#include "match/actions/ItemActions.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: these handlers leave the action as it is until they are built.
void PickUpFirstTick(WrestlerSlots&, int) {}
void PickUpLaterTicks(WrestlerSlots&, int) {}
void ThrowFirstTick(WrestlerSlots&, int) {}
void ThrowLaterTicks(WrestlerSlots&, int) {}
void PutOnFirstTick(WrestlerSlots&, int) {}
void PutOnLaterTicks(WrestlerSlots&, int) {}
void SetDownFirstTick(WrestlerSlots&, int) {}
void SetDownLaterTicks(WrestlerSlots&, int) {}
void LetGoFirstTick(WrestlerSlots&, int) {}
void LetGoLaterTicks(WrestlerSlots&, int) {}

}  // namespace bex
