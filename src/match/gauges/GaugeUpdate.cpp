/*
 * Advances one wrestler's gauges by a frame. UpdateGauges works from Body through Spirit to
 * Momentum, then uses the new Momentum for hold damage and the special-ready flag. AddSpirit does
 * the scaling for each change of Spirit, and the rules object supplies the count and gauge sum
 * that Momentum is measured against.
 */
#include <algorithm>
#include <array>

#include "match/MatchObjects.h"
#include "match/gauges/GaugeSupport.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kRecoveryShare = 0.1f;
constexpr float kBleedLoss = 0.04f;
constexpr float kSpiritPerUnit = 0.43307087f;
constexpr float kBleedSpiritLoss = 0.1f;
constexpr float kExtraSpirit = 63.0f;
constexpr float kPull = 0.015f;
// Adds up to 1 with kPull, so a Momentum already at its balance point stays there.
constexpr float kKeep = 0.985f;
constexpr float kEscapeFloor = -1.0f;
constexpr float kHoldDamageDecay = 0.1f;
constexpr uint8_t kCpu = 5;

struct SpiritByAction {
    int32_t action;
    float amount;
};

constexpr SpiritByAction kSpiritByAction[] = {
    {0, 127},  {3, 127}, {4, 127}, {11, 127}, {32, 127}, {33, 127}, {48, 127}, {56, 127},
    {72, 127}, {1, 95},  {16, 95}, {17, 95},  {50, 95},  {51, 95},  {57, 95},  {2, -31},
    {8, -31},  {9, -31}, {12, 7},  {24, 47},  {28, 47},  {25, 31},  {29, 31},
};

float SpiritFor(int32_t action) {
    for (const SpiritByAction& entry : kSpiritByAction)
        if (entry.action == action) return entry.amount;
    // Actions not in the table leave Spirit as it is.
    return 0.0f;
}

// The special-ready share of the gauge total for n in play, 2 to 6; each is Momentum 15000.
float SpecialReadyShare(int n) {
    constexpr std::array<float, 5> kShares = {0.75f, 0.5f, 0.375f, 0.3f, 0.25f};
    return n >= 2 && n <= 6 ? kShares[n - 2] : 0.0f;
}

}  // namespace

void WrestlerSlots::UpdateGauges(int slot) {
    WrestlerSlot* s = Live(slot);
    // All gauges stand still while a run-in brawl is active.
    if (!s || interScene.active) return;
    WrestlerStatus& status = *s->status;
    MatchRules& rules = Match().rules;
    const float delta = Shell().frame.delta;
    const uint8_t participant = rules.participantFlags[slot];

    // Uses Momentum from before this call's update. At 10000, with a delta of 1 and no ability
    // bonus, Body gains 0.1.
    const float recovery = status.Momentum * Gauge::kUnit * delta * kRecoveryShare *
                           AbilityGain(status, Ability::kBodyRecovery);
    status.Body += recovery;
    // At bleed level 5 and a delta of 1 the loss is 0.2, twice that plain recovery.
    status.Body -= static_cast<float>(status.bleedLevel) * delta * kBleedLoss;
    const bool waitingOnApron =
        !(participant & (ParticipantFlag::kLegal | ParticipantFlag::kOutsideRing));
    // A partner who is neither legal nor outside the ring recovers a second time, doubling the
    // gain.
    if ((rules.ruleWord & RuleFlag::kPartnerMode) && waitingOnApron) status.Body += recovery;
    status.Body = std::clamp(status.Body, -Gauge::kFull, Gauge::kFull);

    AddSpirit(slot, SpiritFor(status.action));
    if (status.flags & MoveFlag::kExtraSpirit) AddSpirit(slot, kExtraSpirit);
    status.Spirit = std::clamp(status.Spirit, -Gauge::kFull, Gauge::kFull);

    const int n = rules.inPlayCount;
    const float total = Gauge::kFull * static_cast<float>(n);
    // With no momentum in play there is no average to pull toward.
    const float pull =
        rules.gaugeSum > 0.0f ? status.Momentum / rules.gaugeSum * total * kPull : 0.0f;
    // With three in play and a sum of 36000, a Momentum of 12000 gives a pull of 150 and keeps
    // 11820, so it falls to 11970. At a sum of 30000, a Momentum of 10000 stays at 10000.
    status.Momentum = std::max(0.0f, pull + status.Momentum * kKeep);

    status.Escape = std::max(status.Escape, kEscapeFloor);
    // Per tick, not scaled by the frame delta.
    status.HoldDamage =
        std::max(0.0f, status.HoldDamage - status.Momentum * Gauge::kUnit * kHoldDamageDecay);
    DecayStun(slot);

    const float share = SpecialReadyShare(n);
    // For n outside 2 to 6 the share is 0, and testing it first also avoids dividing by a total of
    // 0.
    rules.perSlot[slot].specialReady = share > 0.0f && status.Momentum / total >= share ? 1 : 0;
    s->cpuOut = s->controller == kCpu && (participant & ParticipantFlag::kNotInPlay) ? 1 : 0;
}

void WrestlerSlots::AddSpirit(int slot, float amount) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Action 0 has amount 127, which is about 55 at a delta of 1.
    float x = amount * Shell().frame.delta * kSpiritPerUnit;
    // Only gains are scaled; losses pass unchanged by ability, weight or bleeding. A gain of 55 at
    // recovery level 10, weight 1 and bleed level 2 becomes 55 * 1.2 * 0.8 = 52.8.
    if (x > 0.0f) {
        x = x * AbilityGain(status, Ability::kSpiritRecovery) / WeightFactor(status) *
            (1.0f - kBleedSpiritLoss * static_cast<float>(status.bleedLevel));
    }
    // Not clamped here; UpdateGauges clamps after its own calls.
    status.Spirit += x;
}

}  // namespace bex
