/*
 * Steers a camera round a point on the ring from held buttons and derives both ends of its view.
 * Steer changes yaw, height and distance and brings them back into range; LookAt shifts the target
 * sideways, and Eye builds on LookAt's point, so the two move together.
 */
#include "frontend/widgets/RingCamera.h"

#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"

namespace bex {

namespace {

constexpr float kRingCameraTurnStep = 2.0f;
constexpr float kRingCameraRaiseStep = 0.5f;
constexpr float kDistanceStep = 0.5f;
constexpr float kFullTurn = 360.0f;
constexpr float kBaseDistance = 120.0f;
constexpr float kBaseSideways = 15.0f;
constexpr float kSidewaysPerDistance = 0.1f;
constexpr float kLookHeight = 12.0f;
// The eye stands this much above the camera's height.
constexpr float kEyeRaise = 10.0f;

}  // namespace

void RingCamera::Steer(uint32_t held, float frameDelta) {
    if (held & kTurnHold) {
        if (held & kLeft) yaw -= kRingCameraTurnStep * frameDelta;
        if (held & kRight) yaw += kRingCameraTurnStep * frameDelta;
    }
    if (held & kRaiseHold) {
        if (held & kLower) height -= kRingCameraRaiseStep * frameDelta;
        if (held & kRaise) height += kRingCameraRaiseStep * frameDelta;
    }
    if (held & kNearer) distance -= kDistanceStep * frameDelta;
    if (held & kFarther) distance += kDistanceStep * frameDelta;
    // fmod keeps the sign, so a yaw of -2 stays -2 and needs the full turn added to become 358.
    yaw = std::fmod(yaw, kFullTurn);
    if (yaw < 0.0f) yaw += kFullTurn;
    // Clamped on every call, even when no button is held.
    height = std::clamp(height, kLowest, kHighest);
    distance = std::clamp(distance, kNearest, kFarthest);
}

// The height doubles as the camera's elevation in degrees: a higher camera also comes nearer.
Vec3 RingCamera::LookAt(float targetX, float targetZ) const {
    const float e = height * kRadiansPerDegree;
    const float y = yaw * kRadiansPerDegree;
    // From 7 at the nearest to 23 at the farthest, so the offset grows as the camera backs away.
    const float s = kBaseSideways + kSidewaysPerDistance * distance;
    // The shift (cos, -sin) is at right angles to Eye's direction (sin, cos), so it moves the view
    // purely sideways.
    return {targetX + s * std::cos(e) * std::cos(y), kLookHeight,
            targetZ - s * std::cos(e) * std::sin(y)};
}

Vec3 RingCamera::Eye(float targetX, float targetZ) const {
    const float e = height * kRadiansPerDegree;
    const float y = yaw * kRadiansPerDegree;
    // 40 to 200 units, since distance is an offset of -80 to 80. At height 40 the cosine cuts 120
    // to about 92.
    const float r = kBaseDistance + distance;
    const Vec3 at = LookAt(targetX, targetZ);
    return {at.x + r * std::cos(e) * std::sin(y), height + kEyeRaise,
            at.z + r * std::cos(e) * std::cos(y)};
}

}  // namespace bex
