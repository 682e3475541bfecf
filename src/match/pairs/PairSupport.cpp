/*
 * Holds the rules the pair handlers share: which actions belong together, who the partner is and
 * how a wrestler leaves a broken pair. StillPaired ties them together: it asks IsPairIntact, which
 * uses the edge and action tests from here, and on failure sends the slot through LeavePair.
 */
#include "match/pairs/PairSupport.h"

#include <algorithm>
#include <array>

#include "engine/motion/MotionHeaders.h"
#include "match/pairs/PairRecords.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr std::array<std::array<int32_t, 2>, 7> kPairActions = {{
    {24, 25},
    {26, 27},
    {28, 29},
    {40, 41},
    {42, 43},
    {52, 53},
    {64, 65},
}};

constexpr int32_t kPairSupportStand = 0;
constexpr int32_t kPairSupportFreshAction = 255;
constexpr uint32_t kLeavesBent = 0x8;

}  // namespace

bool EdgeInRange(const WrestlerStatus& status) {
    if (status.action == 53) return status.apronSide >= 0 && status.apronSide <= 3;
    if (status.action == 65) return status.corner >= 0 && status.corner <= 3;
    return true;
}

bool ArePairActions(int32_t a, int32_t b) {
    return std::any_of(kPairActions.begin(), kPairActions.end(), [a, b](const auto& pair) {
        return (a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0]);
    });
}

// The corner outranks the stun check, and the variant adds 6 in the corner but 10 elsewhere:
// corner, stun and variant together give 96, not 80.
int LockUpPairBase(uint32_t moveFlags) {
    const bool corner = moveFlags & MoveFlag::kInCorner;
    const bool variant = moveFlags & MoveFlag::kVariant;
    const bool stun = moveFlags & MoveFlag::kStunCheck;
    if (corner) return variant ? 96 : 90;
    if (stun) return variant ? 80 : 70;
    return variant ? 60 : 50;
}

WrestlerSlot* PairPartner(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || s->partner == slot) return nullptr;
    return slots.Live(s->partner);
}

const DescB* NextOfPartnerRecord(const WrestlerSlot& self, const WrestlerSlot& partner) {
    const DescB* record = partner.status->move;
    // The partner's own set is searched first, then this wrestler's, since the record may come
    // from either.
    const MotionHeaders* set = SetHolding(partner, self, record);
    return set ? set->Record(record->next) : nullptr;
}

void LeavePair(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Saved before the action is overwritten, as the switch below goes by the action the pair
    // broke in. Actions 52, 53, 64 and 65 leave lastAction as it was; the others set it to 255.
    const int32_t action = status.action;
    status.action = kPairSupportStand;
    switch (action) {
        case 26:
            status.flags &= ~kLeavesBent;
            status.flags2 &= ~PairState::kBusy;
            status.lastAction = kPairSupportFreshAction;
            break;
        case 42:
            status.flags2 &= ~PairState::kBusy;
            status.lastAction = kPairSupportFreshAction;
            break;
        case 52:
        case 64:
            status.flags2 = (status.flags2 | PairState::kDropToGround) & ~PairState::kBusy;
            break;
        case 53:
            status.flags2 |= PairState::kDropToGround;
            break;
        case 65:
            status.flags2 |= PairState::kDropToGround | PairState::kBusy;
            break;
        default:
            status.lastAction = kPairSupportFreshAction;
            break;
    }
}

// More than a test: a false answer has already changed the status of a live slot, so the caller
// must not go on with the pair action.
bool StillPaired(WrestlerSlots& slots, int slot) {
    if (slots.IsPairIntact(slot)) return true;
    LeavePair(slots, slot);
    return false;
}

}  // namespace bex
