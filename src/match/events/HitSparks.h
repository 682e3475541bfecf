#pragma once
#include "common/Vector.h"

namespace bex {

// Where the drops of a hit fly: a cone turned by yaw and pitch (radians), and its strength.
struct SparkSpray {
    float coneYaw = 0.0f;
    float conePitch = 0.0f;
    float strength = 0.0f;
};

// count drops sprayed from a contact point, each living up to lifeLimit ticks; the spark type
// (0 to 5) tints them from grey to red.
void EmitHitSparks(const Vec3& contact, const SparkSpray& spray, int count, int lifeLimit,
                   int sparkType);

}  // namespace bex
