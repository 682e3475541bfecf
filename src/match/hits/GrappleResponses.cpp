/*
 * Answers grapples and reversals that have connected. GrappleContest goes first and deals with
 * special places, such as the apron or a corner top, and with grapples that turn into plain hits;
 * true from it means the grapple is settled. What is left becomes a lock-up or a reversal pair,
 * with both wrestlers given matching actions and linked as partners. All effects on the rest of
 * the match go through calls.
 */
#include "common/MathConstants.h"
#include "engine/geometry/HitRecord.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/LocomotionSupport.h"
#include "match/hits/HitGeometry.h"
#include "match/hits/WrestlerHitResponses.h"

namespace bex {

namespace {

constexpr uint16_t kInsideRing = 0x1;
constexpr uint16_t kOutsideRing = 0x2;
constexpr uint16_t kApronBands = 0xF00;
// GainMomentum tests this same bit of flags2 to skip the repeat penalty, so clearing it here also
// brings that penalty back for the attacker's next scored move.
constexpr uint32_t kChainStarted = 0x4000;
// The reaction code of a grapple answered as a hit.
constexpr uint16_t kGrappleReaction = 0xF000;
constexpr int32_t kLockUpAttacker = 24;
constexpr int32_t kLockUpDefender = 25;
constexpr float kLockUpTime = 10.0f;
// Where a wrestler held in corner n is turned to.
constexpr float kCornerTurns[4] = {2.3561945f, 3.926991f, 5.4977875f, 0.7853982f};
// A rear reversal turns the defender only when it faces away from the attacker.
constexpr float kFacingAwayFrom = 2.3561945f;
constexpr float kFacingAwayTo = 3.926991f;

bool ValidSide(int side) {
    return side >= 0 && side <= 3;
}

// Both wrestlers enter a lock-up with no stored input, so each starts from the same point.
void ClearInput(int slot) {
    MatchRules::PerSlotRecord& record = Match().rules.perSlot[slot];
    record.inputWord = 0;
    record.inputClock = 0.0f;
}

}  // namespace

bool WrestlerHitResponses::ContestPair(int attacker, int defender, int32_t dAction, int dRecord,
                                       int32_t aAction, int aRecord) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d)) return false;
    // Both halves come from the attacker's motion headers, the defender's included, so that they
    // belong to one move. They are looked up before anything changes, and a missing one leaves
    // both wrestlers as they were.
    const DescB* dMove = ThirdTableRecord(a->motionHeaders, dRecord);
    const DescB* aMove = ThirdTableRecord(a->motionHeaders, aRecord);
    if (!dMove || !aMove) return false;
    SetAction(*d->status, dAction, dMove);
    d->partner = static_cast<int8_t>(attacker);
    calls->DropItems(defender);
    SetAction(*a->status, aAction, aMove);
    a->partner = static_cast<int8_t>(defender);
    a->status->flags2 &= kChainStarted;
    calls->DropItems(attacker);
    return true;
}

bool WrestlerHitResponses::ContestInRing(int attacker, int defender) {
    // The slots are used without a check, since GrappleContest has already passed both through
    // Pair.
    WrestlerSlot& a = Match().wrestlers.slots[attacker];
    WrestlerSlot& d = Match().wrestlers.slots[defender];
    WrestlerStatus& as = *a.status;
    WrestlerStatus& ds = *d.status;
    const bool aApron = as.flags & MoveFlag::kOnApron;
    const bool dApron = ds.flags & MoveFlag::kOnApron;
    // The attacker is in the ring and the defender on the apron. As in the other contests, the
    // attacker's record is the one just before the defender's, here 460 and 461. The apron side is
    // copied when the pair has started.
    if (!aApron && dApron) {
        if (ContestPair(attacker, defender, 53, 461, 52, 460)) as.apronSide = ds.apronSide;
        return true;
    }
    constexpr uint32_t kPlaced = MoveFlag::kCornerTop | MoveFlag::kInCorner | MoveFlag::kOnApron;
    // The attacker on the apron reaches for a defender standing free in the ring. Headings less
    // than a quarter turn apart pick records 463 and 462, and otherwise 465 and 464.
    if (aApron && (ds.zone & kInsideRing) && !(ds.flags & kPlaced)) {
        const int n = InFrontHalf(Wrapped(BodyHeading(d) - a.facing)) ? 463 : 465;
        if (ContestPair(attacker, defender, 53, n, 52, n - 1)) ds.apronSide = as.apronSide;
        return true;
    }
    if (aApron) {
        const int side = as.apronSide;
        // Equal sides outside 0 to 3 name no record.
        if (!dApron || side != ds.apronSide || !ValidSide(side)) return true;
        // Each side compares along its own axis and direction. On side 1, an attacker at z 5 and a
        // defender at z 3 give true, so records 467 and 466 are used; the reverse gives 469 and
        // 468.
        const bool nearer[4] = {a.position.x<d.position.x, a.position.z> d.position.z,
                                a.position.x > d.position.x, a.position.z < d.position.z};
        const int m = nearer[side] ? 0 : 2;
        ContestPair(attacker, defender, 53, 467 + m, 52, 466 + m);
        return true;
    }
    // With neither on the apron, a defender who is not on a corner top is left to the ordinary
    // grapple, unless it stands outside the ring: then true ends the attempt.
    if (!(ds.flags & MoveFlag::kCornerTop)) return (ds.zone & kOutsideRing) != 0;
    const int n = InFrontHalf(Wrapped(BodyHeading(d) - a.facing)) ? 451 : 449;
    ContestPair(attacker, defender, 65, n, 64, n - 1);
    return true;
}

