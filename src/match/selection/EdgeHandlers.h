#pragma once

namespace bex {

class WrestlerSlots;
struct PadRecord;

// The command handlers at the ring's edges: ropes, corners, the apron and the tag. Each answers
// true when it took the command (and set the wrestler's next action).
bool TryDiveToOutside(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryRopeSpring(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryCornerClimb(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryRunningRopeMove(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronClimb(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryRunningApronMove(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronEntry(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronSpringboard(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronCornerClimb(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronSideChange(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronRun(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryApronWalk(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryCornerTurn(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryCornerDescent(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryRopeBounce(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryRunningRebound(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryCornerStagger(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryOutsideRopeMove(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryTag(WrestlerSlots& slots, int slot, PadRecord& record);

}  // namespace bex
