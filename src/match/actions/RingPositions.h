/*
 * Entry points for a wrestler's positional actions, split into a first tick that starts the action
 * and, for some, later ticks that advance or end it. Each takes the slot table and an index and
 * does nothing when that slot is not live.
 */
#pragma once

namespace bex {

class WrestlerSlots;

// Guarding, blocking, lying and getting up, and the places a wrestler takes at the ropes, on the
// apron and in the corners.
void GuardFirstTick(WrestlerSlots& slots, int slot);
void BlockFirstTick(WrestlerSlots& slots, int slot);
void BlockLaterTicks(WrestlerSlots& slots, int slot);
void ChordMoveFirstTick(WrestlerSlots& slots, int slot);
void ChordMoveLaterTicks(WrestlerSlots& slots, int slot);
void RopeReboundFirstTick(WrestlerSlots& slots, int slot);
void RopeReboundLaterTicks(WrestlerSlots& slots, int slot);
void CornerStandFirstTick(WrestlerSlots& slots, int slot);
void StunnedFirstTick(WrestlerSlots& slots, int slot);
void StunnedLaterTicks(WrestlerSlots& slots, int slot);
void LieFirstTick(WrestlerSlots& slots, int slot);
// Adds the recovery rate to the motion time, so a higher rate shortens the lying motion.
void LieLaterTicks(WrestlerSlots& slots, int slot);
void GetUpFirstTick(WrestlerSlots& slots, int slot);
void GetUpLaterTicks(WrestlerSlots& slots, int slot);
void ApronFirstTick(WrestlerSlots& slots, int slot);
void ApronLaterTicks(WrestlerSlots& slots, int slot);
// The status' sub-index selects which apron move is started.
void ApronMoveFirstTick(WrestlerSlots& slots, int slot);
void ApronMoveLaterTicks(WrestlerSlots& slots, int slot);
void CornerTopFirstTick(WrestlerSlots& slots, int slot);
void CornerTopItemFirstTick(WrestlerSlots& slots, int slot);
void RopeLineFirstTick(WrestlerSlots& slots, int slot);

}  // namespace bex
