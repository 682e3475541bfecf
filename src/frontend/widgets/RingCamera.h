#pragma once
#include <cstdint>

#include "common/Vector.h"

namespace bex {

// The camera over the editor's move preview ring: it looks at a point on the mat from a turn
// (yaw), a height and a distance the player changes with held buttons.
struct RingCamera {
    // Held buttons: 0x800 with a direction raises or lowers, 0x1000 turns; the shoulder bits
    // bring the camera nearer or take it away.
    static constexpr uint32_t kLower = 0x02;
    static constexpr uint32_t kRaise = 0x04;
    static constexpr uint32_t kLeft = 0x08;
    static constexpr uint32_t kRight = 0x10;
    static constexpr uint32_t kNearer = 0x80;
    static constexpr uint32_t kFarther = 0x100;
    static constexpr uint32_t kRaiseHold = 0x800;
    static constexpr uint32_t kTurnHold = 0x1000;
    static constexpr float kHeight = 10.0f;
    static constexpr float kLowest = -10.0f;
    static constexpr float kHighest = 40.0f;
    static constexpr float kNearest = -80.0f;
    static constexpr float kFarthest = 80.0f;

    // Degrees, 0..360.
    float yaw = 0.0f;
    // -10..40.
    float height = kHeight;
    // Added to the base distance, -80..80.
    float distance = 0.0f;

    void Reset() { *this = RingCamera{}; }
    // One frame of the held buttons of the pad that controls the screen.
    void Steer(uint32_t held, float frameDelta);
    // The point looked at for a target on the mat, moved sideways so that the target stands
    // off the middle of the screen.
    Vec3 LookAt(float targetX, float targetZ) const;
    Vec3 Eye(float targetX, float targetZ) const;
};

}  // namespace bex
