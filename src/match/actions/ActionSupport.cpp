/*
 * Gives action handlers the frame's step and a test for a motion about to finish.
 */
#include "match/actions/ActionSupport.h"

#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

float FrameDelta() {
    return Shell().frame.delta;
}

bool MotionEnded(const WrestlerSlot& slot) {
    const DescB* move = slot.status->move;
    const float length = move && move->pFMO ? move->pFMO->length : 0.0f;
    // Handlers run before the clock advances: length 30 with delta 1 ends at time 29.
    return slot.status->pose.motionTime + FrameDelta() >= length;
}

}  // namespace bex
