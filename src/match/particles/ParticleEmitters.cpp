#include <cmath>

#include "match/particles/ParticleSystem.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
// Strength runs to 127.
constexpr float kPerStrength = 0.007874016f;
}  // namespace

void ParticleSystem::EmitBurst(int n) {
    GameRandom& random = Shell().random;
    const int count = n * burstMultiplier;
    for (int i = 0; i < count; ++i) {
        const int r1 = random.Next();
        const int r2 = random.Next();
        const int r3 = random.Next();
        // A full pool takes nothing; the numbers are drawn all the same.
        if (liveCount >= kParticles) continue;
        const float theta = static_cast<float>(r1 % 3600) * 0.1f * kRadiansPerDegree;
        const float phi = (static_cast<float>(r2 % 1800) * 0.1f - 90.0f) * kRadiansPerDegree;
        const float h = (static_cast<float>(r3 % 51) * 0.01f + 0.5f) *
                        static_cast<float>(burstMultiplier) * emitter.strength * kPerStrength;
        emitter.velocity = {h * std::sin(theta) * std::cos(phi), h * std::sin(phi),
                            h * std::cos(theta) * std::cos(phi)};
        Spawn();
    }
}

void ParticleSystem::EmitCone(int n) {
    GameRandom& random = Shell().random;
    const int count = n * burstMultiplier;
    // A full pool takes nothing, and nothing leaves it while it is filled: the numbers the
    // particles would have used are drawn all the same, without the trigonometry.
    if (count <= 0) return;
    if (liveCount >= kParticles) {
        random.Skip(static_cast<uint32_t>(kDrawsPerParticle * count));
        return;
    }
    const float cp = std::cos(emitter.conePitch);
    const float sp = std::sin(emitter.conePitch);
    const float cy = std::cos(emitter.coneYaw);
    const float sy = std::sin(emitter.coneYaw);
    for (int i = 0; i < count; ++i) {
        const int r1 = random.Next();
        const int r2 = random.Next();
        const int r3 = random.Next();
        if (liveCount >= kParticles) {
            random.Skip(static_cast<uint32_t>(kDrawsPerParticle * (count - 1 - i)));
            return;
        }
        const float alpha = (static_cast<float>(r2 % 2400) * 0.1f - 120.0f) * kRadiansPerDegree;
        const float beta = (static_cast<float>(r1 % 2400) * 0.1f - 120.0f) * kRadiansPerDegree;
        const float h = (static_cast<float>(r3 % 81) * 0.01f + 0.2f) *
                        static_cast<float>(burstMultiplier) * emitter.strength * kPerStrength;
        const float l = std::cos(alpha) * std::sin(beta);
        const float s = std::sin(alpha);
        const float f = std::cos(alpha) * std::cos(beta);
        // Turned by the pitch, then by the yaw.
        const float t = f * cp + s * sp;
        emitter.velocity = {h * (l * cy + t * sy), h * (s * cp - f * sp), h * (t * cy - l * sy)};
        Spawn();
    }
}

}  // namespace bex
