/*
 * Looks up a slot's numbered base moves and starts them.
 */
#include "match/actions/BaseMoves.h"

#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

const DescB* BaseMove(const WrestlerSlot& slot, int n) {
    return slot.motionHeaders ? slot.motionHeaders->BaseMove(n) : nullptr;
}

bool StartBaseMove(WrestlerSlots& slots, int slot, int n) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return false;
    // A missing move is stored as null, which StartActionMotion turns into standing and a false
    // result.
    s->status->move = BaseMove(*s, n);
    return slots.StartActionMotion(slot);
}

}  // namespace bex
