#pragma once

namespace bex {

class WrestlerSlots;

// Walking, running, circling and turning to the next opponent, on the floor and along the apron.
void WalkTick(WrestlerSlots& slots, int slot);
void RunFirstTick(WrestlerSlots& slots, int slot);
void RunLaterTicks(WrestlerSlots& slots, int slot);
void SentRunFirstTick(WrestlerSlots& slots, int slot);
void SentRunLaterTicks(WrestlerSlots& slots, int slot);
void WhippedRunFirstTick(WrestlerSlots& slots, int slot);
void WhippedRunLaterTicks(WrestlerSlots& slots, int slot);
void TurnToNextTick(WrestlerSlots& slots, int slot);
void CircleTick(WrestlerSlots& slots, int slot);
void ApronWalkTick(WrestlerSlots& slots, int slot);

}  // namespace bex
