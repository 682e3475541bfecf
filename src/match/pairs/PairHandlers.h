#pragma once

namespace bex {

class WrestlerSlots;

// The handlers of the two-wrestler actions: the even id is the attacker's half, the odd one the
// defender's.

// 24/25 lock-up, 28/29 the push in the lock-up.
void LockUpFirstTick(WrestlerSlots& slots, int slot);
void LockUpLaterTicks(WrestlerSlots& slots, int slot);
void LockedFirstTick(WrestlerSlots& slots, int slot);
void LockedLaterTicks(WrestlerSlots& slots, int slot);
void PushFirstTick(WrestlerSlots& slots, int slot);
void PushLaterTicks(WrestlerSlots& slots, int slot);
void PushedFirstTick(WrestlerSlots& slots, int slot);
void PushedLaterTicks(WrestlerSlots& slots, int slot);

// 26/27 grapple moves, 40/41 on a lying opponent, 42/43 the pin.
void GrappleFirstTick(WrestlerSlots& slots, int slot);
void GrappleLaterTicks(WrestlerSlots& slots, int slot);
void GrappledFirstTick(WrestlerSlots& slots, int slot);
void GrappledLaterTicks(WrestlerSlots& slots, int slot);
void LyingGrappleFirstTick(WrestlerSlots& slots, int slot);
void LyingGrappleLaterTicks(WrestlerSlots& slots, int slot);
void LyingGrappledFirstTick(WrestlerSlots& slots, int slot);
void LyingGrappledLaterTicks(WrestlerSlots& slots, int slot);
void PinFirstTick(WrestlerSlots& slots, int slot);
void PinLaterTicks(WrestlerSlots& slots, int slot);
void PinnedFirstTick(WrestlerSlots& slots, int slot);
void PinnedLaterTicks(WrestlerSlots& slots, int slot);

// 52/53 across the ropes, 64/65 in a corner.
void RopePairFirstTick(WrestlerSlots& slots, int slot);
void RopePairLaterTicks(WrestlerSlots& slots, int slot);
void RopeHeldFirstTick(WrestlerSlots& slots, int slot);
void RopeHeldLaterTicks(WrestlerSlots& slots, int slot);
void CornerPairFirstTick(WrestlerSlots& slots, int slot);
void CornerPairLaterTicks(WrestlerSlots& slots, int slot);
void CornerHeldFirstTick(WrestlerSlots& slots, int slot);
void CornerHeldLaterTicks(WrestlerSlots& slots, int slot);

}  // namespace bex
