#include "match/actions/Locomotion.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: these handlers leave the action as it is until they are built.
void WalkTick(WrestlerSlots&, int) {}
void RunFirstTick(WrestlerSlots&, int) {}
void RunLaterTicks(WrestlerSlots&, int) {}
void SentRunFirstTick(WrestlerSlots&, int) {}
void SentRunLaterTicks(WrestlerSlots&, int) {}
void WhippedRunFirstTick(WrestlerSlots&, int) {}
void WhippedRunLaterTicks(WrestlerSlots&, int) {}
void TurnToNextTick(WrestlerSlots&, int) {}
void CircleTick(WrestlerSlots&, int) {}
void ApronWalkTick(WrestlerSlots&, int) {}
void WrestlerSlots::SeparateOnApron(int) {}

}  // namespace bex
