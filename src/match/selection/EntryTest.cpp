/*
 * Decides whether a wrestler can take one entry of a default move table at this moment. EntryFits
 * resolves the wrestler, the entry's record and an optional partner, then runs the partner, place,
 * item, command, mask and chain tests in turn and stops at the first that fails. The helpers only
 * read; the apron side and corner are written at the very end, so a refused entry leaves the
 * status untouched. The partner and place tests therefore use the apron side stored before the
 * call, not the one this entry would set.
 */
#include <cmath>

#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/selection/MoveChoice.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

namespace Cond {
constexpr uint32_t kPartnerAbove = 0x01;
constexpr uint32_t kPartnerInRing = 0x02;
constexpr uint32_t kPartnerOutside = 0x04;
constexpr uint32_t kApronNear = 0x08;
constexpr uint32_t kApronFar = 0x10;
constexpr uint32_t kCornerNext = 0x20;
constexpr uint32_t kCornerSame = 0x40;
constexpr uint32_t kNotOutside = 0x80;
constexpr uint32_t kNotInside = 0x100;
constexpr uint32_t kAwayFromRope = 0x200;
constexpr uint32_t kTowardRope = 0x400;
constexpr uint32_t kTowardCorner = 0x800;
constexpr uint32_t kApronLeft = 0x1000;
constexpr uint32_t kApronRight = 0x2000;
constexpr uint32_t kSideFromRope = 0x4000;
constexpr uint32_t kCornerFromZone = 0x8000;
constexpr uint32_t kItem = 0x10000;
constexpr uint32_t kNeedsPartner = 0x80000000u;
}  // namespace Cond

constexpr uint16_t kEntryInside = 0x1;
constexpr uint16_t kEntryOutside = 0x2;
constexpr uint16_t kRopeBits[4] = {0x100, 0x200, 0x400, 0x800};
constexpr uint16_t kCornerBits[4] = {0x1000, 0x2000, 0x4000, 0x8000};
constexpr uint32_t kEntryStateInPlay = 0x1000;
constexpr uint32_t kEntryStateActive = 0x800;
constexpr uint32_t kSelfActive = 0x100;
constexpr uint32_t kSpecial = 0x60;
constexpr uint32_t kEntryDirectionBits = 0x1F;
constexpr uint32_t kHeldDirections = PadBit::kUp | PadBit::kDown | PadBit::kLeft | PadBit::kRight;
constexpr uint32_t kEntryLowNibble = 0xF;
constexpr uint32_t kLyingPartner = 4;
constexpr int kFirstCommandFrame = 3;
constexpr int kLastCommandFrame = 4;
constexpr int kChordFrames = 5;

uint32_t EntryMoveType(const WrestlerStatus& s) {
    return s.flags & MoveFlag::kTypeMask;
}

bool ValidSide(int side) {
    return side >= 0 && side <= 3;
}

// The zone bit of side (or corner) n, each paired with the keypad direction it needs.
bool PushesAt(uint16_t zone, int dir, const uint16_t (&bits)[4], const int (&dirs)[4]) {
    // A zone word can carry two side bits, and either one may match. With zone 0x300 and
    // directions {8, 6, 2, 4}, both 8 and 6 pass, while 2 and 4 fail.
    for (int n = 0; n < 4; ++n) {
        if ((zone & bits[n]) && dir == dirs[n]) return true;
    }
    return false;
}

// Each condition bit adds a demand, and a word with none of these bits passes. Both status
// pointers are read at once, so the caller must have a live partner.
bool PartnerTests(uint32_t k, const WrestlerSlot& s, const WrestlerSlot& p) {
    const WrestlerStatus& ss = *s.status;
    const WrestlerStatus& ps = *p.status;
    // The partner's body point must be at least 5 units higher than the wrestler's; exactly 5
    // passes.
    if ((k & Cond::kPartnerAbove) && p.bodyPoint.y - s.bodyPoint.y < 5.0f) return false;
    if ((k & Cond::kPartnerInRing) &&
        (!(ss.flags2 & kEntryStateInPlay) || !(ps.zone & kEntryInside) ||
         (ps.flags & (MoveFlag::kInCorner | MoveFlag::kOnApron))))
        return false;
    if ((k & Cond::kPartnerOutside) && !(ps.zone & kEntryOutside)) return false;
    const int side = ss.apronSide;
    if (k & (Cond::kApronNear | Cond::kApronFar)) {
        // The side is checked here because it indexes the tables below, where a negative side
        // would read outside them.
        if (!(ps.flags & MoveFlag::kOnApron) || ps.apronSide != side || !ValidSide(side))
            return false;
        const float sx = s.position.x, sz = s.position.z;
        const float px = p.position.x, pz = p.position.z;
        // Position along the apron is compared on x for sides 0 and 2 and on z for sides 1 and 3.
        // On side 1, own z 10 against partner z 4 is near and not far; equal positions count as
        // both.
        const bool near[4] = {sx <= px, sz >= pz, sx >= px, sz <= pz};
        const bool far[4] = {sx >= px, sz <= pz, sx <= px, sz >= pz};
        if ((k & Cond::kApronNear) && !near[side]) return false;
        if ((k & Cond::kApronFar) && !far[side]) return false;
    }
    if (k & (Cond::kCornerNext | Cond::kCornerSame)) {
        if (!(ps.flags & MoveFlag::kCornerTop) || !ValidSide(side)) return false;
        // Corners wrap around the ring, so from side 3 the next corner is 0.
        if ((k & Cond::kCornerNext) && ps.corner != (side + 1) % 4) return false;
        if ((k & Cond::kCornerSame) && ps.corner != side) return false;
    }
    return true;
}

