/*
 * Checks ResolveHit, which applies a whole blow: damage to Body, stun, momentum, bleeding, the
 * stored hit angle and flags, the release of a paired wrestler, and the wear and sound of items.
 * Tables change one or a few inputs from the fresh state that Refresh sets up and compare the
 * defender afterwards. The order of the steps shows in the results: gauges are clamped before
 * momentum is weighed by them, and the held item wears before a sound is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/MathConstants.h"
#include "match/gauges/GaugeWorld.h"

namespace bex::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The defender's Body after one hit between fresh wrestlers, one change at a time.
TEST(ResolveHit, DamageTable) {
    struct Case {
        const char* what;
        uint16_t damage = 1000;
        float attackerSpirit = 10000;
        float defenderSpirit = 10000;
        float defenderMomentum = 10000;
        float scale = 1;
        float weight = 1;
        uint8_t inPlay = 2;
        int carried = 0;
        float body = 9000;
    };
    // The defaults of Case describe the plain blow, 10000 - 1000 = 9000, and each row names only
    // what differs. Scale 0.8 divides by its square, a loss of 1562.5; scale 1.2 divides by 1.1
    // and lets in the attacker's weight, a loss of about 1363.6. Zero, negative, infinite and NaN
    // scales count as 1, which keeps them from spoiling Body.
    const Case cases[] = {
        {"fresh wrestlers, two in play"},
        {.what = "a spent defender", .defenderSpirit = -10000, .defenderMomentum = 0, .body = 9500},
        {.what = "the attacker at Spirit 5000",
         .damage = 6000,
         .attackerSpirit = 5000,
         .body = 5125},
        {.what = "scale 0.8", .scale = 0.8f, .body = 10000 - 1000 / (0.8f * 0.8f)},
        {.what = "scale 1.2", .scale = 1.2f, .weight = 1.5f, .body = 10000 - 1000 / 1.1f * 1.5f},
        {.what = "a weight factor below scale 1 is not used",
         .scale = 0.8f,
         .weight = 1.5f,
         .body = 10000 - 1000 / (0.8f * 0.8f)},
        {.what = "four in play", .inPlay = 4, .body = 8000},
        {.what = "two carried items", .carried = 2, .body = 10000 - 1000 * 0.96f},
        {.what = "scale 0", .scale = 0},
        {.what = "a negative scale", .scale = -0.5f},
        {.what = "a scale that is not a number", .scale = kNaN},
        {.what = "an infinite scale", .scale = kInf},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        WrestlerStatus& d = w.Status(GaugeWorld::kD);
        w.Status(GaugeWorld::kA).Spirit = c.attackerSpirit;
        w.Status(GaugeWorld::kA).abilities->weight = c.weight;
        d.Spirit = c.defenderSpirit;
        d.Momentum = c.defenderMomentum;
        w.Slot(GaugeWorld::kD).modelScale = c.scale;
        // Damage goes by numberInPlay, and four in play doubles it. inPlayCount, which the gauge
        // update tests set, stays at 2.
        w.Rules().numberInPlay = c.inPlay;
        for (int i = 0; i < c.carried; ++i)
            d.carriedItems[i] = 9;
        const DescB strike = GaugeWorld::Strike('S', c.damage);
        w.Slots().ResolveHit(GaugeWorld::kA, GaugeWorld::kD, &strike, nullptr);
        EXPECT_FLOAT_EQ(d.Body, c.body);
    }
}

// Abilities scale what is dealt and taken by the kind of blow; a hold also adds hold damage.
TEST(ResolveHit, AbilitiesByClassItemsAndThrows) {
    struct Case {
        const char* what;
        DescB record;
        bool withItem;
        int dealt;
        int taken;
        bool spentDefender;
        float damage;
        float holdDamage;
    };
    const DescB strike = GaugeWorld::Strike();
    DescB strike1 = strike;
    strike1.classByte = 1;
    DescB strike2 = strike;
    strike2.classByte = 2;
    DescB strike66 = strike;
    strike66.classByte = 66;
    DescB strike3 = strike;
    strike3.classByte = 3;
    // The dealt and taken levels lie five apart, and the kind of blow picks the pair: 0 and 5 for
    // plain strikes, 3 and 8 for strike classes 2 and 66, 4 and 9 with an item, 2 and 7 for holds,
    // 1 and 6 for throws. Level 10 on both sides gives 0.8 x 1.2 = 0.96, so 1000 becomes 960.
    // Other levels are not read, and class 3 reads neither side.
    const Case cases[] = {
        {"strike class 0", strike, false, 0, 5, false, 1000 * 0.8f * 1.2f, 0},
        {"strike class 1", strike1, false, 0, 5, false, 1000 * 0.8f * 1.2f, 0},
        {"strike class 2", strike2, false, 3, 8, false, 1000 * 0.8f * 1.2f, 0},
        {"strike class 66", strike66, false, 3, 8, false, 1000 * 0.8f * 1.2f, 0},
        {"strike class 0 reads its own rows", strike, false, 3, 8, false, 1000, 0},
        {"strike class 3 is unchanged", strike3, false, 0, 5, false, 1000, 0},
        {"strike with an item of power 10", strike, true, 4, 9, false, 0.8f * 1030 * 1.2f, 0},
        {"hold", GaugeWorld::Throw('S', 1000, 0, 6), false, 2, 7, false, 960, 960},
        {"throw class 32", GaugeWorld::Throw('S', 1000, 0, 32), false, 1, 6, false, 960, 0},
        {"throw class 131", GaugeWorld::Throw('S', 1000, 0, 131), false, 1, 6, false, 960, 0},
        {"throw class 3 is unchanged", GaugeWorld::Throw('S', 1000, 0, 3), false, 1, 6, false, 1000,
         0},
        {"throw on a spent defender", GaugeWorld::Throw(), false, 0, 5, true, 800, 0},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        w.hands.power = 10;
        WrestlerStatus& d = w.Status(GaugeWorld::kD);
        w.Status(GaugeWorld::kA).abilities->levels[c.dealt] = 10;
        d.abilities->levels[c.taken] = 10;
        // A spent defender still takes 800 of a throw's 1000, against 500 of a strike's in the
        // damage table.
        if (c.spentDefender) {
            d.Spirit = -10000;
            d.Momentum = 0;
        }
        // The item's power of 10 raises 1000 to 1030 before the ability factors, which makes
        // 988.8.
        ItemInstance* item = c.withItem ? w.items.Item(0) : nullptr;
        w.Slots().ResolveHit(GaugeWorld::kA, GaugeWorld::kD, &c.record, item);
        EXPECT_FLOAT_EQ(10000 - d.Body, c.damage);
        EXPECT_FLOAT_EQ(d.HoldDamage, c.holdDamage);
    }
}

// Distance between two angles the short way round, for angles in 0..2 pi. A result just under 2 pi
// thus counts as close to 0, where a plain difference would report almost a full turn.
float AngleGap(float a, float b) {
    const float gap = std::fabs(a - b);
    return std::fmin(gap, 2 * kPi - gap);
}

TEST(ResolveHit, StrikeStoresFlagsDamageAndTheAngleFromTheBodyFacing) {
    struct Case {
        const char* what;
        float facing;
        float rootYaw;
        Vec3 attacker;
        float angle;
    };
    // The defender stands at (0, 20, 5); a facing of 0 looks along +z.
    const Case cases[] = {
        {"from the front", kPi, 0, {0, 20, -5}, 0},
        {"from behind", 0, 0, {0, 20, -5}, kPi},
        {"from the front, facing -x", kPi / 2, 0, {-10, 20, 5}, 0},
        {"the root yaw turns the body", 0, kPi / 2, {-10, 20, 5}, 0},
        {"from its right", 0, 0, {10, 20, 5}, 3 * kPi / 2},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        // The stored angle is the attacker's bearing less facing and root yaw, wrapped into 0..2
        // pi. Bearings grow from +z toward -x, so an attacker at +x lies at 3 pi / 2 from a
        // wrestler facing +z.
        w.Slot(GaugeWorld::kD).facing = c.facing;
        w.Status(GaugeWorld::kD).pose.rootYaw = c.rootYaw;
        w.Slot(GaugeWorld::kA).bodyPoint = c.attacker;
        const DescB strike = GaugeWorld::Strike();
        w.Slots().ResolveHit(GaugeWorld::kA, GaugeWorld::kD, &strike, nullptr);
        const WrestlerStatus& d = w.Status(GaugeWorld::kD);
        EXPECT_LT(AngleGap(d.hitAngle, c.angle), 1e-5f) << d.hitAngle;
        EXPECT_GE(d.hitAngle, 0);
        EXPECT_LT(d.hitAngle, 2 * kPi);
        // Both come straight from the strike's record: word 4 holds the flags, 0x41, and word 5
        // the damage, 1000.
        EXPECT_EQ(d.hitFlags, 0x41u);
        EXPECT_EQ(d.hitDamage, 1000);
    }
}

// A blow far past the end of the gauges leaves them at their ends at once: the momentum the
// defender gains is weighed by a Body of -10000 (fully hurt), not by where the blow took it.
TEST(ResolveHit, AHugeBlowLeavesTheGaugesInTheirRanges) {
    GaugeWorld w;
    WrestlerStatus& d = w.Status(GaugeWorld::kD);
    // Close to the ends on purpose: the rank S strike adds 5000 stun, so 29000 would reach 34000
    // without the clamp.
    d.Body = -9000.0f;
    d.Stun = 29000.0f;
    w.Rules().numberInPlay = 6;
    const DescB strike = GaugeWorld::Strike('S', 60000, 1000);
    w.Slots().ResolveHit(GaugeWorld::kA, GaugeWorld::kD, &strike, nullptr);
    EXPECT_EQ(d.Body, -10000.0f);
    EXPECT_EQ(d.Stun, 30000.0f);
    // b = 1000 x (1 + 0.2 x 1) x 0.1, times 1.1 as the defender is the more hurt.
    EXPECT_FLOAT_EQ(d.Momentum, 10000.0f + 132.0f);
}

TEST(ResolveHit, AHitOnOneHalfOfAPairLetsTheOtherGo) {
    struct Case {
        const char* what;
        uint8_t kind;
        int32_t defenderAction;
        int32_t attackerAction;
        uint32_t defenderFlags;
        bool released;
    };
    // A pair is an even action and the odd one right after it, such as 24 and 25 or 64 and 65. 25
    // and 26 are neighbours but belong to different pairs. Strikes and kind 0 break a pair; throws
    // do not, nor does a hit on a defender whose flag 0x8000000 is set.
    const Case cases[] = {
        {"lock-up", 1, 25, 24, 0, true},
        {"either way round", 1, 40, 41, 0, true},
        {"the last pair", 1, 65, 64, 0, true},
        {"kind 0 too", 0, 42, 43, 0, true},
        {"not by a throw", 2, 25, 24, 0, false},
        {"not when already released", 1, 25, 24, 0x8000000, false},
        {"not two halves of different pairs", 1, 25, 26, 0, false},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        WrestlerStatus& a = w.Status(GaugeWorld::kA);
        WrestlerStatus& d = w.Status(GaugeWorld::kD);
        a.action = c.attackerAction;
        // Starts out equal to the action, so a 255 afterwards can only come from the release.
        a.lastAction = c.attackerAction;
        d.action = c.defenderAction;
        d.flags = c.defenderFlags;
        DescB record = GaugeWorld::Strike();
        record.kind = c.kind;
        w.Slots().ResolveHit(GaugeWorld::kA, GaugeWorld::kD, &record, nullptr);
        EXPECT_EQ(a.action, c.released ? 0 : c.attackerAction);
        EXPECT_EQ(a.lastAction, c.released ? 255 : c.attackerAction);
        // Kind 0 releases the partner but does no damage.
        if (c.kind == 0) {
            EXPECT_EQ(d.Body, 10000);
        }
    }
}

TEST(ResolveHit, ItemsBleedWearAndSound) {
    struct Case {
        const char* what;
        bool held;
        bool hitting;
        bool breaks;
        int soundItem;
    };
    // Only the held item wears, and it sounds if it survives; otherwise the hitting item does. At
    // most one sound is played for a blow.
    const Case cases[] = {
        {"the hitting item sounds", false, true, false, 1},
        {"the held item sounds first", true, true, false, 0},
        {"a held item that broke leaves it to the hitting one", true, true, true, 1},
        {"no item, no sound", false, false, false, -1},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        // 64 beats the draw whatever it is, since the draw is taken modulo 64. It must follow
        // Refresh, which gives the hands back their defaults.
        w.hands.hitValue = 64;
        w.hands.wearBreaks = c.breaks;
        WrestlerSlot& a = w.Slot(GaugeWorld::kA);
        a.heldItem = c.held ? w.items.Item(0) : nullptr;
        const DescB strike = GaugeWorld::Strike();
        ItemInstance* hitting = c.hitting ? w.items.Item(1) : nullptr;
        const uint8_t bled = w.Slots().ResolveHit(GaugeWorld::kA, GaugeWorld::kD, &strike, hitting);
        // The item's hit value is a sure bleed; the move's own record keeps its chance of 0.
        EXPECT_EQ(bled, c.hitting ? 1 : 0);
        // The returned value and the mark on the defender have to agree.
        EXPECT_EQ(w.Status(GaugeWorld::kD).bled, bled);
        EXPECT_EQ(strike.bleedChance, 0);
        EXPECT_EQ(w.hands.Calls("Wear").size(), c.held ? 1u : 0u);
        EXPECT_EQ(a.heldItem, c.held && !c.breaks ? w.items.Item(0) : nullptr);
        const std::vector<ItemCall> sounds = w.hands.Calls("PlaySound");
        // Stops the test on a wrong count, because the lines below read the first entry.
        ASSERT_EQ(sounds.size(), c.soundItem < 0 ? 0u : 1u);
        if (c.soundItem >= 0) {
            EXPECT_EQ(sounds[0].item, w.items.Item(c.soundItem));
            EXPECT_EQ(sounds[0].number, 2);
        }
        // Done by hand after the last row too, as no Refresh follows it and the items go before
        // the base world does.
        a.heldItem = nullptr;
    }
}

}  // namespace
}  // namespace bex::test
