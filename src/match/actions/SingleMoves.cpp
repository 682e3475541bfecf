#include "match/actions/SingleMoves.h"

#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: these handlers leave the action as it is until they are built.
void AirborneTick(WrestlerSlots&, int) {}
void ForcedLandingTick(WrestlerSlots&, int) {}
void SingleMoveFirstTick(WrestlerSlots&, int) {}
void SingleMoveLaterTicks(WrestlerSlots&, int) {}
void ReleaseFirstTick(WrestlerSlots&, int) {}
void ReleaseLaterTicks(WrestlerSlots&, int) {}
void RopeMoveFirstTick(WrestlerSlots&, int) {}
void RopeMoveLaterTicks(WrestlerSlots&, int) {}
void ApronClimbFirstTick(WrestlerSlots&, int) {}
void ApronClimbLaterTicks(WrestlerSlots&, int) {}
void CornerClimbFirstTick(WrestlerSlots&, int) {}
void CornerClimbLaterTicks(WrestlerSlots&, int) {}
void CornerTopMoveFirstTick(WrestlerSlots&, int) {}
void CornerTopMoveLaterTicks(WrestlerSlots&, int) {}
void CornerMoveFirstTick(WrestlerSlots&, int) {}
void CornerMoveLaterTicks(WrestlerSlots&, int) {}

}  // namespace bex
