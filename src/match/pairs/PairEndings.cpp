#include "engine/motion/MotionHeaders.h"
#include "match/pairs/PairRecords.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kPairEndingsStand = 0;
constexpr int32_t kPairEnding = 247;
constexpr int32_t kPairEndingsFreshAction = 255;
constexpr int kPinHalf = 136;

struct Ending {
    // Default records: the wrestler's after the pin half 136, and after any other.
    int afterPin;
    int afterOther;
    // Pair records: the wrestler's step, and the partner's from the wrestler's old record.
    int ownStep;
    int partnerStep;
};

constexpr Ending kRelease{138, 148, 2, 3};
constexpr Ending kFinish{144, 154, 6, 7};

void End(WrestlerSlots& slots, int slot, int partner, const Ending& ending) {
    WrestlerSlot* s = slots.Live(slot);
    WrestlerSlot* p = slots.Live(partner);
    if (!s || !p || s == p) return;
    WrestlerStatus& own = *s->status;
    WrestlerStatus& other = *p->status;
    const DescB* record = own.move;
    const MotionHeaders* set = SetHolding(*s, *p, record);
    const DescB* mine = nullptr;
    const DescB* theirs = nullptr;
    if (record && record->kind != 0) {
        mine = RecordAfter(set, record, ending.ownStep);
        theirs = RecordAfter(set, record, ending.partnerStep);
    } else if (set) {
        const bool pinHalf = record == set->BaseMove(kPinHalf);
        const int a = pinHalf ? ending.afterPin : ending.afterOther;
        mine = set->BaseMove(a);
        theirs = set->BaseMove(a + 1);
    }
    // Without both records the two simply let go.
    const int32_t action = mine && theirs ? kPairEnding : kPairEndingsStand;
    own.action = other.action = action;
    own.lastAction = other.lastAction = kPairEndingsFreshAction;
    if (action == kPairEnding) {
        own.move = mine;
        other.move = theirs;
    }
}

}  // namespace

void WrestlerSlots::StartRelease(int attacker, int victim) {
    // The rules' tests follow these calls in the trace.
    Trace("StartRelease", attacker);
    Trace("StartRelease", victim);
    End(*this, attacker, victim, kRelease);
}

void WrestlerSlots::StartFallFinish(int attacker, int victim) {
    Trace("StartFallFinish", attacker);
    Trace("StartFallFinish", victim);
    End(*this, attacker, victim, kFinish);
}

}  // namespace bex
