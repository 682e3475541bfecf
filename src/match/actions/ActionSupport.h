#pragma once

namespace bex {

struct WrestlerSlot;

// The ticks the current frame advances.
float FrameDelta();
// The playing record's motion ends this tick; a record or motion that is missing has length 0.
bool MotionEnded(const WrestlerSlot& slot);

}  // namespace bex
