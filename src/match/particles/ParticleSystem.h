#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"

namespace bex {

// What every particle emitted next copies; callers fill it, then emit.
struct EmitterTemplate {
    Vec3 position;
    // Written by the emitters.
    Vec3 velocity;
    // Radians.
    float conePitch = 0.0f;
    float coneYaw = 0.0f;
    float strength = 0.0f;
    float gravity = 0.0f;
    // Ticks.
    float life = 0.0f;
    uint32_t colourA = 0;
    uint32_t colourB = 0;
    // Handed to the mat splat when the particle lands.
    uint32_t matColour = 0;
};

struct Particle {
    uint8_t alive = 0;
    Vec3 position;
    // Units per tick.
    Vec3 velocity;
    // Taken from the vertical velocity each tick.
    float gravity = 0.0f;
    // Ticks left.
    float life = 0.0f;
    uint32_t colourA = 0;
    uint32_t colourB = 0;
    uint32_t matColour = 0;
};

// A drop that landed on the mat, as a texel of the 256 x 256 mat texture.
struct MatSplat {
    uint32_t used = 0;
    uint32_t column = 0;
    uint32_t row = 0;
    uint32_t matColour = 0;
};

// One corner of a drawn streak: position and diffuse colour.
struct ParticleVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t diffuse = 0;
};

// Drops of sweat and spit thrown by hits and impacts: a fixed pool of short streaks that fly
// under gravity, fade over their last 30 ticks and die on the mat or the floor.
class ParticleSystem {
public:
    static constexpr int kParticles = 256;
    static constexpr int kMatSplats = 32;
    // Random numbers each emitted particle draws, whether or not the pool has room for it.
    static constexpr int kDrawsPerParticle = 3;

    virtual ~ParticleSystem() = default;
    virtual bool Init() { return true; }
    virtual void Clear();
    // One tick.
    virtual void Update();
    // Once a frame, after the arena and the wrestlers.
    virtual void Draw();
    // n particles flying out in every direction.
    virtual void EmitBurst(int n);
    // n particles in a cone turned by the template's pitch and yaw.
    virtual void EmitCone(int n);
    virtual void Unused() {}
    // One particle from the template, when the pool has room.
    virtual void Spawn();
    virtual void FillParticle(Particle& particle);
    virtual void AddMatSplat(float x, float z, uint32_t matColour);
    virtual void FlushMatSplats();

    std::array<Particle, kParticles> particles{};
    uint16_t liveCount = 0;
    // Scales counts and speeds.
    uint8_t burstMultiplier = 1;
    EmitterTemplate emitter;
    uint8_t splatCount = 0;
    std::array<MatSplat, kMatSplats> splats{};
    // The drawn triangles, three corners per live particle; kept so that drawing allocates
    // nothing.
    std::array<ParticleVertex, kParticles * 3> vertexBlock{};
};

}  // namespace bex
