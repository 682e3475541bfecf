#pragma once
#include <cstdint>

#include "match/actions/ActionWorld.h"

namespace bex::test {

// Puts the wrestler into an action it has not run yet, playing the record its caller chose.
inline void Begin(ActionWorld& w, int slot, int32_t action, const DescB* move,
                  int32_t lastAction = 255) {
    WrestlerStatus& status = w.Status(slot);
    status.action = action;
    status.lastAction = lastAction;
    status.move = move;
    status.flags2 = 0;
}

// One dispatch, after clearing the marks the pose step clears at the end of every tick.
inline void Tick(ActionWorld& w, int slot) {
    WrestlerStatus& status = w.Status(slot);
    status.flags2 &= ~0x20u;
    status.pose.placementSet = 0;
    w.Slots().ActionDispatcher(slot);
}

// The motion time the next tick starts from.
inline void At(ActionWorld& w, int slot, float motionTime) {
    w.Status(slot).pose.motionTime = motionTime;
}

}  // namespace bex::test
