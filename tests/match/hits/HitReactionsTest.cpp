/*
 * Checks which reaction PickHitReaction gives a struck wrestler and what else it changes on the
 * way. The angle and the low flag bits choose direction and height, while a strength from the
 * upper bits plus random draws decides between three standing tiers and a knockdown. Tests that
 * depend on a draw first reset the world and set the defender's condition, then steer the
 * generator with AdvanceUntil(), and only then call Hit(), which returns whether the wrestler was
 * knocked down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/MathConstants.h"
#include "engine/geometry/CollisionSpheres.h"
#include "match/events/EventWorld.h"
#include "match/hits/ReactionWorld.h"

namespace bex::test {
namespace {

// Bases step by 9 for direction (322 front, 331 behind, 340 and 349 the sides), by 3 for height
// (bit 0x1, neither, bit 0x4) and by 1 for tier. So 0x4004 at pi gives 331 + 6 + 2 = 339.
TEST(PickHitReaction, StandingReactionByDirectionHeightAndStrength) {
    struct Case {
        // Strength is the place of the lowest bit set from 0x40 up: 0x400 is 4, 0x4000 is 8, and
        // 0x8041 counts as 0. Bit 0x08 turns the direction by a quarter, 0x20 by three quarters,
        // and 0x08 wins when both are set: 0x69 at 3 pi / 2 comes round to the front.
        uint16_t flags;
        // Quadrants are centred on 0, pi / 2, pi and 3 pi / 2. Exactly 3 pi / 4 already belongs to
        // pi, and just past 7 pi / 4 wraps to the front.
        float angle;
        int base;
    };
    // A fresh wrestler of scale 1 adds rand() % 3 to the strength: strength 0 stays in tier 0,
    // strength 4 in tier 1 and strength 8 in tier 2.
    const Case cases[] = {
        {0x41, 0, 322},           {0x49, 0, 340},       {0x40, 0, 325},
        {0x44, 0, 328},           {0x41, kPi / 2, 340}, {0x41, kPi, 331},
        {0x41, 3 * kPi / 2, 349}, {0x61, 0, 349},       {0x69, 3 * kPi / 2, 322},
        {0x21, kPi, 340},         {0x401, 0, 323},      {0x4001, 0, 324},
        {0x4004, kPi, 339},       {0x01, 0, 322},       {0x41, 7 * kPi / 4 + 0.01f, 322},
        {0x41, 3 * kPi / 4, 331}, {0x8041, 0, 322},
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << std::dec << " at " << c.angle);
        w.Fresh();
        EXPECT_FALSE(w.Hit(c.flags, c.angle));
        EXPECT_EQ(w.Picked(), c.base);
        EXPECT_EQ(w.Defender().action, 246);
        EXPECT_EQ(w.Defender().lastAction, 255);
        EXPECT_EQ(w.Defender().flags2 & 0x400, 0x400u);
    }
}

TEST(PickHitReaction, LightBlowsPlayPartOfTheStandingReaction) {
    struct Case {
        float damage;
        float weight;
    };
    // These values fit 0.4 + 0.6 * damage / 800, capped at 1: damage 400 gives 0.4 + 0.3 = 0.7.
    const Case cases[] = {{0, 0.4f}, {400, 0.7f}, {800, 1.0f}, {5000, 1.0f}};
    ReactionWorld w;
    for (const Case& c : cases) {
        w.Fresh();
        w.Defender().hitDamage = c.damage;
        w.Hit(0x41, 0);
        EXPECT_FLOAT_EQ(w.Defender().reactionWeight, c.weight) << c.damage;
    }
}

// Severity is 9 plus the draw. At 13 a second draw decides, with 96 chances in 100; at 14 the
// wrestler goes down even if that draw would fail. A wrestler who bled gets 404 whether knocked
// down or not.
TEST(PickHitReaction, FullStunKnocksDownByTheChanceOfTheSeverity) {
    struct Case {
        int extra;  // rand() % 6 added to strength 9 by the spent wrestler
        bool below96;
        bool bled;
        bool knockedDown;
        int base;
    };
    const Case cases[] = {
        {4, true, false, true, 358}, {4, false, false, false, 324}, {5, false, false, true, 358},
        {4, true, true, true, 404},  {4, false, true, false, 404},
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "severity " << 9 + c.extra << " below 96 " << c.below96
                                        << " bled " << c.bled);
        w.Fresh();
        WrestlerStatus& d = w.Defender();
        d.Stun = 12000;
        d.Spirit = 0;
        d.Body = 0;
        d.bled = c.bled;
        // The conditions follow the order in which Hit() draws: the strength first, then the
        // chance.
        w.AdvanceUntil({[&](int r) { return r % 6 == c.extra; },
                        [&](int r) { return (r % 100 < 96) == c.below96; }});
        // The fade belongs to the game's effects, not to the wrestler, so it is set back for each
        // case.
        w.world.Game().effects.fadeTarget = 0;
        EXPECT_EQ(w.Hit(0x8001, 0), c.knockedDown);
        EXPECT_EQ(w.Picked(), c.base);
        EXPECT_EQ(d.action, 246);
        EXPECT_FLOAT_EQ(d.reactionWeight, c.bled || c.knockedDown ? 1.0f : 0.4f);
        EXPECT_FLOAT_EQ(w.world.Game().effects.fadeTarget, c.knockedDown && !c.bled ? 0.75f : 0.0f);
    }
}

// Knockdowns have heights but no tiers, so directions lie 3 apart: 0x8004 at pi gives 358 + 3 + 2
// = 363.
TEST(PickHitReaction, KnockdownBaseByQuadrantAndHeight) {
    struct Case {
        uint16_t flags;
        float angle;
        int base;
    };
    // Strength 9 and a spent wrestler: severity 14 at the least once the draw adds 5.
    const Case cases[] = {
        {0x8001, 0, 358}, {0x8000, kPi / 2, 365}, {0x8004, kPi, 363}, {0x8001, 3 * kPi / 2, 367}};
    ReactionWorld w;
    for (const Case& c : cases) {
        w.Fresh();
        w.Defender().Stun = 10000;
        w.Defender().Spirit = w.Defender().Body = 0;
        w.AdvanceUntil({[](int r) { return r % 6 == 5; }});
        EXPECT_TRUE(w.Hit(c.flags, c.angle));
        EXPECT_EQ(w.Picked(), c.base) << c.angle;
    }
}

TEST(PickHitReaction, SmallAndSpentWrestlersReelFurther) {
    struct Case {
        float scale;
        float spiritAndBody;
        std::vector<int> draws;  // the moduli of the draws added to the strength
    };
    const Case cases[] = {
        {1.0f, 20000, {3}},     {0.95f, 20000, {3, 2}}, {0.85f, 20000, {3, 3}},
        {0.75f, 20000, {3, 4}}, {0.65f, 20000, {3, 5}}, {0.5f, 20000, {3, 6}},
        {1.0f, 13000, {4}},     {1.0f, 7000, {5}},      {1.0f, 1000, {6}},
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.spiritAndBody);
        w.Fresh();
        w.DefenderSlot().modelScale = c.scale;
        w.Defender().Spirit = c.spiritAndBody;
        w.Defender().Body = 0;
        // Every draw at its largest reaches severity 8 exactly (tier 2); a smaller modulus
        // falls short of it.
        int strength = 8;
        std::vector<std::function<bool(int)>> largest;
        for (int m : c.draws) {
            // Moduli {3, 6} take off 2 and 5, leaving strength 1, sent as 0x40 << 1; the draws
            // must bring it back to 8.
            strength -= m - 1;
            largest.push_back([m](int r) { return r % m == m - 1; });
        }
        w.AdvanceUntil(largest);
        // A copy, so stepping it doesn't use up the draws meant for Hit(). Comparing states
        // afterwards catches a draw too many or too few.
        GameRandom after = w.Random();
        for (size_t i = 0; i < c.draws.size(); ++i)
            after.Next();
        w.Hit(static_cast<uint16_t>(0x40 << strength), 0);
        EXPECT_EQ(w.Picked(), 325 + 2);
        EXPECT_EQ(w.Random().State(), after.State());
    }
}

// Only a left foot strictly lower than the right picks 400; a tie picks 402. So does a list of 16
// spheres or fewer, where index 16 doesn't exist.
TEST(PickHitReaction, AirborneWrestlerFallsByItsFeet) {
    struct Case {
        float left;
        float right;
        size_t spheres;
        int base;
    };
    const Case cases[] = {{1.5f, 1.5f, 17, 402},
                          {1.0f, 2.0f, 17, 400},
                          {2.0f, 1.0f, 17, 402},
                          {1.0f, 2.0f, 16, 402},
                          {1.0f, 2.0f, 8, 402}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.spheres);
        ReactionWorld w;
        WrestlerSlot& s = w.DefenderSlot();
        std::vector<CollisionSphere>& spheres = s.spheres->spheres;
        spheres[15].worldY = c.left;
        spheres[16].worldY = c.right;
        // Cut only after both heights are written, since index 16 must exist for the write.
        spheres.resize(c.spheres);
        s.bodyPoint = {3, 20, 4};
        s.jumpSpeed = s.liftSpeed = 1;
        w.Defender().flags2 = 0x40;
        w.Defender().pose.placementSet = 0;
        w.Defender().flags = 0x400;  // the airborne test comes before every place
        EXPECT_FALSE(w.Hit(0x41, 0));
        EXPECT_EQ(w.Picked(), c.base);
        EXPECT_EQ(w.Defender().action, 244);
        EXPECT_EQ(s.position.y, 20);
        EXPECT_EQ(s.jumpSpeed, 0);
        EXPECT_EQ(s.liftSpeed, 0);
    }
}

// Ends once; an effect that has ended by itself is the list's to ignore.
class KillRecorder : public WrestlerEffects {
public:
    uint8_t Spawn(WrestlerSlot&, int, int) override { return kNone; }
    uint8_t SpawnDefault(WrestlerSlot&, int) override { return kNone; }
    void Kill(uint8_t id) override { killed.push_back(id); }
    std::vector<uint8_t> killed;
};

TEST(PickHitReaction, EndsThePadEffectByItsIdOnce) {
    ReactionWorld w;
    KillRecorder effects;
    w.world.Game().effectList = &effects;
    w.DefenderSlot().padEffect = 37;
    w.Hit(0x41, 0);
    w.Hit(0x41, 0);
    // The recorder is a local, so the game must let go of it before it is destroyed.
    w.world.Game().effectList = nullptr;
    EXPECT_EQ(effects.killed, std::vector<uint8_t>{37});
    EXPECT_EQ(w.DefenderSlot().padEffect, 0);

    w.DefenderSlot().padEffect = 5;
    w.Hit(0x41, 0);
    EXPECT_EQ(w.DefenderSlot().padEffect, 0) << "without an effect list the handle still goes";
}

TEST(PickHitReaction, AStrikePlaysItsOwnSound) {
    EventWorld w;
    w.Status().hitFlags = 0x40;
    DescB strike = ReactionWorld::Strike(0x41);
    strike.reaction = 0xF000;
    w.Slots().PickHitReaction(0, strike);
    EXPECT_EQ(w.TakePlayedRows(), std::vector<int>{2});
    strike.kind = 2;
    w.Slots().PickHitReaction(0, strike);
    EXPECT_EQ(w.TakePlayedRows(), std::vector<int>{}) << "only a strike has a sound of its own";
}

}  // namespace
}  // namespace bex::test