bool WrestlerHitResponses::GrappleContest(int attacker, int defender, const DescB& attack) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d)) return false;
    const int kind = Match().wrestlers.ContestKind(attacker, defender);
    if (kind == 0) return true;
    // The attack is copied because the record belongs to the move table and must keep its own
    // reaction code. The copy then runs through the full hit code.
    if (kind == 2) {
        DescB asHit = attack;
        asHit.reaction = kGrappleReaction;
        calls->ResolveHit(attacker, defender, asHit, nullptr);
        return true;
    }
    WrestlerStatus& as = *a->status;
    WrestlerStatus& ds = *d->status;
    // The inside bit is tested first, so an attacker with both zone bits set is handled as in the
    // ring.
    if (as.zone & kInsideRing) return ContestInRing(attacker, defender);
    if (!(as.zone & kOutsideRing)) return false;
    // Both are outside the ring, so false lets the caller go on with its ordinary grapple.
    if ((ds.zone & kOutsideRing) && !(ds.zone & kInsideRing)) return false;
    if (ds.flags & MoveFlag::kOnApron) {
        if (ContestPair(attacker, defender, 53, 447, 52, 446)) as.apronSide = ds.apronSide;
        return true;
    }
    if (as.zone & kApronBands) {
        const int n = InFrontHalf(Wrapped(BodyHeading(*d) - a->facing)) ? 455 : 453;
        if (ContestPair(attacker, defender, 53, n, 52, n - 1)) {
            // The lowest band bit decides the side, so bands 0x200 and 0x400 together give side 1.
            // Both wrestlers share it.
            const int8_t side = (as.zone & 0x100)   ? 0
                                : (as.zone & 0x200) ? 1
                                : (as.zone & 0x400) ? 2
                                                    : 3;
            as.apronSide = ds.apronSide = side;
        }
    }
    // An attacker outside the apron bands ends up here too: the grapple is settled without
    // starting anything.
    return true;
}

bool WrestlerHitResponses::Grapple(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d) || !record.attack) return false;
    if (GrappleContest(attacker, defender, *record.attack)) return true;
    WrestlerStatus& as = *a->status;
    WrestlerStatus& ds = *d->status;
    const float toAttacker = GroundHeading(*d, *a);
    // This is where the attacker stands as seen by the defender, with 0 straight ahead. In the
    // back half the variant flag is set and the defender is turned half round, so it keeps its
    // back to the attacker.
    const float c = Wrapped(-toAttacker - BodyHeading(*d));
    float turn = toAttacker;
    if (c > kPi / 2 && c < 3 * kPi / 2) {
        ds.flags |= MoveFlag::kVariant;
        turn = toAttacker + kPi;
    } else {
        ds.flags &= ~MoveFlag::kVariant;
    }
    const bool inCorner = ds.flags & MoveFlag::kInCorner;
    // A corner outside 0 to 3 turns nothing: the heading rule stands.
    if (inCorner && ValidSide(ds.corner)) turn = kCornerTurns[ds.corner];

    // No record is passed, so each wrestler's move pointer keeps its earlier value.
    SetAction(as, kLockUpAttacker);
    as.lockUpTimer = kLockUpTime;
    a->partner = static_cast<int8_t>(defender);
    ClearInput(attacker);
    calls->DropItems(attacker);
    SetAction(ds, kLockUpDefender);
    d->partner = static_cast<int8_t>(attacker);
    ClearInput(defender);
    // The defender begins with a full Escape gauge, which Struggle then works down.
    calls->ResetHitGauge(defender);
    calls->DropItems(defender);
    if (!inCorner) {
        const float x = d->bodyPoint.x;
        const float z = d->bodyPoint.z;
        // The turn is negated because toolbox headings run opposite to facings. Height is taken
        // from the ground under the body point.
        calls->SetPlacement(defender, x, calls->GroundHeight(x, z), z, -turn);
    }
    return true;
}

