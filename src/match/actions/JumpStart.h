#pragma once

namespace bex {

class WrestlerSlots;

// The launch of a jumping strike: action 244 with lift and jump speeds from the records around
// the playing one. False, with a debug line, when the record has no neighbour on either side:
// the move then plays as a plain strike.
bool StartJump(WrestlerSlots& slots, int slot);

// Launch speed of a jump slows by this much per tick.
constexpr float kJumpGravity = 0.06f;

}  // namespace bex
