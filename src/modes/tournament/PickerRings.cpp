// The superstar pickers' rings.
#include "modes/tournament/TournamentScreen.h"

namespace bex {

void TournamentScreen::UpdateNoSecondEntry() {
    // "No second" can only be placed in a second's byte.
    if (!pRingA || bKind > 1) return;
    const bool secondsByte = bKind == 0 ? cCursor % 2 != 0 : cCursor % 3 == 2;
    pRingA->SetDisabledById(kNoSecond, secondsByte ? 0 : 1);
}

}  // namespace bex
