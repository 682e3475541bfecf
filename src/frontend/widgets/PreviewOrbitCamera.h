#pragma once
#include <cstdint>

#include "common/Vector.h"

namespace bex {

// The camera a player turns round a standing preview wrestler: held buttons move it nearer or
// farther, and with a shoulder button held turn it or raise it.
struct PreviewOrbitCamera {
    static constexpr float kDistance = 40.0f;

    // Degrees, 0..360.
    float yaw = 0.0f;
    // Degrees, -75..85.
    float pitch = 0.0f;
    // 20..100.
    float distance = kDistance;
    // -5..5.
    float height = 0.0f;

    void Reset() { *this = PreviewOrbitCamera{}; }
    // One frame of the held buttons of the pad that controls the screen.
    void Steer(uint32_t held, float frameDelta);
    // Where the eye stands looking at the target.
    Vec3 Eye(const Vec3& target) const;
    // A direction turned about y by the yaw, so that a light stays fixed to the view.
    Vec3 Turned(const Vec3& direction) const;
};

}  // namespace bex
