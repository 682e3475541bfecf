/*
 * Runs the lock-up and the push within it. The defender's handlers do most of the work: they start
 * the motions for both wrestlers, and LockedFirstTick stores the pair's record base in hitFlags,
 * where LockedLaterTicks reads it back to choose the follow-up.
 */
#include <algorithm>
#include <cmath>

#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/pairs/PairHandlers.h"
#include "match/pairs/PairSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

// The push records: the pushed wrestler's base 55 + 10 k, the pusher's 54 + 10 k.
constexpr int kPushedBase = 55;
constexpr int kPusherBase = 54;
constexpr int kPushStep = 10;

// The pair base as a record number; the word also holds strike hit flags, so a stray value
// only names no record.
int PairBase(const WrestlerStatus& status) {
    // Capped before the cast, as a word such as 0x80000000 would otherwise turn into a negative
    // record number.
    return static_cast<int>(std::min<uint32_t>(status.hitFlags, 0xFFFF));
}

void FacePartner(WrestlerSlot& s, const WrestlerSlot& partner) {
    // Both get the same heading, not opposite ones. The wanted facing is set too, so no turn is
    // left over, and the stored sine and cosine have to match the new angle.
    s.facing = s.wantedFacing = partner.facing;
    s.facingSin = std::sin(s.facing);
    s.facingCos = std::cos(s.facing);
}

}  // namespace

void LockUpFirstTick(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    WrestlerStatus& status = *slots.Live(slot)->status;
    const WrestlerStatus& partner = *PairPartner(slots, slot)->status;
    status.apronSide = partner.apronSide;
    status.corner = partner.corner;
}

void LockUpLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    slots.Live(slot)->status->followPartnerClock = 1;
}

void LockedFirstTick(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    WrestlerStatus& status = *slots.Live(slot)->status;
    const WrestlerSlot& partner = *PairPartner(slots, slot);
    // Starting the motions replaces the move flags the base is read from.
    const uint32_t flags = status.flags;
    const int base = LockUpPairBase(flags);
    status.hitFlags = static_cast<uint32_t>(base);
    slots.StartPairMove(slots.Live(slot)->partner, slot, BaseMove(partner, base));
    if (flags & MoveFlag::kStunCheck) status.Stun = 0.0f;
}

void LockedLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    WrestlerSlot& s = *slots.Live(slot);
    const WrestlerSlot& partner = *PairPartner(slots, slot);
    const int base = PairBase(*s.status);
    // The pair goes on to base + 2 when the opening motion ends; finding base + 3 as the own move
    // means that step is already running. With a base of 48, record 50 is started and 51 is the
    // one looked for.
    if (s.status->move == BaseMove(partner, base + 3) || !MotionEnded(s)) return;
    if (!(s.status->flags & MoveFlag::kInCorner)) slots.CommitRootMotion(slot);
    slots.StartPairMove(s.partner, slot, BaseMove(partner, base + 2));
}

void PushFirstTick(WrestlerSlots&, int) {}

void PushLaterTicks(WrestlerSlots& slots, int slot) {
    StillPaired(slots, slot);
}

void PushedFirstTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    WrestlerSlot* partner = PairPartner(slots, slot);
    if (!s) return;
    // Bits 17 and 18 give k from 0 to 3, so the pushed wrestler uses record 55, 65, 75 or 85 and
    // the pusher 54, 64, 74 or 84.
    const int k = static_cast<int>((s->status->flags >> 17) & 3);
    const DescB* own = BaseMove(*s, kPushedBase + kPushStep * k);
    const DescB* theirs = partner ? BaseMove(*partner, kPusherBase + kPushStep * k) : nullptr;
    // Both records are looked up before either move is written. A missing partner leaves theirs
    // null and ends here too, so the partner can be used below.
    if (!own || !theirs) {
        LeavePair(slots, slot);
        return;
    }
    s->status->move = own;
    partner->status->move = theirs;
    for (const int n : {slot, static_cast<int>(s->partner)}) {
        slots.ResetForNewAction(n);
        slots.StartActionMotion(n);
    }
    FacePartner(*s, *partner);
}

void PushedLaterTicks(WrestlerSlots& slots, int slot) {
    if (!StillPaired(slots, slot)) return;
    FacePartner(*slots.Live(slot), *PairPartner(slots, slot));
}

}  // namespace bex
