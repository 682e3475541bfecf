/*
 * Handles commands that involve two wrestlers locked together, from lock-up pushes to the release,
 * escape and kick-out of holds and pins, along with a single wrestler's pending special. The
 * endings find the current record, step to one motion for each wrestler, and change the pair only
 * when both motions exist. The wrestler in the given slot is the holder in a release but the held
 * one in an escape or kick-out, so the steps are passed in a different order.
 */
#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/pairs/PairRecords.h"
#include "match/selection/SelectionHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

namespace PairAction {
constexpr int32_t kApplyingHold = 26;
constexpr int32_t kHeld = 27;
constexpr int32_t kPushing = 28;
constexpr int32_t kPushed = 29;
constexpr int32_t kPairEnding = 247;
}  // namespace PairAction

constexpr uint8_t kPairKind = 2;
constexpr uint8_t kHoldClass = 6;
constexpr uint8_t kPinClass = 7;
constexpr uint32_t kHoldsFirst = 0x4000;
constexpr uint32_t kPairHandlersDirectionBits = 0x1F;
constexpr uint32_t kLockUpButtons[] = {PadBit::kButton0, PadBit::kButton2, PadBit::kButton1};

// Record steps of the pair endings, in the pair's own table.
constexpr int kReleaseHolder = 2;
constexpr int kReleaseHeld = 3;
constexpr int kEscapeHolder = 3;
constexpr int kEscapeHeld = 4;
constexpr int kKickOutPinner = 3;
constexpr int kKickOutPinned = 4;

// Default pins: the pinned half of the pin at 136 kicks out from 136's block, any other from
// 146's.
constexpr int kPinnedHalf = 137;
constexpr int kPinBlock = 136;
constexpr int kOtherPinBlock = 146;
constexpr float kLongPin = 120.0f;
constexpr float kTiredPinner = 5000.0f;

// A null record is accepted and answers false, so callers can pass the current move unchecked.
bool IsHoldOrPin(const DescB* record) {
    return record && record->kind == kPairKind &&
           (record->classByte == kHoldClass || record->classByte == kPinClass);
}

struct PairEnd {
    const DescB* own = nullptr;
    const DescB* partner = nullptr;
};

// Both records of a pair ending stepped from one record of the pair; none when either is
// missing.
PairEnd Stepped(const WrestlerSlot& s, const WrestlerSlot& p, const DescB* from, int ownStep,
                int partnerStep) {
    const MotionHeaders* set = SetHolding(s, p, from);
    const DescB* own = RecordAfter(set, from, ownStep);
    const DescB* partner = RecordAfter(set, from, partnerStep);
    if (!own || !partner) return {};
    return {own, partner};
}

// Both wrestlers into their ending motions; false, with nothing changed, without the records.
bool EndPair(WrestlerSlot& s, WrestlerSlot& p, const PairEnd& end) {
    if (!end.own || !end.partner) return false;
    Selection::Start(*s.status, PairAction::kPairEnding, end.own);
    Selection::Start(*p.status, PairAction::kPairEnding, end.partner);
    return true;
}

}  // namespace

bool TryPendingSpecial(WrestlerSlots& slots, int slot, PadRecord&) {
    constexpr uint32_t kSpecialPending = 0x10;
    constexpr int32_t kSingleMove = 246;
    constexpr int kSpecialRecord = 41;
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !(s->status->flags2 & kSpecialPending)) return false;
    const MotionHeaders* set = s->motionHeaders;
    const DescB* special = set ? set->BaseMove(kSpecialRecord) : nullptr;
    if (!special) return false;
    WrestlerStatus& status = *s->status;
    // The pending bit is cleared only once the record is found; until then the request stays
    // waiting.
    status.flags2 &= ~kSpecialPending;
    Selection::Start(status, kSingleMove, special);
    return true;
}

bool TryPushInLockUp(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* p = Selection::Partner(slots, slot);
    if (!p) return false;
    WrestlerSlot& s = slots.slots[slot];
    const uint32_t held = record.held[0];
    // Held must lie above kNone and not exceed 0x1F, so any bit beyond the direction bits, as
    // 0x20, refuses the push.
    if ((p->status->flags & MoveFlag::kInCorner) || held <= PadBit::kNone ||
        held > kPairHandlersDirectionBits)
        return false;
    // A variant partner turns the push by half a circle. Steering 4.0 becomes about 7.14 and wraps
    // to about 0.86.
    float facing = s.status->steering;
    if (p->status->flags & MoveFlag::kVariant) facing += kPi;
    s.wantedFacing = WrapPeriod(facing, kTwoPi);
    s.status->action = PairAction::kPushing;
    p->status->action = PairAction::kPushed;
    return true;
}

