#pragma once

namespace bex {

class WrestlerSlots;

// Picking up, throwing, putting on, setting down and letting go of items.
void PickUpFirstTick(WrestlerSlots& slots, int slot);
void PickUpLaterTicks(WrestlerSlots& slots, int slot);
void ThrowFirstTick(WrestlerSlots& slots, int slot);
void ThrowLaterTicks(WrestlerSlots& slots, int slot);
void PutOnFirstTick(WrestlerSlots& slots, int slot);
void PutOnLaterTicks(WrestlerSlots& slots, int slot);
void SetDownFirstTick(WrestlerSlots& slots, int slot);
void SetDownLaterTicks(WrestlerSlots& slots, int slot);
void LetGoFirstTick(WrestlerSlots& slots, int slot);
void LetGoLaterTicks(WrestlerSlots& slots, int slot);

}  // namespace bex
