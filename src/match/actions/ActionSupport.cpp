#include "match/actions/ActionSupport.h"

#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

WrestlerSlot* ActionSlot(WrestlerSlots& slots, int slot) {
    if (slot < 0 || slot >= WrestlerSlots::kSlots) return nullptr;
    WrestlerSlot& s = slots.slots[slot];
    return s.InUse() && s.status ? &s : nullptr;
}

float FrameDelta() {
    return Shell().frame.delta;
}

bool MotionEnded(const WrestlerSlot& slot) {
    const DescB* move = slot.status->move;
    const float length = move && move->pFMO ? move->pFMO->length : 0.0f;
    return slot.status->pose.motionTime + FrameDelta() >= length;
}

}  // namespace bex
