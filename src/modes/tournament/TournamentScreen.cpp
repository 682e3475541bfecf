#include "modes/tournament/TournamentScreen.h"

#include <algorithm>

namespace bex {

void TournamentScreen::GetMatchEntrants(uint8_t* rosterIds) const {
    std::fill_n(rosterIds, 6, uint8_t{100});
}

}  // namespace bex
