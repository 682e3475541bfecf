#pragma once
#include "match/actions/ActionWorld.h"

namespace bex::test {

// One dispatch of the slot's action as the tick would run it: the pose step of the tick
// before has cleared the once-per-tick reset mark.
inline void OneTick(ActionWorld& w, int slot) {
    w.Status(slot).flags2 &= ~0x20u;
    w.Slots().ActionDispatcher(slot);
}

}  // namespace bex::test
