/*
 * Sprays 1000 sweat drops from a point, asking the particle system for them one at a time because
 * each drop has its own life and mat colour.
 */
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr int kDrops = 1000;
constexpr float kStrength = 60.0f;
constexpr float kSweatGravity = 0.01f;
constexpr uint32_t kColourA = 0x7FEFEFFF;
constexpr uint32_t kColourB = 0xDF4F4F5F;
constexpr int kSweatGreyBase = 119;
constexpr int kSweatGreySpread = 32;
constexpr int kLifeSpread = 40;
}  // namespace

void WrestlerSlots::EmitSweat(const Vec3& point) {
    GameRandom& random = Shell().random;
    ParticleSystem& particles = *Match().stage.particles;
    EmitterTemplate emitter;
    emitter.position = point;
    emitter.strength = kStrength;
    emitter.gravity = kSweatGravity;
    emitter.colourA = kColourA;
    emitter.colourB = kColourB;
    for (int i = 0; i < kDrops; ++i) {
        const uint32_t g = kSweatGreyBase + random.Next() % kSweatGreySpread;
        // Opaque grey with equal channels: a draw of 10 gives 129, or 0xFF818181.
        emitter.matColour = 0xFF000000u | g << 16 | g << 8 | g;
        emitter.life = static_cast<float>(random.Next() % kLifeSpread);
        // The system reads its own template, so the copy must be renewed before each burst.
        particles.emitter = emitter;
        particles.EmitBurst(1);
    }
}

}  // namespace bex
