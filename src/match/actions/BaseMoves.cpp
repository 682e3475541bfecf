#include "match/actions/BaseMoves.h"

#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

const DescB* BaseMove(const WrestlerSlot& slot, int n) {
    return slot.motionHeaders ? slot.motionHeaders->BaseMove(n) : nullptr;
}

}  // namespace bex
