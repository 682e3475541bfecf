/*
 * Turns each contact between two wrestlers into its outcome. A handler first resolves both slots
 * with Pair and returns false if the contact is not its to answer. It then tries the defender's
 * ways out, a special reaction and for strikes a counter or guard, and the first that succeeds
 * ends the hit with true. Only then does the blow go through calls to ResolveHit. The order
 * matters, since each way out rewrites the defender's status.
 */
#include "match/hits/WrestlerHitResponses.h"

#include "engine/geometry/HitRecord.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/LocomotionSupport.h"
#include "match/events/HitSparks.h"
#include "match/hits/HitFlags.h"
#include "match/hits/HitGeometry.h"

namespace bex {

namespace {

constexpr uint8_t kCounterLevel = 0x1;
constexpr uint8_t kSpecialLevel = 0x2;
constexpr uint32_t kGuardable = 0x10;
constexpr float kSparkPitch = -0.3490658f;
constexpr float kSparkStrength = 50.0f;
// Counters take strikes from within 60 degrees of the front.
constexpr float kCounterFront = 1.0471976f;
constexpr float kCounterBack = 5.2359877f;
constexpr int32_t kGuardAction = 4;
constexpr int32_t kCounterAttacker = 27;
constexpr int32_t kCounterDefender = 26;
constexpr uint32_t kWrestlerHitResponsesChainStarted = 0x4000;

Vec3 Centre(const HitRecord& record) {
    return {record.x, record.y, record.z};
}

// Reads lastAction, not the current action, so whatever writes lastAction decides whether
// guardByte can guard.
bool StandsToGuard(const WrestlerStatus& s) {
    return s.lastAction == 0 || s.lastAction == 1 || s.lastAction == 2 || s.lastAction == 17;
}

}  // namespace

// The sign is tested before the cast, since a negative n would become a huge index.
const DescB* ThirdTableRecord(const MotionHeaders* headers, int n) {
    if (!headers || n < 0 || static_cast<size_t>(n) >= headers->records[2].size()) return nullptr;
    return &headers->records[2][static_cast<size_t>(n)];
}

const DescB* SecondLinked(const MotionHeaders* headers, const DescB& attack) {
    // The link is followed only if the attack itself lies in this set, because its table and index
    // mean nothing in another one.
    if (!headers || headers->RefOf(&attack).Empty()) return nullptr;
    const MoveRef link = attack.next2;
    if (link.Empty() || link.table > 2 || link.index >= headers->records[link.table].size())
        return nullptr;
    return headers->Record(link);
}

uint16_t ItemHitFlags(uint8_t mass) {
    constexpr uint16_t kByTens[] = {0x51,  0x91,   0x111,  0x211,  0x411,
                                    0x811, 0x1011, 0x2011, 0x4011, 0x8011};
    // One entry per ten of mass, the last for 90 and above: 34 gives 0x211, 200 gives 0x8011.
    return kByTens[mass < 90 ? mass / 10 : 9];
}

int SparkLife(uint16_t hitFlags) {
    if (hitFlags & HitFlag::kStrength0) return 25;
    if (hitFlags & HitFlag::kStrength1) return 26;
    struct Life {
        uint16_t flag;
        int life;
    };
    constexpr Life kLives[] = {{HitFlag::kStrength2, 27}, {HitFlag::kStrength3, 28},
                               {HitFlag::kStrength4, 30}, {HitFlag::kStrength5, 32},
                               {HitFlag::kStrength6, 34}, {HitFlag::kStrength7, 36},
                               {HitFlag::kStrength8, 38}};
    // The lowest strength flag wins: kStrength2 and kStrength5 together give 27.
    for (const Life& l : kLives) {
        if (hitFlags & l.flag) return l.life;
    }
    return 40;
}

// Also refuses a wrestler paired with itself. On false, either pointer may be null, so neither may
// be used.
bool WrestlerHitResponses::Pair(int attacker, int defender, WrestlerSlot*& a, WrestlerSlot*& d) {
    WrestlerSlots& slots = Match().wrestlers;
    a = slots.Live(attacker);
    d = slots.Live(defender);
    return a && d && a != d;
}

bool WrestlerHitResponses::SpecialReaction(int defender, float angle) {
    // The level is tested first, so TrySpecialReaction, which changes the status, runs only when
    // bit 0x2 is set.
    return (Match().wrestlers.HitStrengthLevel(defender) & kSpecialLevel) &&
           calls->TrySpecialReaction(defender, angle);
}

void WrestlerHitResponses::Sparks(const WrestlerSlot& a, const WrestlerSlot& d,
                                  const HitRecord& record, int count, int lifeLimit) {
    calls->EmitHitSparks(Centre(record), {-BodyHeading(a), kSparkPitch, kSparkStrength}, count,
                         lifeLimit, d.status->bleedLevel);
}

bool WrestlerHitResponses::ItemHit(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d)) return false;
    if (SpecialReaction(defender, RelativeAngle(*d, Centre(record)))) return true;
    const ItemHands* hands = Match().itemHands;
    // Belongs to no table: nothing links from it or counts it as a neighbour.
    DescB hit{};
    hit.kind = 1;
    // With no itemHands the mass counts as 0, which gives 0x51.
    hit.values[4] = ItemHitFlags(hands ? hands->Mass(record.item) : 0);
    hit.bleedChance = hands ? hands->HitValue(record.item) : 0;
    // The record is a local that ends with this call, so ResolveHit must not keep its address.
    calls->ResolveHit(attacker, defender, hit, record.item);
    calls->OnItemHit(attacker, defender, record.item);
    return true;
}

