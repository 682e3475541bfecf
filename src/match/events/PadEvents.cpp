/*
 * Turns a motion's pad event into a vibration: controllers 1 to 4 drive pads 0 to 3, and strengths
 * below 2 are dropped.
 */
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint8_t kFirstPad = 1;
constexpr uint8_t kLastPad = 4;
constexpr uint8_t kWeakest = 2;
}  // namespace

void WrestlerSlots::RunPadEvent(int slot, uint8_t strength) {
    const WrestlerSlot* s = Live(slot);
    if (!s || s->controller < kFirstPad || s->controller > kLastPad || strength < kWeakest) return;
    Shell().pads.Vibrate(s->controller - kFirstPad, strength);
}

}  // namespace bex
