#pragma once

namespace bex {

class WrestlerSlots;
struct PadRecord;

// The command handlers at the ring's edges: ropes, corners, the apron and the tag. Each answers
// true when it took the command (and set the wrestler's next action). A record the wrestler's
// set lacks, or a side or corner byte outside 0..3, means the command is not taken.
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
// Only turns the wanted facing: it never takes the command, so that the descent may.
bool TryCornerTurn(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryCornerDescent(WrestlerSlots& slots, int slot, PadRecord& record);
// Draws from the game's generator to choose the bounce (none after action 8).
bool TryRopeBounce(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryRunningRebound(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryCornerStagger(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryOutsideRopeMove(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryTag(WrestlerSlots& slots, int slot, PadRecord& record);

}  // namespace bex
