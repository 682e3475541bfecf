/*
 * Finds which of two wrestlers' motion sets holds a record, trying the first one's before the
 * second's, so that steps and links from the record can be followed in that set.
 */
#include "match/pairs/PairRecords.h"

#include "engine/motion/MotionHeaders.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

const MotionHeaders* SetHolding(const WrestlerSlot& a, const WrestlerSlot& b, const DescB* record) {
    if (!record) return nullptr;
    for (const MotionHeaders* set : {a.motionHeaders, b.motionHeaders}) {
        if (set && !set->RefOf(record).Empty()) return set;
    }
    return nullptr;
}

const DescB* RecordAfter(const MotionHeaders* set, const DescB* record, int step) {
    return set ? set->Neighbour(record, step) : nullptr;
}

}  // namespace bex
