#include "match/events/HitSparks.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "common/DebugText.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kGravity = 0.01f;
constexpr int kGreyBase = 119;
constexpr int kGreySpread = 16;
// One drop in this many lives until it lands.
constexpr int kLongLivedOdds = 250;
constexpr float kLongLife = 65535.0f;

struct SparkColours {
    uint32_t a;
    uint32_t b;
};
constexpr SparkColours kColours[] = {
    {0x7FEFEFFF, 0xDF4F4F5F}, {0x7FEFEBFB, 0xDF574D5D}, {0x7FEFE7F7, 0xDF5F4B5B},
    {0x7FEFE3F3, 0xDF674959}, {0x7FEFEFEF, 0xDF6F4757}, {0x7FEFDBDB, 0xDF774555},
};
constexpr int kSparkTypes = static_cast<int>(std::size(kColours));

// Opaque; type 0 grey, the others tinted red the more the higher the type.
uint32_t MatColour(int grey, int type) {
    const uint32_t red = static_cast<uint32_t>(grey + type);
    const uint32_t rest = static_cast<uint32_t>(grey - 5 * type);
    return 0xFF000000u | red << 16 | rest << 8 | rest;
}

// The numbers the rest of the sparks draw when the pool has no room for any of them: the
// cone's draws, and the spark's own, whose count depends on the second of them.
void SkipFullPoolSparks(GameRandom& random, int sparks, int burstMultiplier) {
    const auto coneDraws =
        static_cast<uint32_t>(ParticleSystem::kDrawsPerParticle * std::max(burstMultiplier, 0));
    for (int i = 0; i < sparks; ++i) {
        random.Skip(1);
        const bool longLived = random.Next() % kLongLivedOdds == 0;
        random.Skip((longLived ? 0u : 1u) + coneDraws);
    }
}

}  // namespace

void EmitHitSparks(const Vec3& contact, const SparkSpray& spray, int count, int lifeLimit,
                   int sparkType) {
    if (sparkType < 0 || sparkType >= kSparkTypes) {
        DebugLine("EmitHitSparks: spark type %d has no colours; no sparks", sparkType);
        return;
    }
    GameRandom& random = Shell().random;
    ParticleSystem& particles = *Match().stage.particles;
    EmitterTemplate emitter;
    emitter.position = contact;
    emitter.coneYaw = spray.coneYaw;
    emitter.conePitch = spray.conePitch;
    emitter.strength = spray.strength;
    emitter.gravity = kGravity;
    emitter.colourA = kColours[sparkType].a;
    emitter.colourB = kColours[sparkType].b;
    for (int i = 0; i < count; ++i) {
        if (particles.liveCount >= ParticleSystem::kParticles) {
            SkipFullPoolSparks(random, count - i, particles.burstMultiplier);
            return;
        }
        emitter.matColour = MatColour(kGreyBase + random.Next() % kGreySpread, sparkType);
        if (random.Next() % kLongLivedOdds == 0) {
            emitter.life = kLongLife;
        } else {
            // A limit of 0 or less gives drops that die on their first tick.
            const int draw = random.Next();
            emitter.life = lifeLimit > 0 ? static_cast<float>(draw % lifeLimit) : 0.0f;
        }
        particles.emitter = emitter;
        particles.EmitCone(1);
    }
}

}  // namespace bex
