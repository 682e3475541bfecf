/*
 * Emits sweat and hit sparks into a recording particle system and checks each drop's colours, life
 * and launch values. The expected values come from a reset GameRandom whose first draws are known,
 * so both the number and the order of draws matter: one draw more or less changes every later
 * drop. One test swaps in a real ParticleSystem to show that a full pool leaves the draw count
 * unchanged.
 */
#include <gtest/gtest.h>

#include "match/events/EventWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

// Packs a colour as 0xAARRGGBB with full alpha: Opaque(128, 128, 128) is 0xFF808080. Channels must
// stay within 0 to 255, since a larger one would spill into its neighbour.
uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) {
    return 0xFF000000u | r << 16 | g << 8 | b;
}

TEST(Sweat, ThousandGreyDropsFromOneTemplate) {
    EventWorld w;
    GameRandom& random = w.world.Game().random;
    random.Reset();
    w.Slots().EmitSweat({1, 2, 3});
    const std::vector<EmitterTemplate>& drops = w.particles.emitted;
    ASSERT_EQ(drops.size(), 1000u);
    EXPECT_EQ(w.particles.calls[0], (EventCall{"EmitBurst", 1}));
    const EmitterTemplate& first = drops[0];
    EXPECT_EQ(first.position, (Vec3{1, 2, 3}));
    EXPECT_EQ(first.conePitch, 0.0f);
    EXPECT_EQ(first.coneYaw, 0.0f);
    EXPECT_EQ(first.strength, 60.0f);
    EXPECT_EQ(first.gravity, 0.01f);
    EXPECT_EQ(first.colourA, 0x7FEFEFFFu);
    EXPECT_EQ(first.colourB, 0xDF4F4F5Fu);
    // 41 % 32 = 9, then 18467 % 40 = 27; 6334 % 32 = 30, 26500 % 40 = 20.
    EXPECT_EQ(first.matColour, Opaque(128, 128, 128));
    EXPECT_EQ(first.life, 27.0f);
    // Both greys are 119 plus the drop's first remainder: 119 + 9 = 128 and 119 + 30 = 149. The
    // second drop starts at the third draw because the recording system draws nothing itself.
    EXPECT_EQ(drops[1].matColour, Opaque(149, 149, 149));
    EXPECT_EQ(drops[1].life, 20.0f);
}

// Two draws of its own per drop, besides whatever the particle system draws.
TEST(Sweat, DrawsTwoNumbersPerDrop) {
    EventWorld w;
    GameRandom& random = w.world.Game().random;
    random.Reset();
    w.Slots().EmitSweat({});
    // A newly built generator starts where Reset puts one, so it can serve as the reference
    // without a reset.
    GameRandom twoThousand;
    for (int i = 0; i < 2000; ++i)
        twoThousand.Next();
    EXPECT_EQ(random.State(), twoThousand.State());
}

TEST(HitSparks, ColoursAndLivesBySparkType) {
    struct Case {
        int type;
        uint32_t colourA, colourB;
        // The first drop: 41 % 16 = 9 makes g 128; 18467 % 250 is not 0; life 6334 % 100 = 34.
        uint32_t matColour;
    };
    // With g at 128, matColour is (g + type, g - 5 * type, g - 5 * type), so type 5 gives (133,
    // 103, 103). In colourB each type adds 8 to red and takes 2 from green and blue. colourA loses
    // 4 from green and blue per type up to 3, but types 4 and 5 leave that pattern, so its values
    // have to be listed.
    const Case cases[] = {
        {0, 0x7FEFEFFF, 0xDF4F4F5F, Opaque(128, 128, 128)},
        {1, 0x7FEFEBFB, 0xDF574D5D, Opaque(129, 123, 123)},
        {2, 0x7FEFE7F7, 0xDF5F4B5B, Opaque(130, 118, 118)},
        {3, 0x7FEFE3F3, 0xDF674959, Opaque(131, 113, 113)},
        {4, 0x7FEFEFEF, 0xDF6F4757, Opaque(132, 108, 108)},
        {5, 0x7FEFDBDB, 0xDF774555, Opaque(133, 103, 103)},
    };
    EventWorld w;
    GameRandom& random = w.world.Game().random;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        w.particles.calls.clear();
        w.particles.emitted.clear();
        random.Reset();
        // The second argument holds yaw, pitch and strength in that order; then come the number of
        // drops, the limit that life is drawn below, and the spark type.
        EmitHitSparks({4, 5, 6}, {0.5f, -0.25f, 90}, 2, 100, c.type);
        ASSERT_EQ(w.particles.emitted.size(), 2u);
        EXPECT_EQ(w.particles.calls[0], (EventCall{"EmitCone", 1}));
        const EmitterTemplate& drop = w.particles.emitted[0];
        EXPECT_EQ(drop.position, (Vec3{4, 5, 6}));
        EXPECT_EQ(drop.coneYaw, 0.5f);
        EXPECT_EQ(drop.conePitch, -0.25f);
        EXPECT_EQ(drop.strength, 90.0f);
        EXPECT_EQ(drop.gravity, 0.01f);
        EXPECT_EQ(drop.colourA, c.colourA);
        EXPECT_EQ(drop.colourB, c.colourB);
        EXPECT_EQ(drop.matColour, c.matColour);
        EXPECT_EQ(drop.life, 34.0f);
    }
}

