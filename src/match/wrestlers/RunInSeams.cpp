#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

// Seam: no finishing move starts its replay yet.
void WrestlerSlots::CheckFinisherCinematic() {
    Trace("CheckFinisherCinematic");
}

// Seam: queued run-ins do not start yet.
void WrestlerSlots::UpdateRunIns() {
    Trace("UpdateRunIns");
}

// Seam: the camera does not follow pairs yet.
void WrestlerSlots::UpdatePairCamera() {
    Trace("UpdatePairCamera");
}

// Seam: a waiting wrestler's triggers are not tested yet.
void WrestlerSlots::CheckRunInTrigger(int slot) {
    Trace("CheckRunInTrigger", slot);
}

}  // namespace bex
