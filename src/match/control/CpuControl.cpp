#include "match/control/ScriptDrive.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

void WrestlerSlots::ControlByCpu(int slot) {
    WrestlerSlot* live = Live(slot);
    // A wrestler without a script stands still: its record says no direction and no press.
    if (live) DriveByScript(*this, slot, live->script, 0);
}

}  // namespace bex
