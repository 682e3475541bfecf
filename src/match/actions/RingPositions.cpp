#include "match/actions/RingPositions.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: these handlers leave the action as it is until they are built.
void GuardFirstTick(WrestlerSlots&, int) {}
void BlockFirstTick(WrestlerSlots&, int) {}
void BlockLaterTicks(WrestlerSlots&, int) {}
void ChordMoveFirstTick(WrestlerSlots&, int) {}
void ChordMoveLaterTicks(WrestlerSlots&, int) {}
void RopeReboundFirstTick(WrestlerSlots&, int) {}
void RopeReboundLaterTicks(WrestlerSlots&, int) {}
void CornerStandFirstTick(WrestlerSlots&, int) {}
void StunnedFirstTick(WrestlerSlots&, int) {}
void StunnedLaterTicks(WrestlerSlots&, int) {}
void LieFirstTick(WrestlerSlots&, int) {}
void LieLaterTicks(WrestlerSlots&, int) {}
void GetUpFirstTick(WrestlerSlots&, int) {}
void GetUpLaterTicks(WrestlerSlots&, int) {}
void ApronFirstTick(WrestlerSlots&, int) {}
void ApronLaterTicks(WrestlerSlots&, int) {}
void ApronMoveFirstTick(WrestlerSlots&, int) {}
void ApronMoveLaterTicks(WrestlerSlots&, int) {}
void CornerTopFirstTick(WrestlerSlots&, int) {}
void CornerTopItemFirstTick(WrestlerSlots&, int) {}
void RopeLineFirstTick(WrestlerSlots&, int) {}

}  // namespace bex
