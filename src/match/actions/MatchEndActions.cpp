#include "match/actions/MatchEndActions.h"

#include "match/MatchObjects.h"
#include "match/actions/ActionPlacement.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/actions/MoveSteps.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int32_t kMatchEndActionsStandAction = 0;
constexpr float kTagTime = 26.0f;
constexpr int kFirstTagMove = 297;
constexpr int kLastTagMove = 300;

constexpr int32_t kFirstMatchEndAction = 129;
// Winner, winner's teammate, deciding loser, other loser.
constexpr int kMatchEndBases[4] = {189, 213, 237, 261};
constexpr int32_t kApronAction = 48;
constexpr int32_t kCornerTopAction = 56;
constexpr int kFromApron = 4;
constexpr int kFromCornerTop = 8;

// The partner the sub-index names; anything that is not another wrestler in the match is
// nobody, and nobody is tagged.
const WrestlerSlot* TaggedPartner(const WrestlerSlots& slots, int slot) {
    const int tagged = slots.slots[slot].status->subIndex;
    return tagged != slot ? slots.Live(tagged) : nullptr;
}

bool PlaysTagMove(const WrestlerSlot& s) {
    for (int n = kFirstTagMove; n <= kLastTagMove; ++n) {
        if (s.status->move && s.status->move == BaseMove(s, n)) return true;
    }
    return false;
}

}  // namespace

void TagFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !StartOwnMove(slots, slot)) return;
    WrestlerStatus& status = *s->status;
    status.flags |= MoveFlag::kStartedByHandler;
    const WrestlerSlot* tagged = TaggedPartner(slots, slot);
    PlaceOnSideLine(slots, slot, tagged ? *tagged : *s);
    status.bled = 0;
}

// The bled byte marks the tag as made, once per tag move.
void TagLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    const WrestlerSlot* tagged = TaggedPartner(slots, slot);
    if (!status.bled && tagged && status.pose.motionTime + FrameDelta() >= kTagTime &&
        PlaysTagMove(*tagged)) {
        status.bled = 1;
        Match().rules.Tag(slot, tagged->id);
    }
    if (MotionEnded(*s)) status.action = kMatchEndActionsStandAction;
}

void MatchEndFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    const int reaction = status.action - kFirstMatchEndAction;
    if (reaction < 0 || reaction > 3) return;
    int base = kMatchEndBases[reaction];
    status.ringEdgeStart = 0;
    if (status.lastAction == kApronAction) {
        base += kFromApron;
        status.ringEdgeStart = 1;
    } else if (status.lastAction == kCornerTopAction) {
        base += kFromCornerTop;
        status.ringEdgeStart = 1;
    }
    status.hitFlags = static_cast<uint32_t>(base);
    status.move = BaseMove(*s, base);
    if (!StartOwnMove(slots, slot)) return;
    // On the apron or the corner top the wrestler keeps its place.
    if (!status.ringEdgeStart) slots.CommitRootMotion(slot);
    status.flags |= MoveFlag::kStartedByHandler;
}

// The second part follows the first and then plays on.
void MatchEndLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    const DescB* second = BaseMove(*s, static_cast<int>(status.hitFlags + 1));
    if (status.move == second) return;
    status.flags |= MoveFlag::kStartedByHandler;
    if (!MotionEnded(*s)) return;
    status.move = second;
    StartOwnMove(slots, slot);
}

}  // namespace bex
