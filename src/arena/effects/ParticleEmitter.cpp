/*
 * Simulates a pool of particles launched from a moving emitter. Setup makes the pool and Start or
 * Restart begins the run; then each Update moves the emitter, works out how many launches are due,
 * gives them to dead slots through the virtual InitParticle and steps the pool. The run ends in
 * two stages: emitting stops once the clock passes the duration, and the emitter goes inactive at
 * the first step in which no particle moves. Without a pool that happens on the first step after
 * the delay.
 */
#include "arena/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "arena/effects/EffectQuads.h"
#include "engine/EngineObjects.h"

namespace bex {

namespace {
constexpr float kParticleEmitterTurn = 6.2831855f;
// Squared lengths at most this have no direction.
constexpr float kParticleEmitterDegenerate = 1.1920929e-7f;
// No effect needs more; a larger pool is refused like a buffer the device cannot make, before
// its byte count can overflow.
constexpr int kMostParticles = 4096;
constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse;

// A unit vector square to the axis in the horizontal plane; (1, 0, 0) for a vertical axis.
Vec3 SideOf(const Vec3& axis) {
    // Swapping x and z with one sign changed makes the dot product with the axis zero: an axis of
    // (1, 0, 0) gives (0, 0, -1).
    const Vec3 side{axis.z, 0.0f, -axis.x};
    if (LengthSq(side) <= kParticleEmitterDegenerate) return Vec3{1.0f, 0.0f, 0.0f};
    return Normalize(side);
}
}  // namespace

void EmitterParticle::Init(const Vec3& at, const Vec3& startVelocity, const Vec3& startAcceleration,
                           float lifeSeconds) {
    position = at;
    velocity = startVelocity;
    acceleration = startAcceleration;
    life = lifeSeconds;
    previousPosition = at;
    // Negative zero is not less than zero, so the particle counts as born on its first Update.
    age = -0.0f;
    alive = 1;
}

bool EmitterParticle::Update(float dt) {
    age += dt;
    if (!alive || age < 0.0f) return false;
    // A particle that dies in this step still moves and returns true; false comes from the next
    // call on.
    if (age > life) alive = 0;
    previousPosition = position;
    // Position moves by the velocity from before this step's acceleration; swapping the two lines
    // would change the paths.
    position = position + velocity * dt;
    velocity = velocity + acceleration * dt;
    if (position.y < 0.0f) alive = 0;
    return true;
}

ParticleEmitter::ParticleEmitter() {
    SetDirection(Vec3{0.0f, 1.0f, 0.0f});
}

ParticleEmitter::~ParticleEmitter() {
    // Virtual dispatch no longer reaches a derived class here, so a subclass with resources of its
    // own must free them in its own destructor.
    ParticleEmitter::Release();
}

void ParticleEmitter::Setup(int maxParticles, uint32_t particlesPerSecond,
                            const TextureList* list) {
    // Releasing first means a refused size or failed buffer leaves an empty emitter, not the old
    // one. Success resets the rate, colours and jitter, so custom colours must be set after this
    // call.
    Release();
    if (maxParticles <= 0 || maxParticles > kMostParticles) return;
    const uint32_t count = static_cast<uint32_t>(maxParticles);
    uint32_t handle = 0;
    if (!Succeeded(Engine().graphics.CreateVertexBuffer(count * kBytesPerParticle,
                                                        Usage::kWriteOnly | Usage::kDynamic,
                                                        kVertexFormat, 0, handle))) {
        return;
    }
    vertexBuffer = handle;
    particles.assign(count, EmitterParticle{});
    frames.assign(count, 0);
    rate = particlesPerSecond;
    textures = list;
    startColour = HallColour{1.0f, 1.0f, 1.0f, 1.0f};
    endColour = HallColour{128.0f / 255.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    colourJitter = 0.0f;
}

void ParticleEmitter::Start(float seconds) {
    duration = seconds;
    // Start clears the delay; a delayed run sets the delay and calls Restart instead.
    delay = 0.0f;
    Restart();
}

void ParticleEmitter::Restart() {
    clock = -delay;
    emitting = 1;
    active = 1;
    // The first step always launches at least one particle.
    launchRemainder = 1.0f;
}

void ParticleEmitter::Release() {
    active = 0;
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
    textures = nullptr;
    particles.clear();
}

void ParticleEmitter::SetDirection(const Vec3& direction) {
    const Vec3 y = Normalize(direction);
    const Vec3 x = SideOf(y);
    const Vec3 z = Cross(y, x);
    orientation = Matrix::Identity();
    const Vec3 rows[3] = {x, y, z};
    for (int row = 0; row < 3; ++row) {
        orientation.m[row][0] = rows[row].x;
        orientation.m[row][1] = rows[row].y;
        orientation.m[row][2] = rows[row].z;
    }
}

bool ParticleEmitter::Update(float dt) {
    if (!active) return false;
    clock += dt;
    // The test for a clock of at least zero keeps a negative duration from ending emission during
    // the delay.
    if (emitting && clock >= 0.0f && clock > duration) emitting = 0;
    if (emitting && clock < 0.0f) return true;

    position = position + velocity * dt;
    velocity = velocity + acceleration * dt;

    size_t launches = 0;
    if (emitting) {
        // At 30 a second and a dt of 0.05, the first step owes 1.5 + 1.0 = 2.5, launching 2 and
        // carrying 0.5; the next owes 2.0 and carries nothing.
        const float due = dt * static_cast<float>(rate) + launchRemainder;
        const float whole = std::trunc(due);
        // Whatever finds no free particle is dropped; only the fraction carries.
        launchRemainder = due - whole;
        if (whole > 0.0f) {
            // The cap comes before the conversion, as a float too large for size_t has no defined
            // result.
            launches = whole >= static_cast<float>(particles.size()) ? particles.size()
                                                                     : static_cast<size_t>(whole);
        }
    }
    bool any = false;
    for (EmitterParticle& particle : particles) {
        if (launches > 0 && !particle.alive) {
            InitParticle(particle, dt);
            --launches;
        }
        // The |= steps each particle whatever came before; a short-circuiting || would stop at the
        // first one that moved.
        any |= particle.Update(dt);
    }
    // Applies even while emitting is set, which is why Restart makes sure of a particle on the
    // first step.
    active = active && any;
    return active != 0;
}

void ParticleEmitter::InitParticle(EmitterParticle& particle, float dt) {
    // A random part of the tick, used for both the angle and the place, spreads launches of one
    // step along the path and around the spoke's circle.
    const float jitter = EffectRandom() * dt;
    const Vec3 axis = Normalize(velocity);
    // spokeTurns is in turns a second: at 2, a clock of 0.25 with no jitter gives half a turn.
    const float angle = (std::max(clock, 0.0f) + jitter) * spokeTurns * kParticleEmitterTurn;
    const Vec3 spoke = TransformNormal(SideOf(axis), Matrix::RotationAxis(axis, angle));
    // A draw of 0.5 gives a life of 0.15 seconds; the same draw below gives an outward speed of 20
    // and a quarter of the emitter's velocity backwards.
    const float life = 0.05f + EffectRandom() * 0.2f;
    const float outward = 40.0f * EffectRandom();
    const float backward = -0.5f * EffectRandom();
    const Vec3 startVelocity = spoke * outward + velocity * backward;
    const Vec3 at = position + spoke * spokeRadius + velocity * jitter;
    particle.Init(at, startVelocity, Vec3{0.0f, -100.0f, 0.0f}, life);
}

uint32_t ParticleEmitter::ColourAt(float fraction) const {
    if (!active || clock <= 0.0f) return 0xFF000000u;
    HallColour colour{
        Lerp(startColour.r, endColour.r, fraction), Lerp(startColour.g, endColour.g, fraction),
        Lerp(startColour.b, endColour.b, fraction), Lerp(startColour.a, endColour.a, fraction)};
    if (colourJitter != 0.0f) {
        // One shift for the four channels, drawn afresh on each call, so two calls with the same
        // fraction can differ.
        const float shift = colourJitter * EffectRandom();
        colour.r += shift;
        colour.g += shift;
        colour.b += shift;
        colour.a += shift;
    }
    return PackHallColour(colour);
}

}  // namespace bex
