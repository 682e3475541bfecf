#pragma once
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

// The drops of sweat and spit thrown by hits and impacts. The particle system is not built yet;
// until it is, the emitters throw nothing.
class ParticleSpray {
public:
    virtual ~ParticleSpray() = default;
    // n particles flying out in every direction.
    virtual void EmitBurst(int n) = 0;
    // n particles in a cone turned by the template's pitch and yaw.
    virtual void EmitCone(int n) = 0;

    EmitterTemplate emitter;
};

}  // namespace bex
