#pragma once
#include <cstdint>
#include <vector>

#include "arena/hall/HallColours.h"
#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

class TextureList;

struct EmitterParticle {
    // Starts the particle at rest in its life: age -0, alive.
    void Init(const Vec3& at, const Vec3& startVelocity, const Vec3& startAcceleration,
              float lifeSeconds);
    // One Euler step; false while dead or not yet born (negative age).
    bool Update(float dt);

    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;
    float age = -0.0f;
    float life = 0.0f;
    uint8_t alive = 0;
    Vec3 previousPosition;
};

// A pool of particles launched at a steady rate while the emitter emits, coloured along a
// linear ramp and drawn through the effect quad batch: textured quads in the world x-y plane
// with a texture list, screen-space streaks without.
class ParticleEmitter {
public:
    static constexpr uint32_t kHeadMask = 0xFFFFFFFFu;
    static constexpr uint32_t kTailMask = 0x7FFFFFFFu;
    // More batched quads than this flush before the next emitter adds its own.
    static constexpr uint32_t kFlushAbove = 300;
    // Two vertices of position and colour a particle.
    static constexpr uint32_t kBytesPerParticle = 32;

    ParticleEmitter();
    virtual ~ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    virtual void InitParticle(EmitterParticle& particle, float dt);
    virtual void Release();
    virtual void Draw();

    // A buffer that cannot be created leaves the emitter without particles.
    void Setup(int maxParticles, uint32_t particlesPerSecond, const TextureList* textures);
    void Start(float seconds);
    void Restart();
    // False once the emitter is inactive.
    bool Update(float dt);
    uint32_t ColourAt(float fraction) const;
    void SetDirection(const Vec3& direction);

    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;
    // Negative while the start delay runs.
    float clock = 0.0f;
    float duration = 0.0f;
    float delay = 0.0f;
    uint8_t emitting = 0;
    // Row 1 is the emission direction.
    Matrix orientation = Matrix::Identity();
    std::vector<EmitterParticle> particles;
    uint32_t vertexBuffer = 0;
    const TextureList* textures = nullptr;
    // The texture frame of each drawn particle.
    std::vector<uint8_t> frames;
    HallColour startColour{1.0f, 1.0f, 1.0f, 1.0f};
    HallColour endColour{1.0f, 1.0f, 1.0f, 1.0f};
    float colourJitter = 0.0f;
    uint32_t headMask = kHeadMask;
    uint32_t tailMask = kTailMask;
    // Device blend factors; source alpha and one unless set.
    uint32_t sourceBlend = 5;
    uint32_t destinationBlend = 2;
    float size = 1.0f;
    float spokeRadius = 0.0f;
    float spokeTurns = 0.0f;
    uint32_t rate = 1;
    float launchRemainder = 0.0f;
    uint8_t active = 0;
};

// Launches against its direction within a narrow cone, faster particles nearer the axis.
class ConeEmitter : public ParticleEmitter {
public:
    ConeEmitter();
    void InitParticle(EmitterParticle& particle, float dt) override;
    // Steps a tick from the old position, then moves to the point.
    bool Follow(const Vec3& point, const Vec3& direction);
};

}  // namespace bex
