#pragma once

namespace bex {

class WrestlerSlots;
struct WrestlerSlot;

// Steps the single-move, item, tag and end-of-match handlers share.

// Cross-fades into the status' record and starts it; false when there is none (the wrestler
// then stands).
bool StartOwnMove(WrestlerSlots& slots, int slot);
// The body point lies outside the ring's square. Unlike the zone word this ignores the move
// flags, which count the corner top and the apron as inside.
bool OutsideRing(const WrestlerSlot& slot);
// Stands the wrestler at a height while its pose stays where the move left it, offset by the
// root height offset that eases out.
void SettleAt(WrestlerSlot& slot, float height, float rootHeightOffset);

}  // namespace bex