TEST(HitSparks, OneDropInTwoHundredFiftyLivesUntilItLands) {
    EventWorld w;
    w.world.Game().random.Reset();
    EmitHitSparks({}, {}, 600, 30, 0);
    ASSERT_EQ(w.particles.emitted.size(), 600u);
    // Where a reset generator's draws of 250 come up 0 (those drops skip the life draw).
    std::vector<int> longLived;
    for (int i = 0; i < 600; ++i) {
        const float life = w.particles.emitted[i].life;
        if (life == 65535.0f) {
            longLived.push_back(i);
        } else {
            EXPECT_LT(life, 30.0f);
        }
    }
    // A drop draws three numbers, so the odds draw of drop 458 is number 3 * 458 + 2 = 1376. Being
    // long-lived it skips its life draw, which moves all later drops one draw earlier, so the
    // second index depends on that skip too.
    EXPECT_EQ(longLived, (std::vector<int>{458, 591}));
}

TEST(HitSparks, AFullPoolTakesNoDropButEveryDropDrawsItsNumbers) {
    // Each drop: its grey, the odds of a long life, its life unless long, and the cone's three
    // for each particle the multiplier makes of it.
    const auto drawsOf = [](int drops, int multiplier) {
        GameRandom random;
        for (int i = 0; i < drops; ++i) {
            random.Next();
            // The life draw happens only when the odds miss. With multiplier 1 a drop therefore
            // takes six numbers, or five if long-lived; with multiplier 2 it takes nine or eight.
            if (random.Next() % 250 != 0) random.Next();
            for (int k = 0; k < 3 * multiplier; ++k)
                random.Next();
        }
        return random.State();
    };
    struct Case {
        int liveBefore;
        uint8_t multiplier;
    };
    // 600 drops hold two long-lived ones (458 and 591) among the drops a full pool skips.
    const Case cases[] = {{0, 1}, {200, 1}, {255, 2}, {256, 1}, {256, 2}};
    EventWorld w;
    GameRandom& random = w.world.Game().random;
    ParticleSystem pool;
    // Kept so the stage can be pointed back at it before the local pool goes out of scope.
    ParticleSystem* const recording = w.world.Game().stage.particles;
    w.world.Game().stage.particles = &pool;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.liveBefore << " live, x" << int{c.multiplier});
        pool.Clear();
        pool.burstMultiplier = c.multiplier;
        for (int i = 0; i < c.liveBefore; ++i)
            pool.Spawn();
        random.Reset();
        EmitHitSparks({}, {0.5f, -0.25f, 90}, 600, 30, 0);
        EXPECT_EQ(pool.liveCount, 256);
        EXPECT_EQ(random.State(), drawsOf(600, c.multiplier));
    }
    w.world.Game().stage.particles = recording;
}

TEST(HitSparks, BadTypesAndLimitsStayInBounds) {
    EventWorld w;
    GameRandom& random = w.world.Game().random;
    // Types run from 0 to 5; anything outside draws no number and emits nothing.
    for (int type : {-1, 6, 200}) {
        const uint32_t before = random.State();
        EmitHitSparks({}, {}, 5, 30, type);
        EXPECT_EQ(random.State(), before) << type;
    }
    EXPECT_TRUE(w.particles.calls.empty());
    // A limit of 0 can't be used as a divisor for the life draw, so a drop gets life 0 unless it
    // is long-lived.
    EmitHitSparks({}, {}, 3, 0, 1);
    ASSERT_EQ(w.particles.emitted.size(), 3u);
    for (const EmitterTemplate& drop : w.particles.emitted)
        EXPECT_TRUE(drop.life == 0.0f || drop.life == 65535.0f);
}

}  // namespace
}  // namespace bex::test
