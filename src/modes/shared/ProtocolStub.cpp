/*
 * Raises the final-match flag before the base frame runs; it never clears it.
 */
#include "modes/shared/ProtocolStub.h"

#include "frontend/FrontendObjects.h"

namespace bex {

void ProtocolStub::Frame() {
    if (markFinal) Frontend().menu.entrants.finalMatch = 1;
    StandInScreen::Frame();
}

}  // namespace bex
