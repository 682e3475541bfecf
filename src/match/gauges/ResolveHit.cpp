/*
 * Turns one landed move into its effects on the defender: Body loss, bleeding, a reaction, stun,
 * dropped items and the attacker's Momentum. Strikes and throws each have a damage formula built
 * on the same four terms, and the result is then adjusted for carried items, model scale and
 * weight. The order matters, because the later calls read what the earlier steps stored in the
 * defender's status. Other kinds of move can break up a pair but do no damage.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/gauges/GaugeSupport.h"
#include "match/pairs/PairSupport.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint8_t kHoldClass = 6;
constexpr int kItemHitSound = 2;
constexpr float kItemPowerFactor = 3.0f;
constexpr float kCarriedItemCushion = 0.02f;

bool IsHeavyStrikeClass(uint8_t c) {
    return c == 2 || c == 66;
}

bool IsThrowClass(uint8_t c) {
    return c == 32 || c == 35 || c == 64 || c == 67 || c == 128 || c == 131;
}

// A scale that is not a positive number softens nothing rather than dividing by zero.
bool UsableScale(float scale) {
    return std::isfinite(scale) && scale > 0.0f;
}

// Larger models divide damage by half their excess over 1, smaller ones by their square: 1.5 gives
// 1.25, while 0.8 gives 0.64 and so raises the damage.
float ScaleDivisor(float scale) {
    if (!UsableScale(scale)) return 1.0f;
    return scale >= 1.0f ? (scale - 1.0f) * 0.5f + 1.0f : scale * scale;
}

// The attacker's direction seen from the defender's body facing, 0 straight ahead.
float HitAngle(const WrestlerSlot& attacker, const WrestlerSlot& defender) {
    // The toolbox is shared by the engine, so its two points are overwritten here and must be set
    // again before each Heading call. Its headings run opposite to facings, hence the minus sign
    // below.
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {defender.bodyPoint.x, defender.bodyPoint.z, 0.0f};
    toolbox.b = {attacker.bodyPoint.x, attacker.bodyPoint.z, 0.0f};
    const float bodyFacing = defender.status->pose.rootYaw + defender.facing;
    return WrapPeriod(-toolbox.Heading() - bodyFacing, kTwoPi);
}

int CarriedCount(const WrestlerStatus& status) {
    return static_cast<int>(std::count_if(status.carriedItems.begin(), status.carriedItems.end(),
                                          [](uint8_t id) { return id != ItemSet::kNone; }));
}

// How strong, fresh and excited the two are: the terms every blow is weighed by.
struct HitTerms {
    float aS;
    float aM;
    float dM;
    float dS;
};

// With Spirit between minus full and full and Momentum between 0 and full, each term lies in 0 to
// 1. The defender's two are inverted: they are 0 when its gauges are full.
HitTerms TermsOf(const WrestlerStatus& a, const WrestlerStatus& d) {
    return {(a.Spirit + Gauge::kFull) * Gauge::kHalfUnit, a.Momentum * Gauge::kUnit,
            1.0f - d.Momentum * Gauge::kUnit, 1.0f - (d.Spirit + Gauge::kFull) * Gauge::kHalfUnit};
}

float StrikeDamage(const HitTerms& t, const DescB& record, const WrestlerStatus& a,
                   const WrestlerStatus& d, const ItemInstance* item) {
    // The attacker's state scales the move from a quarter to its full value. For Damage 1000, aS
    // 0.5 and aM 0.4, base is 0.4 * 1000 = 400; dS 0.5 and dM 0.6 then take off 60, leaving 340.
    const float base = (t.aS * t.aM * 0.75f + 0.25f) * static_cast<float>(record.Damage());
    float dmg = base - t.dS * base * t.dM * 0.5f;
    // An item hit returns from this branch, so the item abilities replace the strike ones and the
    // move's class no longer counts. Without item hands the power is 0 and the move's own damage
    // remains.
    if (item) {
        const ItemHands* hands = Match().itemHands;
        const float power = hands ? static_cast<float>(hands->Power(item)) : 0.0f;
        return AbilityGuard(d, Ability::kItemTaken) * (dmg + kItemPowerFactor * power) *
               AbilityGain(a, Ability::kItemDealt);
    }
    if (record.classByte == 0 || record.classByte == 1)
        dmg = dmg * AbilityGuard(d, Ability::kStrikeTaken) * AbilityGain(a, Ability::kStrikeDealt);
    else if (IsHeavyStrikeClass(record.classByte))
        dmg = dmg * AbilityGuard(d, Ability::kHeavyStrikeTaken) *
              AbilityGain(a, Ability::kHeavyStrikeDealt);
    return dmg;
}

float ThrowDamage(const HitTerms& t, const DescB& record, const WrestlerStatus& a,
                  const WrestlerStatus& d) {
    float o = static_cast<float>(record.ThrowDamage());
    if (record.classByte == kHoldClass)
        o = o * AbilityGuard(d, Ability::kHoldTaken) * AbilityGain(a, Ability::kHoldDealt);
    else if (IsThrowClass(record.classByte))
        o = o * AbilityGuard(d, Ability::kThrowTaken) * AbilityGain(a, Ability::kThrowDealt);
    // Here the attacker's state scales from a half to the full value, and the defender's terms
    // take off at most a fifth. 1000 with aS * aM = 0.2 becomes 600, and dS 0.5 with dM 0.6 leaves
    // 564.
    o = o * (t.aS * t.aM + 1.0f) * 0.5f;
    return o - t.dS * o * t.dM * 0.2f;
}

}  // namespace

uint8_t WrestlerSlots::ResolveHit(int attacker, int defender, const DescB* record,
                                  ItemInstance* item) {
    WrestlerSlot* a = Live(attacker);
    WrestlerSlot* d = Live(defender);
    if (!d) return 0;
    WrestlerStatus& hurt = *d->status;
    // With no attacker or record nothing is resolved, and the answer is the bleeding flag stored
    // by an earlier hit.
    if (!a || !record) return hurt.bled;
    const WrestlerStatus& own = *a->status;
    const HitTerms terms = TermsOf(own, hurt);
    const bool strike = record->kind == HitKind::kStrike;
    const bool throwing = record->kind == HitKind::kThrow;

    const int partner = d->partner;
    // A blow that is not a throw frees the defender's partner from a pair still being held. The
    // link must run both ways and the two actions must belong together, or an unrelated action
    // would be cut short. A partner equal to the wrestler's own slot means none.
    if (!throwing && partner != defender && !(hurt.flags & MoveFlag::kPairReleased)) {
        WrestlerSlot* p = Live(partner);
        if (p && p->partner == defender && ArePairActions(hurt.action, p->status->action)) {
            p->status->action = 0;
            p->status->lastAction = 255;
        }
    }
    if (!strike && !throwing) return hurt.bled;

    float dmg = 0.0f;
    if (strike) {
        // The reaction picked further down reads these three fields from the status, so they must
        // be stored first. hitDamage keeps the value before carried items, scale and weight change
        // it.
        hurt.hitFlags = record->HitFlags();
        hurt.hitAngle = HitAngle(*a, *d);
        dmg = StrikeDamage(terms, *record, own, hurt, item);
        hurt.hitDamage = dmg;
    } else {
        dmg = ThrowDamage(terms, *record, own, hurt);
        // Hold damage is added up from the throw's damage before the adjustments below.
        if (record->classByte == kHoldClass) AddHoldDamage(defender, dmg);
    }

    // Each carried item takes off 2 percent, so three leave 0.94 of the damage.
    const float cushion = 1.0f - kCarriedItemCushion * static_cast<float>(CarriedCount(hurt));
    dmg = dmg * cushion / ScaleDivisor(d->modelScale);
    if (UsableScale(d->modelScale) && d->modelScale >= 1.0f) dmg *= WeightFactor(own);
    // The momentum gain below weighs how hurt the two are by Body, so it must be in range now,
    // not only at the defender's next gauge update.
    MatchRules& rules = Match().rules;
    const float bodyBefore = hurt.Body;
    // With two in play the Body loss equals dmg; with four it is doubled. damageTaken then gets
    // the change after clamping, so damage beyond the bottom of the gauge is not counted.
    hurt.Body = std::clamp(hurt.Body - 0.5f * static_cast<float>(rules.numberInPlay) * dmg,
                           -Gauge::kFull, Gauge::kFull);
    rules.damageTaken[defender] += bodyBefore - hurt.Body;

    ItemHands* hands = Match().itemHands;
    // A strike with an item bleeds by the item's chance; the move's own record stays as it is.
    const bool bled = strike && item
                          ? BleedByChance(*this, defender, hands ? hands->HitValue(item) : 0)
                          : Bleed(defender, record);
    hurt.bled = bled ? 1 : 0;
    // The reaction comes after bled is set, because a bleeding wrestler gets a different move, and
    // before AddStun, so this blow's own stun does not count towards its knockdown.
    if (strike && record) PickHitReaction(defender, *record);

    GainMomentum(attacker, defender, record);
    WearHeldItem(attacker);
    DropItems(defender, dmg);
    AddStun(defender, record, item);
    // AddStun and AddHoldDamage do not limit their sums, so the gauges are brought back into range
    // here.
    hurt.HoldDamage = std::max(0.0f, hurt.HoldDamage);
    hurt.Momentum = std::max(0.0f, hurt.Momentum);
    hurt.Stun = std::clamp(hurt.Stun, 0.0f, Gauge::kStunCap);

    // The held item is looked up after WearHeldItem has run, and the item passed in sounds when
    // the attacker's hand is empty.
    ItemInstance* sounding = a->heldItem ? a->heldItem : item;
    if (sounding && hands) hands->PlaySound(sounding, kItemHitSound);
    return hurt.bled;
}

}  // namespace bex
