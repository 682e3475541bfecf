/*
 * Feeds a player's pad into the command pass, with the steering angle set first from the stick or,
 * when that is idle, the direction code.
 */
#include "match/control/Steering.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

void WrestlerSlots::ControlByPad(int slot) {
    WrestlerSlot* live = Live(slot);
    // Controllers count from 1, pads from 0.
    if (!live || live->controller < 1 || live->controller > PadState::kPads) return;
    PadRecord& pad = Shell().pads.Pad(live->controller - 1);
    WrestlerStatus& status = *live->status;
    status.steering =
        pad.stickActive ? SteeringOfStick(pad.stickAngle) : SteeringOfDirection(pad.direction);
    status.reversalByte = 255;
    CommandProcessor(slot, pad);
}

}  // namespace bex