// Callers must have found both records beforehand, since nothing here can fail or be undone. The
// defender takes action 27 and the attacker action 26.
void WrestlerHitResponses::ReversalPair(int attacker, int defender, const DescB& defenderRecord,
                                        const DescB& attackerRecord) {
    WrestlerSlot& a = Match().wrestlers.slots[attacker];
    WrestlerSlot& d = Match().wrestlers.slots[defender];
    SetAction(*d.status, 27, &defenderRecord);
    d.partner = static_cast<int8_t>(attacker);
    calls->DropItems(defender);
    SetAction(*a.status, 26, &attackerRecord);
    a.partner = static_cast<int8_t>(defender);
    a.status->flags2 &= ~kChainStarted;
    calls->DropItems(attacker);
}

bool WrestlerHitResponses::RearReversal(uint8_t attacker, uint8_t defender,
                                        const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d) || !record.attack) return false;
    const DescB& attack = *record.attack;
    if (GrappleContest(attacker, defender, attack)) return true;
    const float b = Wrapped(d->status->pose.rootYaw + d->facing - a->facing);
    // The reversal needs headings within 45 degrees of opposite: 0 and pi give b = pi and pass.
    // Otherwise the defender plays a hit reaction, without any damage being resolved.
    if (b < kFacingAwayFrom || b > kFacingAwayTo) {
        DescB asHit = attack;
        asHit.reaction = kGrappleReaction;
        calls->PickHitReaction(defender, asHit);
        return true;
    }
    const MotionHeaders* headers = a->motionHeaders;
    const DescB* r = SecondLinked(headers, attack);
    const DescB* after = r ? headers->Neighbour(r, 1) : nullptr;
    // A pair that names records past its table's end starts nothing.
    if (!r || !after) return true;
    // The heading is taken before the pair starts, and its negative turns the defender to face the
    // attacker.
    const float toAttacker = GroundHeading(*d, *a);
    ReversalPair(attacker, defender, *after, *r);
    calls->SetPlacement(defender, d->bodyPoint.x, d->position.y, d->bodyPoint.z, -toAttacker);
    return true;
}

bool WrestlerHitResponses::Reversal(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d) || !record.attack) return false;
    const DescB& attack = *record.attack;
    if (GrappleContest(attacker, defender, attack)) return true;
    const MotionHeaders* headers = a->motionHeaders;
    const DescB* r = SecondLinked(headers, attack);
    const bool sameWay = InFrontHalf(Wrapped(BodyHeading(*d) - BodyHeading(*a)));
    const float turn = sameWay ? 0.0f : kPi;
    // Each heading case has its own pair of neighbouring records. If r is record 10, wrestlers
    // facing the same way use 13 for the defender and 12 for the attacker, and otherwise 11 and
    // 10.
    const DescB* own = r ? headers->Neighbour(r, sameWay ? 3 : 1) : nullptr;
    const DescB* before = own ? headers->Neighbour(own, -1) : nullptr;
    if (!own || !before) return true;
    // The meeting point lies a quarter of the way from the defender to the attacker: x of 0 and 4
    // give 1. It is worked out before the actions change, and the defender keeps its own height.
    const Vec3 at = d->bodyPoint * 0.75f + a->bodyPoint * 0.25f;
    ReversalPair(attacker, defender, *own, *before);
    calls->SetPlacement(defender, at.x, d->position.y, at.z, turn + a->facing);
    return true;
}

}  // namespace bex
