/*
 * Gives a new particle its position, velocity, acceleration and life according to the effect's
 * pattern number. Pattern 0 hands over to the base emitter; the others draw an angle from the y
 * axis, an azimuth, a speed and a life. Patterns 2, 3 and the default turn the result by the
 * emitter's orientation, while 1, 4 and 5 leave it out.
 */
#include <algorithm>
#include <cmath>

#include "arena/effects/EffectQuads.h"
#include "arena/effects/FireworkEffect.h"

namespace bex {

namespace {

constexpr float kTurn = 6.2831855f;
// Compared with a squared length, below which a vector is too short to normalize.
constexpr float kDegenerate = 1.1920929e-7f;

// (sin a cos b, cos a, sin a sin b): polar angle a from the y axis, azimuth b.
Vec3 Polar(float a, float b) {
    return {std::sin(a) * std::cos(b), std::cos(a), std::sin(a) * std::sin(b)};
}

// A unit vector across u in the x-z plane, turned about u by the angle.
Vec3 Spoke(const Vec3& u, float angle) {
    // The dot product of (u.z, 0, -u.x) with u is zero, so it is perpendicular to u. It vanishes
    // when u points along y, and the x axis then stands in.
    const Vec3 across{u.z, 0.0f, -u.x};
    const Vec3 w = LengthSq(across) <= kDegenerate ? Vec3{1.0f, 0.0f, 0.0f} : Normalize(across);
    return TransformNormal(w, Matrix::RotationAxis(u, angle));
}

}  // namespace

// Each pattern draws its random numbers in the order its formulas are written.
void FireworkEffect::InitParticle(EmitterParticle& particle, float dt) {
    switch (pattern) {
        case 0:
            ParticleEmitter::InitParticle(particle, dt);
            return;
        case 1: {
            const float b = EffectRandom() * kTurn;
            const float a = EffectRandom() * 0.15707964f;
            const float w = EffectRandom();
            // Squaring the draw favours the fast end: w = 0.5 gives 300 - 25 = 275.
            const float speed = 300.0f - w * w * 100.0f;
            const float life = 0.15f + EffectRandom() * 0.3f;
            particle.Init(position, Polar(a, b) * speed + velocity,
                          Vec3{0.0f, -300.0f, 0.0f} + acceleration, life);
            return;
        }
        case 2:
        case 3: {
            const float b = EffectRandom() * kTurn;
            const float v = EffectRandom();
            // One draw sets both angle and speed, so wide particles are slower: v = 1 leans 21.6
            // degrees and, in pattern 2, flies at 60 instead of 160.
            const float a = v * 0.37699112f;
            const bool slow = pattern == 3;
            const float speed = (slow ? 140.0f : 160.0f) - v * v * 100.0f;
            // Just one arm of the choice runs, so patterns 2 and 3 use up the same number of
            // draws.
            const float life = slow ? 0.5f + EffectRandom() * 1.4f : 0.15f + EffectRandom() * 0.3f;
            const Vec3 out = TransformNormal(Polar(a, b) * speed, orientation);
            particle.Init(position, out + velocity,
                          Vec3{0.0f, slow ? -80.0f : -200.0f, 0.0f} + acceleration, life);
            return;
        }
        case 4: {
            const float b = EffectRandom() * kTurn;
            const float a = EffectRandom() * 0.031415927f;
            const float speed = EffectRandom() * 50.0f;
            const float life = 0.3f + EffectRandom() * 0.5f;
            // The value is dropped, but the draw still moves the random sequence on by one.
            EffectRandom();
            // The emitter's own motion is not added: these rise from rest.
            const Vec3 out{std::sin(a) * std::cos(b) * speed, 0.0f,
                           std::sin(a) * std::sin(b) * speed};
            particle.Init(position, out, Vec3{0.0f, 100.0f, 0.0f}, life);
            return;
        }
        case 5: {
            const float b = EffectRandom() * kTurn;
            const float a = EffectRandom() * 1.0995574f;
            const float speed = 100.0f + EffectRandom() * 50.0f;
            const float life = 0.5f + EffectRandom() * 0.5f;
            particle.Init(position, Polar(a, b) * speed + velocity,
                          Vec3{0.0f, -200.0f, 0.0f} + acceleration, life);
            return;
        }
        default: {
            // A random part of the frame time spreads particles born in the same frame along the
            // spiral.
            const float t = EffectRandom() * dt;
            const float b = EffectRandom() * kTurn;
            const float w = EffectRandom();
            const float speed = 60.0f - w * w * 30.0f;
            const float a = w * 0.06283186f;
            const Vec3 out = TransformNormal(
                Vec3{std::cos(b) * std::sin(a), std::cos(a), std::sin(a) * std::sin(b)} * speed,
                orientation);
            const Vec3 spoke =
                Spoke(Normalize(out), (std::max(clock, 0.0f) + t) * spokeTurns * kTurn);
            const float life = 0.75f + EffectRandom() * 0.5f;
            particle.Init(position + spoke * spokeRadius, out, Vec3{0.0f, -50.0f, 0.0f}, life);
            return;
        }
    }
}

}  // namespace bex
