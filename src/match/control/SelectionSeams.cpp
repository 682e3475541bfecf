#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

// Stand-in: no action state handles a command yet.
bool WrestlerSlots::ActionSelector(int, PadRecord&) {
    return false;
}

// Stand-in: no move of the default move table starts yet.
bool WrestlerSlots::ChooseMove(int, PadRecord&) {
    return false;
}

}  // namespace bex