bool WrestlerHitResponses::GrappleContact(uint8_t attacker, uint8_t defender,
                                          const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d)) return false;
    // Two wrestlers who name each other as partner are already held together, so their contact is
    // no new hit. A link from one side only does not stop it.
    if (a->partner == defender && d->partner == attacker) return false;
    if (SpecialReaction(defender, RelativeAngle(*d, a->bodyPoint))) return true;
    DescB hit{};
    hit.kind = 1;
    hit.values[4] = 0x8011;
    hit.values[5] = 500;
    hit.reaction = 0xF002;
    calls->ResolveHit(attacker, defender, hit, nullptr);
    Sparks(*a, *d, record, 1000, 40);
    return true;
}

bool WrestlerHitResponses::Strike(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d) || !record.attack) return false;
    const DescB& attack = *record.attack;
    WrestlerSlots& slots = Match().wrestlers;
    WrestlerStatus& as = *a->status;
    WrestlerStatus& ds = *d->status;
    // Taken before any placement changes, and used for the counter, special reaction and guard
    // alike.
    const float rel = RelativeAngle(*d, a->bodyPoint);
    const int level = slots.HitStrengthLevel(defender);

    // The counter comes before the special reaction, so level 3 allows both but a catchable strike
    // from the front is countered.
    if (slots.IsCatchable(attacker, defender) && (level & kCounterLevel) &&
        (rel < kCounterFront || rel > kCounterBack)) {
        // A strike with no counter record is swallowed rather than answered with a record of
        // no table.
        const DescB* counter = SecondLinked(a->motionHeaders, attack);
        if (!counter) return true;
        // The attacker moves to its body point in x and z but keeps its own height.
        calls->SetPlacement(attacker, a->bodyPoint.x, a->position.y, a->bodyPoint.z,
                            -GroundHeading(*a, *d));
        SetAction(as, kCounterAttacker);
        // Both partner links are set, which is what GrappleContact and HoldStrike look for.
        a->partner = static_cast<int8_t>(defender);
        as.flags2 &= ~kWrestlerHitResponsesChainStarted;
        SetAction(ds, kCounterDefender, counter);
        d->partner = static_cast<int8_t>(attacker);
        return true;
    }
    // Uses the level already read, where the other handlers go through SpecialReaction.
    if ((level & kSpecialLevel) && calls->TrySpecialReaction(defender, rel)) return true;
    // The attack must be guardable and come from the front half. Type 3 then guards at once;
    // others need guardByte, empty hands and a fitting last action.
    if ((attack.motionFlags & kGuardable) &&
        (MoveType(ds) == 3 || (ds.guardByte && !d->heldItem && StandsToGuard(ds))) &&
        InFrontHalf(rel)) {
        SetAction(ds, kGuardAction);
        return true;
    }
    const bool bled = calls->ResolveHit(attacker, defender, attack, a->heldItem);
    calls->OnItemHit(attacker, defender, a->heldItem);
    // Damage 12 gives 60 sparks, and a true result from ResolveHit adds 15 to their life: 28
    // becomes 43.
    Sparks(*a, *d, record, attack.Damage() * 5, SparkLife(attack.HitFlags()) + (bled ? 15 : 0));
    return true;
}

bool WrestlerHitResponses::HoldStrike(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    WrestlerSlot* a = nullptr;
    WrestlerSlot* d = nullptr;
    if (!Pair(attacker, defender, a, d) || !record.attack) return false;
    // Only the attacker's link is tested, so the defender need not name it back.
    if (a->partner != defender) return false;
    const DescB& attack = *record.attack;
    WrestlerStatus& ds = *d->status;
    const float rel = RelativeAngle(*d, a->bodyPoint);
    if (SpecialReaction(defender, rel)) return true;
    // Unlike in Strike, kGuardable matters only for type 3 here; the guardByte route works without
    // it and with an item in hand.
    const bool guardsAtOnce = (attack.motionFlags & kGuardable) && MoveType(ds) == 3;
    if ((guardsAtOnce || (ds.guardByte && StandsToGuard(ds))) && InFrontHalf(rel)) {
        SetAction(ds, kGuardAction);
        return true;
    }
    calls->ResolveHit(attacker, defender, attack, nullptr);
    // Fewer and shorter-lived than a strike's: damage 12 gives 24 sparks, with a fixed life of 20.
    Sparks(*a, *d, record, attack.Damage() * 2, 20);
    return true;
}

}  // namespace bex
