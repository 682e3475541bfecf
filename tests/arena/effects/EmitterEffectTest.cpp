#include "EffectAnchor.h"

namespace bex::test {
namespace {

int AliveParticles(const ParticleEmitter& emitter) {
    int alive = 0;
    for (const EmitterParticle& p : emitter.particles)
        alive += p.alive;
    return alive;
}

TEST(EmitterEffect, FollowsTheNeckJointTurnedAndScaledWithTheWrestler) {
    EffectsWorld world;
    EffectAnchor anchor;
    anchor.slot.modelScale = 2.0f;
    // A quarter turn about y, raised and moved.
    Matrix& neck = anchor.Neck();
    neck = Matrix::Identity();
    neck(0, 0) = neck(2, 2) = 0.0f;
    neck(0, 2) = -1.0f;
    neck(2, 0) = 1.0f;
    neck(3, 0) = 10.0f;
    neck(3, 1) = 20.0f;
    neck(3, 2) = 30.0f;
    EmitterEffect effect;
    effect.emitter.Start(1.0f);
    EXPECT_TRUE(effect.EmitFromNeck(&anchor.slot));
    EXPECT_NEAR(effect.emitter.position.x, 12.8f, 1e-4f);
    EXPECT_NEAR(effect.emitter.position.y, 53.3f, 1e-4f);
    EXPECT_NEAR(effect.emitter.position.z, 30.0f, 1e-4f);
    EXPECT_NEAR(effect.emitter.orientation(1, 0), -1.0f, 1e-6f);
    EXPECT_NEAR(effect.emitter.orientation(1, 1), 0.0f, 1e-6f);
    EXPECT_NEAR(effect.emitter.orientation(1, 2), 0.0f, 1e-6f);

    // Without a wrestler, or one without a pose, there is no neck: the emitter does not step.
    WrestlerSlot unposed;
    const float clock = effect.emitter.clock;
    EXPECT_FALSE(effect.EmitFromNeck(nullptr));
    EXPECT_FALSE(effect.EmitFromNeck(&unposed));
    EXPECT_EQ(effect.emitter.clock, clock);
}

// Killed, the spray stops launching at once, but the node stays (and draws) until its last
// particle is gone.
TEST(EmitterEffect, KillStopsTheSprayButItsParticlesFinish) {
    EffectsWorld world;
    EffectAnchor anchor;
    anchor.Neck()(3, 1) = 40.0f;
    EffectList& list = world.Effects();
    const uint8_t id = list.SpawnDefault(anchor.slot, EffectList::kSpray);
    for (int i = 0; i < 5; ++i)
        list.Frame();
    auto* node = dynamic_cast<EmitterEffect*>(list.FindByKind(id));
    ASSERT_NE(node, nullptr);
    int alive = AliveParticles(node->emitter);
    ASSERT_GT(alive, 0);

    list.Kill(id);
    EXPECT_EQ(node->emitter.emitting, 0);
    EXPECT_EQ(node->life, 0u);
    int ticks = 0;
    while (list.FindByKind(id) && ticks < 60) {
        list.Frame();
        ++ticks;
        if (list.FindByKind(id)) {
            const int now = AliveParticles(node->emitter);
            EXPECT_LE(now, alive) << "tick " << ticks;
            alive = now;
        }
    }
    EXPECT_GT(ticks, 1);
    EXPECT_LT(ticks, 60);
}

// The life counts down while the emitter sprays; the node ends only when both are done.
TEST(EmitterEffect, OutlivesItsLifeWhileTheEmitterIsActive) {
    EffectsWorld world;
    EffectAnchor anchor;
    anchor.Neck()(3, 1) = 40.0f;
    EffectList& list = world.Effects();
    list.Spawn(anchor.slot, EffectList::kStreaks, 3);
    auto* node = dynamic_cast<EmitterEffect*>(list.head);
    ASSERT_NE(node, nullptr);
    for (uint32_t life : {2u, 1u, 0u}) {
        list.Frame();
        EXPECT_EQ(node->life, life);
    }
    list.Frame();
    ASSERT_EQ(list.head, node);
    EXPECT_EQ(node->emitter.emitting, 0);
    EXPECT_EQ(node->emitter.active, 1);
}

// The sprays differ in size, in how their tails fade and blend, and in how long they emit.
TEST(EmitterEffect, TheSpraysTakeTheirTypesLooks) {
    EffectsWorld world;
    EffectAnchor anchor;
    struct Case {
        int type;
        float size;
        uint32_t tailMask;
        uint32_t destinationBlend;
        uint32_t life;
    };
    const Case cases[] = {{3, 10.0f, 0xFFFFFFFFu, 6, 45},
                          {4, 3.0f, 0x7FFFFFFFu, 2, 2},
                          {5, 2.0f, 0x7FFFFFFFu, 2, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        world.Effects().SpawnDefault(anchor.slot, c.type);
        auto* node = dynamic_cast<EmitterEffect*>(
            world.Effects().FindByKind(static_cast<uint8_t>(world.State().nextId - 1)));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->life, c.life);
        EXPECT_EQ(node->anchor, &anchor.slot);
        const ConeEmitter& e = node->emitter;
        EXPECT_EQ(e.size, c.size);
        EXPECT_EQ(e.headMask, 0xFFFFFFFFu);
        EXPECT_EQ(e.tailMask, c.tailMask);
        EXPECT_EQ(e.sourceBlend, 5u);
        EXPECT_EQ(e.destinationBlend, c.destinationBlend);
        EXPECT_EQ(e.rate, 1000u);
        EXPECT_FLOAT_EQ(e.duration, static_cast<float>(c.life) * 0.016666668f);
    }
}

}  // namespace
}  // namespace bex::test
