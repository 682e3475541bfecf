#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: no scene script drives a wrestler yet.
bool WrestlerSlots::ControlByScene(int slot) {
    Trace("ControlByScene", slot);
    return false;
}

// Seam: pads do not command wrestlers yet.
void WrestlerSlots::ControlByPad(int slot) {
    Trace("ControlByPad", slot);
}

// Seam: computer wrestlers do not choose commands yet.
void WrestlerSlots::ControlByCpu(int slot) {
    Trace("ControlByCpu", slot);
}

}  // namespace bex
