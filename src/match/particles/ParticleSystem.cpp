/*
 * Runs the particle pool: Spawn copies the emitter template into the first dead entry, and Update
 * moves, ages and kills the live ones. liveCount must match the number of alive entries, because
 * Update uses it to stop its scan early and Spawn uses it to refuse when the pool is full.
 */
#include "match/particles/ParticleSystem.h"

#include "shell/ShellObjects.h"

namespace bex {

namespace {
// The ring square: inside it a drop lands on the mat, outside it falls to the floor.
constexpr float kRingHalfWidth = 38.4f;
constexpr float kMatHeight = 12.0f;
constexpr float kFloorHeight = 0.0f;

bool OverRing(const Vec3& p) {
    return -kRingHalfWidth < p.x && p.x < kRingHalfWidth && -kRingHalfWidth < p.z &&
           p.z < kRingHalfWidth;
}
}  // namespace

void ParticleSystem::Clear() {
    particles.fill(Particle{});
    liveCount = 0;
    splats.fill(MatSplat{});
    splatCount = 0;
}

void ParticleSystem::Update() {
    const float delta = Shell().frame.delta;
    // A copy, because liveCount drops as particles die within the loop and would end the scan too
    // early.
    int remaining = liveCount;
    for (Particle& p : particles) {
        if (remaining == 0) break;
        if (!p.alive) continue;
        --remaining;
        p.velocity.y -= delta * p.gravity;
        p.position = p.position + p.velocity;
        p.life -= delta;
        bool dies = p.life <= 0.0f;
        // A drop whose life has run out leaves no splat, even over the ring.
        if (!dies && OverRing(p.position)) {
            if (p.position.y <= kMatHeight) {
                AddMatSplat(p.position.x, p.position.z, p.matColour);
                dies = true;
            }
        } else if (!dies) {
            dies = p.position.y <= kFloorHeight;
        }
        if (dies) {
            p.alive = 0;
            --liveCount;
        }
    }
    FlushMatSplats();
}

void ParticleSystem::Spawn() {
    if (liveCount >= kParticles) return;
    for (Particle& p : particles) {
        if (p.alive) continue;
        FillParticle(p);
        ++liveCount;
        return;
    }
}

void ParticleSystem::FillParticle(Particle& particle) {
    particle.alive = 1;
    // The start lies two steps of flight ahead of the emitter, so the template's velocity must be
    // set before Spawn is called.
    particle.position = emitter.position + 2.0f * emitter.velocity;
    particle.velocity = emitter.velocity;
    particle.gravity = emitter.gravity;
    particle.life = emitter.life;
    particle.colourA = emitter.colourA;
    particle.colourB = emitter.colourB;
    particle.matColour = emitter.matColour;
}

}  // namespace bex
