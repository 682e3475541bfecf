#pragma once

namespace bex {

class WrestlerSlots;

// Moves one wrestler plays alone: in the air, landings, releases, and moves at the ropes, on the
// apron and in the corners.
void AirborneTick(WrestlerSlots& slots, int slot);
void ForcedLandingTick(WrestlerSlots& slots, int slot);
void SingleMoveFirstTick(WrestlerSlots& slots, int slot);
void SingleMoveLaterTicks(WrestlerSlots& slots, int slot);
void ReleaseFirstTick(WrestlerSlots& slots, int slot);
void ReleaseLaterTicks(WrestlerSlots& slots, int slot);
void RopeMoveFirstTick(WrestlerSlots& slots, int slot);
void RopeMoveLaterTicks(WrestlerSlots& slots, int slot);
void ApronClimbFirstTick(WrestlerSlots& slots, int slot);
void ApronClimbLaterTicks(WrestlerSlots& slots, int slot);
void CornerClimbFirstTick(WrestlerSlots& slots, int slot);
void CornerClimbLaterTicks(WrestlerSlots& slots, int slot);
void CornerTopMoveFirstTick(WrestlerSlots& slots, int slot);
void CornerTopMoveLaterTicks(WrestlerSlots& slots, int slot);
void CornerMoveFirstTick(WrestlerSlots& slots, int slot);
void CornerMoveLaterTicks(WrestlerSlots& slots, int slot);

}  // namespace bex
