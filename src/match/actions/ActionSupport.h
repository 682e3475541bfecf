#pragma once

namespace bex {

class WrestlerSlots;
struct WrestlerSlot;

// The slot when it is in use and has a status, else null.
WrestlerSlot* ActionSlot(WrestlerSlots& slots, int slot);
// The ticks the current frame advances.
float FrameDelta();
// The playing record's motion ends this tick; a record or motion that is missing has length 0.
bool MotionEnded(const WrestlerSlot& slot);

}  // namespace bex