bool PlaceTests(uint32_t k, const WrestlerStatus& ss, int dir) {
    if ((k & Cond::kNotOutside) && (ss.zone & kEntryOutside)) return false;
    if ((k & Cond::kNotInside) && (ss.zone & kEntryInside)) return false;
    // The two rope lists are opposites on the keypad: at side 0, direction 2 leads away from the
    // rope and 8 leads toward it.
    if ((k & Cond::kAwayFromRope) && !PushesAt(ss.zone, dir, kRopeBits, {2, 4, 8, 6})) return false;
    if ((k & Cond::kTowardRope) && !PushesAt(ss.zone, dir, kRopeBits, {8, 6, 2, 4})) return false;
    if ((k & Cond::kTowardCorner) && !PushesAt(ss.zone, dir, kCornerBits, {7, 9, 3, 1}))
        return false;
    // Left and right run along the apron, so they depend on its side: on side 0 left is 6 and
    // right is 4, on side 2 the reverse.
    constexpr int kLeftDirs[4] = {6, 2, 4, 8};
    constexpr int kRightDirs[4] = {4, 8, 6, 2};
    const int side = ss.apronSide;
    if ((k & Cond::kApronLeft) && !(ValidSide(side) && dir == kLeftDirs[side])) return false;
    if ((k & Cond::kApronRight) && !(ValidSide(side) && dir == kRightDirs[side])) return false;
    return true;
}

// One button must be down in the same frame in which the other is newly pressed. Any of the frames
// 0 to 4 will do, a wider window than ordinary commands get.
bool Chorded(const PadRecord& record) {
    for (int f = 0; f < kChordFrames; ++f) {
        const uint32_t held = record.held[f];
        const uint32_t pressed = record.pressed[f];
        if (((held & PadBit::kButton0) && (pressed & PadBit::kButton1)) ||
            ((held & PadBit::kButton1) && (pressed & PadBit::kButton0)))
            return true;
    }
    return false;
}

// A command counts in the frames three and four back: its buttons newly pressed, its
// directions held. A pad holding a button and no direction has no "no direction" bit in its
// held word, while a script writes one; both must reach the neutral commands.
bool CommandEntered(uint32_t command, const PadRecord& record) {
    const uint32_t buttons = command & ~kEntryDirectionBits;
    const uint32_t directions = command & kEntryDirectionBits;
    for (int f = kFirstCommandFrame; f <= kLastCommandFrame; ++f) {
        uint32_t held = record.held[f];
        if (!(held & kHeldDirections)) held |= PadBit::kNone;
        // Buttons and directions must be met in the same frame: a press in frame 3 with its
        // direction held only in frame 4 fails. A command without direction bits accepts whatever
        // is held.
        if ((record.pressed[f] & buttons) == buttons && (held & directions) == directions)
            return true;
    }
    return false;
}

