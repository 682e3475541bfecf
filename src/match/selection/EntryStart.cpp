/*
 * Starts one entry of the move table. StartEntry sorts by the record's kind and the entry's
 * partner mask into a single move, a default grapple, or a pair move on a lying or standing
 * partner. The function chosen gathers its records, marks the input and chain byte through Marks,
 * and sets the actions, or leaves a lock-up to ResolveLockUp. The two that can still fail after
 * marking undo it, so that the search can go on with the next entry.
 */
#include "engine/EngineObjects.h"
#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/BaseMoves.h"
#include "match/hits/HitGeometry.h"
#include "match/pairs/PairRecords.h"
#include "match/selection/MoveChoice.h"

namespace bex {

namespace {

constexpr uint32_t kEntryStartItemMove = 0x10000;
constexpr uint32_t kChainStarted = 0x4000;
constexpr uint32_t kLowNibble = 0xF;
constexpr uint32_t kOnLyingPartner = 4;
constexpr uint32_t kStandingGrapple = 12;
constexpr int kRecordsPerHoldClass = 6;
constexpr int kBackHalf = 22;
constexpr int kReversalOwn = 3;
constexpr int kReversalPartner = 2;
constexpr int kSpecialOnLying = 0x08;

namespace Act {
// 26 and 64 are for the wrestler who applies, 27 and 65 for the one held; StartStanding uses 64
// and 65 when the partner's corner flag is set.
constexpr int32_t kApplying = 26;
constexpr int32_t kHeld = 27;
constexpr int32_t kCornerApplying = 64;
constexpr int32_t kCornerHeld = 65;
constexpr int32_t kMove = 246;
constexpr int32_t kRopeMove = 248;
constexpr int32_t kCornerMove = 251;
constexpr int32_t kTopMove = 252;
}  // namespace Act

// The mark and the chain-out byte, kept so that a start that fails after them leaves no trace.
class Marks {
public:
    // The copies are taken at construction, so Marks must be built before anything is changed. A
    // partner of -1 means none, and other_ is then neither filled nor put back.
    Marks(int slot, int partner, WrestlerStatus& status)
        : slot_(slot), partner_(partner), status_(status), chain_(status.chainByte) {
        MatchRules& rules = Match().rules;
        own_ = rules.perSlot[slot];
        if (partner_ >= 0) other_ = rules.perSlot[partner];
    }
    void Apply(const DefaultMoveEntry& entry) {
        MatchRules& rules = Match().rules;
        // The clock is set to 1 for both wrestlers, but the command word is written only for the
        // one who moves. With a zero mark byte only the chain byte changes.
        if (MarkByte(entry.chain) != 0) {
            rules.perSlot[slot_].inputClock = 1.0f;
            if (partner_ >= 0) rules.perSlot[partner_].inputClock = 1.0f;
            rules.perSlot[slot_].inputWord = entry.command;
        }
        status_.chainByte = ChainOut(entry.chain);
    }
    // Answers false, for the caller's return.
    bool Undo() {
        MatchRules& rules = Match().rules;
        // The whole per-slot record goes back, not just the fields Apply wrote. Nothing is undone
        // by itself: the failing path must call this.
        rules.perSlot[slot_] = own_;
        if (partner_ >= 0) rules.perSlot[partner_] = other_;
        status_.chainByte = chain_;
        return false;
    }

private:
    int slot_;
    int partner_;
    WrestlerStatus& status_;
    uint32_t chain_;
    MatchRules::PerSlotRecord own_;
    MatchRules::PerSlotRecord other_;
};

int32_t NewSerial() {
    return Engine().models.NextAttackSerial();
}

void Pair(WrestlerSlot& s, int slot, WrestlerSlot& p, int partner) {
    s.partner = static_cast<int8_t>(partner);
    p.partner = static_cast<int8_t>(slot);
}

bool StartSingle(WrestlerSlots& slots, int slot, const DefaultMoveEntry& entry, const DescB& r) {
    WrestlerSlot& s = slots.slots[slot];
    WrestlerStatus& ss = *s.status;
    const DescB* move = &r;
    int32_t action = Act::kMove;
    // The order decides: a record with both a rope and a corner bit becomes a rope move, and an
    // item record is looked for only when none of these bits is set.
    if (r.mask1 & (MoveFlag::kOnApron | MoveFlag::kRopeLine)) {
        action = Act::kRopeMove;
    } else if (r.mask1 & MoveFlag::kInCorner) {
        // Deliberate: 0x200 gives 251 and 0x100 gives 252, though the pairing looks swapped.
        action = Act::kCornerMove;
    } else if (r.mask1 & MoveFlag::kCornerTop) {
        action = Act::kTopMove;
    } else if (entry.condition & kEntryStartItemMove) {
        const ItemHands* hands = Match().itemHands;
        const int holdClass = hands && s.heldItem ? hands->HoldClass(s.heldItem) : 0;
        // Hold class 2 asks for the record 12 after r; class 0, or no item in hand, asks for
        // offset 0.
        move = RecordAfter(s.motionHeaders, &r, holdClass * kRecordsPerHoldClass);
        if (!move) return false;
        slots.itemVariant = 1;
    }
    const int partner = s.partner != slot && slots.Live(s.partner) ? s.partner : -1;
    // No undo is kept, because nothing after this line can fail.
    Marks(slot, partner, ss).Apply(entry);
    SetAction(ss, action, move);
    ss.pose.attackSerial = NewSerial();
    // A plain or item move keeps what is in the hands; rope, corner and top moves drop it.
    if (action != Act::kMove) slots.DropItems(slot, 0.0f);
    return true;
}

bool StartOnLying(WrestlerSlots& slots, int slot, int partner, const DefaultMoveEntry& entry,
                  const DescB& r) {
    WrestlerSlot& s = slots.slots[slot];
    WrestlerSlot& p = slots.slots[partner];
    WrestlerStatus& ss = *s.status;
    WrestlerStatus& ps = *p.status;
    const uint32_t type = ps.flags & MoveFlag::kTypeMask;
    if (type == 12 || type == 10 || (ps.flags & MoveFlag::kPairHalf) ||
        !slots.IsFacingActiveAttack(slot, partner))
        return false;
    const bool special = slots.HitStrengthLevel(partner) & kSpecialOnLying;
    const DescB* own = nullptr;
    const DescB* other = nullptr;
    if (special) {
        own = BaseMove(s, 43);
        // The partner's record comes from his own set here, whereas the ordinary case takes both
        // from the mover's set.
        other = BaseMove(p, (ps.flags & MoveFlag::kVariant) ? 123 : 106);
    } else {
        // The inequality flips the half when the variant flag is set: in front with the flag reads
        // as back, giving records 22 and 23 after r in place of 0 and 1.
        const bool front = InFrontHalf(RelativeAngle(p, s.bodyPoint)) !=
                           static_cast<bool>(ps.flags & MoveFlag::kVariant);
        own = RecordAfter(s.motionHeaders, &r, front ? 0 : kBackHalf);
        other = RecordAfter(s.motionHeaders, own, 1);
    }
    if (!own || !other) return false;
    Marks(slot, partner, ss).Apply(entry);
    ss.flags2 &= ~kChainStarted;
    if (special) {
        SetAction(ss, Act::kMove, own);
        SetAction(ps, Act::kMove, other);
    } else {
        SetAction(ss, Act::kApplying, own);
        SetAction(ps, Act::kHeld, other);
        Pair(s, slot, p, partner);
        slots.CommitRootMotion(partner);
    }
    // Both motions begin at 0, so the two wrestlers start in step.
    ss.pose.motionTime = 0.0f;
    ps.pose.motionTime = 0.0f;
    return true;
}

bool StartStanding(WrestlerSlots& slots, int slot, int partner, const DefaultMoveEntry& entry,
                   const DescB& r) {
    WrestlerSlot& s = slots.slots[slot];
    WrestlerSlot& p = slots.slots[partner];
    WrestlerStatus& ss = *s.status;
    WrestlerStatus& ps = *p.status;
    const MatchRules& rules = Match().rules;
    const bool inCorner = ps.flags & MoveFlag::kInCorner;
    Marks marks(slot, partner, ss);
    marks.Apply(entry);
    // Equal words turn the move round: the one who started it is held, with the record 3 after r,
    // and the partner applies the one 2 after r.
    if (rules.SameInputWord(slot, partner)) {
        const DescB* own = RecordAfter(s.motionHeaders, &r, kReversalOwn);
        const DescB* other = RecordAfter(s.motionHeaders, &r, kReversalPartner);
        if (!own || !other) return marks.Undo();
        Pair(s, slot, p, partner);
        SetAction(ss, inCorner ? Act::kCornerHeld : Act::kHeld, own);
        ss.pose.attackSerial = NewSerial();
        SetAction(ps, inCorner ? Act::kCornerApplying : Act::kApplying, other);
        ps.flags2 |= kChainStarted;
        // Outside a corner the wrestler now held is placed at the partner's body point, with his
        // height and facing.
        if (!inCorner)
            slots.SetPlacement(slot, p.bodyPoint.x, p.position.y, p.bodyPoint.z, p.facing);
        return true;
    }
    if (rules.SameInputGroup(slot, partner)) {
        const int8_t ownPartner = s.partner;
        const int8_t otherPartner = p.partner;
        // The pairing is in place while ResolveLockUp runs. Marks does not keep the partner bytes,
        // so a failure restores them by hand.
        Pair(s, slot, p, partner);
        if (!slots.ResolveLockUp(partner)) {
            s.partner = ownPartner;
            p.partner = otherPartner;
            return marks.Undo();
        }
        ss.flags2 &= ~kChainStarted;
        ss.lastAction = ps.lastAction = 255;
        if (!inCorner) slots.CommitRootMotion(partner);
        return true;
    }
    const DescB* other = RecordAfter(s.motionHeaders, &r, 1);
    if (!other) return marks.Undo();
    Pair(s, slot, p, partner);
    SetAction(ss, inCorner ? Act::kCornerApplying : Act::kApplying, &r);
    SetAction(ps, inCorner ? Act::kCornerHeld : Act::kHeld, other);
    // As in the reversal above, the new serial goes to the wrestler being held.
    ps.pose.attackSerial = NewSerial();
    ss.flags2 &= ~kChainStarted;
    if (!inCorner) slots.CommitRootMotion(partner);
    return true;
}

bool StartDefaultGrapple(WrestlerSlots& slots, int slot, int partner, const DefaultMoveEntry& entry,
                         const DescB& r) {
    WrestlerSlot& s = slots.slots[slot];
    WrestlerSlot& p = slots.slots[partner];
    WrestlerStatus& ss = *s.status;
    WrestlerStatus& ps = *p.status;
    // Looked up before marking, so a missing record needs no undo; only a failed lock-up does.
    const DescB* other = RecordAfter(s.motionHeaders, &r, 1);
    if (!other) return false;
    Marks marks(slot, partner, ss);
    marks.Apply(entry);
    if (Match().rules.SameInputGroup(slot, partner)) {
        const int8_t ownPartner = s.partner;
        const int8_t otherPartner = p.partner;
        Pair(s, slot, p, partner);
        if (!slots.ResolveLockUp(partner)) {
            s.partner = ownPartner;
            p.partner = otherPartner;
            return marks.Undo();
        }
        // After a lock-up the flag goes on the partner; the plain start below clears it on the
        // mover.
        ps.flags2 |= kChainStarted;
        return true;
    }
    Pair(s, slot, p, partner);
    SetAction(ss, Act::kApplying, &r);
    ss.flags2 &= ~kChainStarted;
    SetAction(ps, Act::kHeld, other);
    return true;
}

}  // namespace

bool StartEntry(WrestlerSlots& slots, int slot, const DefaultMoveEntry& entry,
                const DescB& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return false;
    if (record.kind == 1) return StartSingle(slots, slot, entry, record);
    if (record.kind != 0 && record.kind != 2) return false;
    // A pair needs a partner other than the wrestler itself.
    const int partner = s->partner;
    if (partner == slot || !slots.Live(partner)) return false;
    if (record.kind == 0) return StartDefaultGrapple(slots, slot, partner, entry, record);
    // The nibble is compared whole, not bit by bit: 12 contains the bit of 4 yet selects the
    // standing case.
    switch (entry.partnerMask & kLowNibble) {
        case kOnLyingPartner:
            return StartOnLying(slots, slot, partner, entry, record);
        case kStandingGrapple:
            return StartStanding(slots, slot, partner, entry, record);
        default:
            return false;
    }
}

}  // namespace bex
