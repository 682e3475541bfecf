/*
 * Checks what one tick of UpdateGauges does to a wrestler's gauges, and how button presses move
 * the recovery rate and the Escape of a hold. Most tests are tables run on one world without
 * Refresh, so each row writes the inputs it depends on before the call and leftovers from earlier
 * rows do not count. UpdateGauges also sets the special-ready and cpuOut marks, and does nothing
 * while an inter-scene is active. Struggle and PressHold work on the same Escape from opposite
 * sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "match/gauges/GaugeWorld.h"

namespace bex::test {
namespace {

// Spirit changes are whole units times this factor: 127 units make 55 points, and -31 units about
// -13.4.
constexpr float kPerUnit = 0.43307087f;

TEST(UpdateGauges, SpiritByActionScaledByStaminaWeightAndBleeding) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(0);
    struct Case {
        const char* what;
        int32_t action;
        float start;
        int8_t stamina;
        float weight;
        uint8_t bleed;
        uint32_t flags;
        float expected;
    };
    const float rest = 127 * kPerUnit;
    // Gains are multiplied by stamina and bleeding and divided by the weight factor, so 55 becomes
    // 82.5 at stamina 25, 27.5 at weight 2 and 44 at bleed level 2. Losses skip all three. The sum
    // is then held to -10000..10000: 9990 + 55 ends at 10000.
    const Case cases[] = {
        {"standing", 0, 0, 0, 1, 0, 0, rest},
        {"in a corner", 32, 0, 0, 1, 0, 0, rest},
        {"walking", 1, 0, 0, 1, 0, 0, 95 * kPerUnit},
        {"circling", 17, 0, 0, 1, 0, 0, 95 * kPerUnit},
        {"running", 2, 0, 0, 1, 0, 0, -31 * kPerUnit},
        {"stunned", 12, 0, 0, 1, 0, 0, 7 * kPerUnit},
        {"locking up", 24, 0, 0, 1, 0, 0, 47 * kPerUnit},
        {"locked up", 25, 0, 0, 1, 0, 0, 31 * kPerUnit},
        {"striking", 246, 0, 0, 1, 0, 0, 0},
        {"an extra-spirit move", 246, 0, 0, 1, 0, 0x10000000, 63 * kPerUnit},
        {"stamina 25", 0, 0, 25, 1, 0, 0, rest * 1.5f},
        {"weight factor 2", 0, 0, 0, 2, 0, 0, rest / 2},
        {"bleed level 2", 0, 0, 0, 1, 2, 0, rest * 0.8f},
        {"a loss is not scaled", 2, 0, 25, 2, 2, 0, -31 * kPerUnit},
        {"weight factor 0 counts as 1", 0, 0, 0, 0, 0, 0, rest},
        {"weight factor -2 counts as 1", 0, 0, 0, -2, 0, 0, rest},
        {"clamped at the top", 0, 9990, 0, 1, 0, 0, 10000},
        {"clamped at the bottom", 2, -9995, 0, 1, 0, 0, -10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.action = c.action;
        s.Spirit = c.start;
        s.abilities->levels[13] = c.stamina;
        s.abilities->weight = c.weight;
        s.bleedLevel = c.bleed;
        s.flags = c.flags;
        w.Slots().UpdateGauges(0);
        EXPECT_FLOAT_EQ(s.Spirit, c.expected);
    }
}

TEST(UpdateGauges, MomentumDriftsTowardTheAverage) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(0);
    struct Case {
        const char* what;
        uint8_t inPlay;
        float gaugeSum;
        float momentum;
        float expected;
    };
    // Each tick keeps 98.5 percent of the momentum and adds 1.5 percent of its share of the total,
    // which is 10000 for each wrestler in play. With 20000 out of a sum of 30000 that is 19700 +
    // 200 = 19900; with 5000 out of 15000 it is 4925 + 100 = 5025. A sum of 0 leaves out the
    // second part, which would otherwise divide by zero.
    const Case cases[] = {
        {"equal wrestlers stay", 2, 20000, 10000, 10000},
        {"a lone high value falls", 2, 30000, 20000, 20000.0f / 30000 * 20000 * 0.015f + 19700},
        {"a lone low value rises", 2, 15000, 5000, 5000.0f / 15000 * 20000 * 0.015f + 4925},
        {"no momentum in play pulls nothing", 2, 0, 5000, 4925},
        {"nobody in play", 0, 0, 5000, 4925},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Rules().inPlayCount = c.inPlay;
        w.Rules().gaugeSum = c.gaugeSum;
        s.Momentum = c.momentum;
        w.Slots().UpdateGauges(0);
        EXPECT_FLOAT_EQ(s.Momentum, c.expected);
        // A division by zero could spread from the momentum into the other gauges, so they are
        // checked for infinities and NaN too.
        for (float gauge : {s.Body, s.Spirit, s.Escape, s.HoldDamage, s.Stun})
            EXPECT_TRUE(std::isfinite(gauge));
    }
}

TEST(UpdateGauges, SpecialReadyFromMomentum15000ForTwoToSixInPlay) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(2);
    for (uint8_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const bool counted = n >= 2 && n <= 6;
        // A sum equal to the total leaves the momentum where it is.
        w.Rules().inPlayCount = n;
        w.Rules().gaugeSum = 10000.0f * n;
        for (float momentum : {15001.0f, 14999.0f, 30000.0f}) {
            s.Momentum = momentum;
            // Set beforehand, so the rows that expect 0 prove that the update clears the mark and
            // does not merely leave it unset.
            w.Rules().perSlot[2].specialReady = 1;
            w.Slots().UpdateGauges(2);
            EXPECT_EQ(w.Rules().perSlot[2].specialReady, counted && momentum > 15000 ? 1 : 0)
                << momentum;
        }
    }
}

TEST(UpdateGauges, BodyRecoversFromMomentumAndBleeds) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(2);
    struct Case {
        const char* what;
        float body;
        int8_t recovery;
        uint8_t bleed;
        uint32_t ruleWord;
        uint8_t participant;
        float expected;
    };
    // Momentum 10000 alone gives back 0.1 a tick, recovery 20 makes it 0.14 and bleed level 2
    // leaves 0.02. Floats near 5000 lie about 0.0005 apart and EXPECT_FLOAT_EQ allows four such
    // steps, so these small differences still show.
    const Case cases[] = {
        {"momentum 10000", 5000, 0, 0, 0, 0, 5000.1f},
        {"recovery 20", 5000, 20, 0, 0, 0, 5000.14f},
        {"bleed level 2", 5000, 0, 2, 0, 0, 5000.02f},
        {"a partner on the apron recovers twice", 5000, 0, 0, 0x10000, 0, 5000.2f},
        {"a legal partner once", 5000, 0, 0, 0x10000, 0x01, 5000.1f},
        {"a second at ringside once", 5000, 0, 0, 0x10000, 0x02, 5000.1f},
        {"clamped", 9999.95f, 0, 0, 0, 0, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Body = c.body;
        // Written for each row because the recovery is worked out from the momentum.
        s.Momentum = 10000;
        s.abilities->levels[12] = c.recovery;
        s.bleedLevel = c.bleed;
        w.Rules().ruleWord = c.ruleWord;
        w.Rules().participantFlags[2] = c.participant;
        w.Slots().UpdateGauges(2);
        EXPECT_FLOAT_EQ(s.Body, c.expected);
    }
}

TEST(UpdateGauges, StunHoldDamageEscapeAndCpuOut) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(2);
    s.Momentum = 10000;
    s.Stun = 5000;
    s.HoldDamage = 5;
    s.Escape = -5;
    w.Slots().UpdateGauges(2);
    // One tick takes 2 from Stun and 0.1 from HoldDamage, while an Escape of -5 comes back to -1.
    EXPECT_FLOAT_EQ(s.Stun, 4998);
    EXPECT_FLOAT_EQ(s.HoldDamage, 4.9f);
    EXPECT_EQ(s.Escape, -1);

    // Both ends of the ranges: Stun is cut to 30000, and HoldDamage stops at 0 where 0.05 - 0.1
    // would go negative.
    s.Stun = 40000;
    s.HoldDamage = 0.05f;
    w.Slots().UpdateGauges(2);
    EXPECT_EQ(s.Stun, 30000);
    EXPECT_EQ(s.HoldDamage, 0);

    struct Case {
        uint8_t controller;
        uint8_t participant;
        uint8_t cpuOut;
    };
    // The mark needs controller 5 as well as a participant flag of 0x40 or 0x02. The third row
    // follows two that set it, so it also shows the mark being cleared.
    for (const Case& c : {Case{5, 0x40, 1}, Case{5, 0x02, 1}, Case{5, 0x01, 0}, Case{1, 0x40, 0}}) {
        w.Slot(2).controller = c.controller;
        w.Rules().participantFlags[2] = c.participant;
        w.Slots().UpdateGauges(2);
        EXPECT_EQ(w.Slot(2).cpuOut, c.cpuOut) << int{c.controller} << " " << int{c.participant};
    }
}

TEST(UpdateGauges, NothingChangesDuringAnInterScene) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(2);
    s.Body = 5000;
    s.Stun = 5000;
    // In a running tick the Stun of 5000 would drop to 4998.
    w.Slots().interScene.active = 1;
    w.Slots().UpdateGauges(2);
    EXPECT_EQ(s.Body, 5000);
    EXPECT_EQ(s.Stun, 5000);
    EXPECT_EQ(s.Momentum, 10000);
    w.Slots().interScene.active = 0;
}

TEST(MashRecovery, PressesRaiseTheRateUpToFourWhileSpiritLasts) {
    GaugeWorld w;
    WrestlerStatus& s = w.Status(2);
    struct Case {
        const char* what;
        float start;
        float spirit;
        int ticks;
        float expected;
    };
    // Three presses in a tick add 1.3 net, so a fourth tick would reach 5.2 without the cap of 4.
    // With Spirit at 0 or below the presses add nothing and the rate loses 0.2, stopping at 0.
    const Case cases[] = {
        {"one tick", 0, 10000, 1, 1.3f},   {"three ticks", 0, 10000, 3, 3.9f},
        {"capped at 4", 0, 10000, 4, 4},   {"no spirit: it only decays", 1, 0, 1, 0.8f},
        {"never below 0", 0.1f, -5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.RecoveryRate = c.start;
        s.Spirit = c.spirit;
        for (int i = 0; i < c.ticks; ++i)
            w.Slots().MashRecovery(2, 3);
        EXPECT_FLOAT_EQ(s.RecoveryRate, c.expected);
    }
}

TEST(Struggle, TheHeldLowersEscapeAndTheHolderRaisesIt) {
    GaugeWorld w;
    WrestlerStatus& held = w.Status(2);
    WrestlerStatus& holder = w.Status(0);
    struct Case {
        const char* what;
        float body;
        float spirit;
        float momentum;
        float expected;
    };
    // g = (0.3 d + 0.1 + 0.2 c + 0.1 e) x 80, once for the tick and once a press.
    const Case struggles[] = {
        {"fresh", 10000, 10000, 10000, 10000 - 0.7f * 80 * 3},
        {"spent", -10000, -10000, 0, 10000 - 0.1f * 80 * 3},
        {"below the range counts 0", -20000, -20000, 0, 10000 - 0.1f * 80 * 3},
    };
    for (const Case& c : struggles) {
        SCOPED_TRACE(c.what);
        held.Body = c.body;
        held.Spirit = c.spirit;
        held.Momentum = c.momentum;
        // Puts the held wrestler's Escape back at 10000, the base of each expected value; without
        // it the rows would add up.
        w.Slots().ResetHitGauge(2);
        // Two presses and the tick itself make three shares: a fresh wrestler takes off 0.7 x 80 x
        // 3 = 168, a spent one only 0.1 x 80 x 3 = 24.
        w.Slots().Struggle(2, 2, 80);
        EXPECT_FLOAT_EQ(held.Escape, c.expected);
    }
    // (0.45 c + 0.1 + 0.45 max(0, s)) x 80 a press, from the holder's own gauges.
    const Case holds[] = {
        {"fresh", 10000, 10000, 10000, 10000 + 1.0f * 80 * 2},
        {"out of spirit", 10000, -5000, 0, 10000 + 0.1f * 80 * 2},
    };
    for (const Case& c : holds) {
        SCOPED_TRACE(c.what);
        holder.Spirit = c.spirit;
        holder.Momentum = c.momentum;
        w.Slots().ResetHitGauge(2);
        // The holder gets no share for the tick, so the factor is 2 and not 3: fresh gauges bring
        // Escape to 10160. With Spirit at -5000 and no momentum only the 0.1 is left, giving
        // 10016.
        w.Slots().PressHold(0, 2, 80);
        EXPECT_FLOAT_EQ(held.Escape, c.expected);
    }
}

}  // namespace
}  // namespace bex::test