void LockUpInput(int slot, const PadRecord& record, const WrestlerStatus& status) {
    // Zero or negative Spirit leaves the input word as it was, earlier choice included.
    if (!(status.Spirit > 0.0f)) return;
    uint32_t& word = Match().rules.perSlot[slot].inputWord;
    const uint32_t directions = record.held[0] & kPairHandlersDirectionBits;
    // Keeps just the lowest held direction bit: 0x0C becomes 0x04, and no direction gives zero.
    // The bits above the directions survive, so an earlier button choice lasts until another is
    // held.
    word = (word & ~kPairHandlersDirectionBits) | (directions & (~directions + 1));
    // The first held button in list order wins, so button 2 beats button 1. It replaces every
    // earlier bit above the directions.
    for (uint32_t button : kLockUpButtons) {
        if (record.held[0] & button) {
            word = (word & kPairHandlersDirectionBits) | button;
            break;
        }
    }
}

bool TryHoldRelease(WrestlerSlots& slots, int slot, PadRecord&) {
    WrestlerSlot* p = Selection::Partner(slots, slot);
    if (!p) return false;
    WrestlerSlot& s = slots.slots[slot];
    const DescB* record = s.status->move;
    if (!IsHoldOrPin(record)) return false;
    // Here the wrestler is the holder, so its own step comes first.
    return EndPair(s, *p, Stepped(s, *p, record, kReleaseHolder, kReleaseHeld));
}

bool TryHoldEscape(WrestlerSlots& slots, int slot, PadRecord&) {
    constexpr float kMomentumScale = 5000.0f;
    WrestlerSlot* p = Selection::Partner(slots, slot);
    if (!p) return false;
    WrestlerSlot& s = slots.slots[slot];
    const DescB* record = s.status->move;
    if (!IsHoldOrPin(record)) return false;
    // Here the wrestler is the held one, so its own step is 4 and the partner's is 3.
    const PairEnd end = Stepped(s, *p, record, kEscapeHeld, kEscapeHolder);
    // Stepped returns both records or neither, so testing one is enough.
    if (!end.own) return false;
    WrestlerStatus& held = *s.status;
    WrestlerStatus& holder = *p->status;
    Selection::Start(held, PairAction::kHeld, end.own);
    Selection::Start(holder, PairAction::kApplyingHold, end.partner);
    holder.flags2 &= ~kHoldsFirst;
    // The less Body is left below 10000, the more Momentum the escape earns, growing with the
    // square. Body 6000 gives 0.4, squared 0.16, and so 800; Body 10000 gives nothing.
    const float fresh = (10000.0f - held.Body) * 0.0001f;
    held.Momentum += fresh * fresh * kMomentumScale;
    return true;
}

bool TryKickOut(WrestlerSlots& slots, int slot, PadRecord&) {
    WrestlerSlot* p = Selection::Partner(slots, slot);
    if (!p) return false;
    WrestlerSlot& s = slots.slots[slot];
    const DescB* record = s.status->move;
    const MotionHeaders* set = SetHolding(s, *p, record);
    if (!set) return false;
    // A record of nonzero kind leads to its endings by steps from itself. Kind 0 has fixed record
    // numbers, worked out below.
    if (record->kind != 0)
        return EndPair(s, *p, Stepped(s, *p, record, kKickOutPinned, kKickOutPinner));
    const int base = record == set->BaseMove(kPinnedHalf) ? kPinBlock : kOtherPinBlock;
    // The pinned wrestler's motion depends on its own Body, the pinner's on the length of the pin
    // or its Spirit. From record 137 with Body -100 and a count of 130 the pair is 143 and 142;
    // from another pin with Body 200, a short count and enough Spirit it is 151 and 150.
    const int pinned = base + (s.status->Body < 0.0f ? 7 : 5);
    const bool longPin = Match().rules.pinCount > kLongPin || p->status->Spirit < kTiredPinner;
    const int pinner = base + (longPin ? 6 : 4);
    // A number the set lacks comes through as a missing record, and EndPair then declines without
    // touching either wrestler.
    return EndPair(s, *p, {set->BaseMove(pinned), set->BaseMove(pinner)});
}

}  // namespace bex
