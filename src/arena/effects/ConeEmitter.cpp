#include <cmath>

#include "arena/effects/EffectQuads.h"
#include "arena/effects/ParticleEmitter.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr int kPoolSize = 200;
constexpr uint32_t kRate = 3000;
// A whole turn over the generator's 32767 steps, as one factor.
constexpr float kTurnPerStep = 0.00019175345f;
// The cone's widest half-angle (21.6 degrees).
constexpr float kWidestAngle = 0.37699112f;
constexpr float kTick = 0.016666668f;
}  // namespace

ConeEmitter::ConeEmitter() {
    Setup(kPoolSize, kRate, nullptr);
}

void ConeEmitter::InitParticle(EmitterParticle& particle, float) {
    const float around = static_cast<float>(Shell().random.Next() % 32767) * kTurnPerStep;
    const float d = EffectRandom();
    const float angle = (1.0f - d * d) * kWidestAngle;
    const float speed = (d + 1.0f) * 60.0f;
    const float life = 0.1f + EffectRandom() * 0.1f;
    const Vec3 local{-std::sin(angle) * std::cos(around), -std::cos(angle),
                     -std::sin(angle) * std::sin(around)};
    const Vec3 launch = TransformNormal(local * speed, orientation);
    // Slows to almost nothing by the end of its life.
    const Vec3 braking{-launch.x / life, -50.0f - launch.y / life, -launch.z / life};
    particle.Init(position, launch, braking, life);
}

bool ConeEmitter::Follow(const Vec3& point, const Vec3& direction) {
    SetDirection(direction);
    const bool live = Update(kTick);
    position = point;
    return live;
}

}  // namespace bex