bool MasksFit(const DefaultMoveEntry& entry, const DescB& r, const WrestlerSlot& s,
              const WrestlerSlot* p) {
    const WrestlerStatus& ss = *s.status;
    const uint32_t self = entry.selfMask;
    // The low four bits are a move type to be equalled, with zero accepting every type. The higher
    // bits are flags of which one match is enough, unlike the partner's mask, where all must be
    // set.
    if ((self & kEntryLowNibble) && (self & kEntryLowNibble) != EntryMoveType(ss)) return false;
    if ((self & ~kEntryLowNibble) && !(self & ~kEntryLowNibble & ss.flags)) return false;

    const uint32_t partner = entry.partnerMask;
    if (partner == 0) return true;
    if (!p) return false;
    const WrestlerStatus& ps = *p->status;
    const uint32_t type = partner & kEntryLowNibble;
    // Type 4 is tested by height instead of equality. Being 4 units above a partner of type 4 or
    // 10 passes, but over any other type the gap must exceed 6.
    if (type == kLyingPartner) {
        const float above = s.bodyPoint.y - p->bodyPoint.y;
        const bool lying = EntryMoveType(ps) == 4 || EntryMoveType(ps) == 10;
        if (!((lying && above > 2.0f) || above > 6.0f)) return false;
        // The reach depends on the record's kind: 30 units for kind 1, but 15 and nearly level
        // feet for kind 2.
        if (r.kind == 1 && s.partnerDistance > 30.0f) return false;
        if (r.kind == 2 &&
            (s.partnerDistance > 15.0f || std::fabs(s.position.y - p->position.y) > 0.5f))
            return false;
    } else if (type != 0 && type != EntryMoveType(ps)) {
        return false;
    }
    return (partner & ~kEntryLowNibble & ~ps.flags) == 0;
}

// A wrestler whose move no handler started is free to begin any entry. Otherwise the running move
// must be of kind 1 and have reached its cancel frame, and its chain byte must equal the entry's
// low byte: an entry chain of 0x0203 follows only chain byte 3.
bool ChainFits(const DefaultMoveEntry& entry, const WrestlerStatus& ss) {
    if (!(ss.flags & MoveFlag::kStartedByHandler)) return true;
    const DescB* running = ss.move;
    return running && running->kind == 1 &&
           static_cast<float>(running->CancelFrame()) <= ss.pose.motionTime &&
           ss.chainByte == ChainIn(entry.chain);
}

// The first side (or corner) whose zone bit is set; -1 for none.
int FirstOf(uint16_t zone, const uint16_t (&bits)[4]) {
    for (int n = 0; n < 4; ++n) {
        if (zone & bits[n]) return n;
    }
    return -1;
}

}  // namespace

bool EntryFits(WrestlerSlots& slots, int slot, const DefaultMoveEntry& entry,
               const PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !s->moveTable) return false;
    const DescB* r = s->moveTable->set ? s->moveTable->set->Record(entry.record) : nullptr;
    if (!r) return false;
    WrestlerStatus& ss = *s->status;
    // A partner index equal to the wrestler's own slot means there is no partner.
    WrestlerSlot* p = s->partner != slot ? slots.Live(s->partner) : nullptr;
    const uint32_t k = entry.condition;

    if ((k & Cond::kNeedsPartner) && !p) return false;
    // Without a partner these conditions are skipped, not failed; an entry that must have one says
    // so with kNeedsPartner.
    if (p && !PartnerTests(k, *s, *p)) return false;
    if (!PlaceTests(k, ss, record.direction)) return false;

    // The match goes both ways: an item entry needs an item in hand, and every other entry needs
    // empty hands.
    if (((k & Cond::kItem) != 0) != (s->heldItem != nullptr)) return false;
    if ((entry.selfMask & kSelfActive) && !(ss.flags2 & kEntryStateActive)) return false;
    constexpr uint32_t kNeedActive = Cond::kPartnerInRing | Cond::kAwayFromRope;
    if ((k & kNeedActive) == kNeedActive && !(ss.flags2 & kEntryStateActive)) return false;

    // This command value is compared whole and replaces the usual button test with the chord and
    // the slot's ready mark.
    if (entry.command == kSpecial) {
        if (!Match().rules.perSlot[slot].specialReady || !Chorded(record)) return false;
    } else if (!CommandEntered(entry.command, record)) {
        return false;
    }

    if (!MasksFit(entry, *r, *s, p)) return false;
    if (!ChainFits(entry, ss)) return false;

    // Zero stands for a lookup that was not asked for, so -1 can only come from a failed one. Zone
    // 0x600 gives side 1, the lower of its two.
    const int side = (k & Cond::kSideFromRope) ? FirstOf(ss.zone, kRopeBits) : 0;
    const int corner = (k & Cond::kCornerFromZone) ? FirstOf(ss.zone, kCornerBits) : 0;
    if (side < 0 || corner < 0) return false;
    // Both lookups have succeeded by now, so a missing corner cannot leave a changed side behind.
    if (k & Cond::kSideFromRope) ss.apronSide = static_cast<int8_t>(side);
    if (k & Cond::kCornerFromZone) ss.corner = static_cast<int8_t>(corner);
    return true;
}

}  // namespace bex
