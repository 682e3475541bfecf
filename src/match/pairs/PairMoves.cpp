/*
 * Starts, checks and ends the moves two wrestlers play together, each slot naming the other as its
 * partner. EndPairMove looks at the attacker's current record and either puts both back in the
 * lock-up or picks a record and hands it to StartPairMove, which gives each wrestler a half and
 * starts both motions. When the partner link or a record fails, the defender is let go and the
 * attacker's status is not touched here.
 */
#include <cmath>

#include "engine/motion/MotionHeaders.h"
#include "match/pairs/PairRecords.h"
#include "match/pairs/PairSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr float kMaxHeightGap = 3.0f;
constexpr int32_t kPairMovesStand = 0;
constexpr int32_t kLockUpAttacker = 24;
constexpr int32_t kLockUpDefender = 25;
constexpr int32_t kPairMovesPinner = 42;
constexpr int32_t kPairMovesPinned = 43;
constexpr uint32_t kReturnToLockUp = 12;
constexpr uint8_t kHoldClass = 6;
constexpr uint8_t kPinClass = 7;
constexpr float kPairMovesFullEscape = 10000.0f;

void LetGo(WrestlerStatus& defender) {
    defender.action = kPairMovesStand;
    defender.flags2 |= PairState::kReleased;
}

bool Partners(const WrestlerSlot* a, int attacker, const WrestlerSlot* d, int defender) {
    return a && d && attacker != defender && a->partner == defender && d->partner == attacker;
}

}  // namespace

// A released half counts as intact while its partner slot is live, so the release test comes
// before the back link, the height gap and the action pair. The apron or corner index is checked
// earlier still and fails even a released half.
bool WrestlerSlots::IsPairIntact(int slot) const {
    const WrestlerSlot* s = Live(slot);
    if (!s || s->partner == slot) return false;
    const WrestlerSlot* p = Live(s->partner);
    if (!p) return false;
    const WrestlerStatus& own = *s->status;
    if (!EdgeInRange(own)) return false;
    if (own.flags & MoveFlag::kPairReleased) return true;
    return p->partner == slot && std::fabs(s->position.y - p->position.y) <= kMaxHeightGap &&
           ArePairActions(own.action, p->status->action);
}

bool WrestlerSlots::StartPairMove(int attacker, int defender, const DescB* record) {
    WrestlerSlot* a = Live(attacker);
    WrestlerSlot* d = Live(defender);
    if (!d) return false;
    if (!Partners(a, attacker, d, defender)) {
        LetGo(*d->status);
        return false;
    }
    // A base move pairs with the record after it, a grapple carries its half there too; past
    // the table's end there is no half and the pair parts as after an empty link.
    const bool pairKind = record && (record->kind == 0 || record->kind == 2);
    const DescB* half = pairKind ? RecordAfter(SetHolding(*a, *d, record), record, 1) : nullptr;
    if (!half) {
        LetGo(*d->status);
        return false;
    }
    WrestlerStatus& att = *a->status;
    WrestlerStatus& def = *d->status;
    att.move = record;
    def.move = half;
    ResetForNewAction(attacker);
    StartActionMotion(attacker);
    ResetForNewAction(defender);
    StartActionMotion(defender);
    att.flags |= MoveFlag::kPairHalf;
    def.flags |= MoveFlag::kPairHalf;
    // A landed throw belongs to the previous record, so its mark must not carry over into this
    // one.
    def.flags2 &= ~PairState::kHitLanded;
    // The defender is the anchor: the attacker is moved to its spot and facing, so both halves
    // play from one placement.
    SetPlacement(attacker, d->position.x, d->position.y, d->position.z, d->facing);
    return true;
}

void WrestlerSlots::EndPairMove(int attacker, int defender) {
    WrestlerSlot* a = Live(attacker);
    WrestlerSlot* d = Live(defender);
    if (!d) return;
    if (!Partners(a, attacker, d, defender)) {
        LetGo(*d->status);
        return;
    }
    WrestlerStatus& att = *a->status;
    WrestlerStatus& def = *d->status;
    if (def.move && (def.move->mask2 & 0xF) == kReturnToLockUp) {
        // Set as already running: the lock-up goes on without a first tick or a new motion.
        att.action = att.lastAction = kLockUpAttacker;
        def.action = def.lastAction = kLockUpDefender;
        def.hitFlags = static_cast<uint32_t>(LockUpPairBase(def.flags));
        return;
    }
    const DescB* current = att.move;
    const MotionHeaders* set = SetHolding(*a, *d, current);
    const DescB* next = set ? set->Record(current->next) : nullptr;
    if (!next) {
        LetGo(def);
        return;
    }
    // current cannot be null here: SetHolding gives null for a null record, which leaves next null
    // and returns above.
    const uint8_t currentClass = current->classByte;
    switch (next->classByte & 0xF) {
        case kHoldClass:
            // The whole class byte is compared, not just the low four bits: going from 0x06 to
            // 0x16 refills Escape, while 0x06 to 0x06 does not.
            if (StartPairMove(attacker, defender, next) && next->classByte != currentClass)
                def.Escape = kPairMovesFullEscape;
            return;
        case kPinClass:
            if (!StartPairMove(attacker, defender, next)) return;
            att.action = att.lastAction = kPairMovesPinner;
            def.action = def.lastAction = kPairMovesPinned;
            def.Escape = kPairMovesFullEscape;
            return;
        default:
            StartPairMove(attacker, defender, current);
            return;
    }
}

}  // namespace bex
