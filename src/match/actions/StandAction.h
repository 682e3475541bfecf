#pragma once

namespace bex {

class WrestlerSlots;

// Action 0, standing: the hub that reads the move flags and sends the wrestler on, or idles.
void StandFirstTick(WrestlerSlots& slots, int slot);
void StandLaterTicks(WrestlerSlots& slots, int slot);

}  // namespace bex
