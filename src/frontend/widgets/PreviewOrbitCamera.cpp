/*
 * Keeps a camera on a sphere round a target. Steer changes yaw, pitch, distance and height from
 * one frame's held buttons and keeps each in its range; Eye turns yaw, pitch and distance into a
 * position, and Turned applies the same yaw to a direction. Height is not part of Eye's result.
 */
#include "frontend/widgets/PreviewOrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"

namespace bex {

namespace {

constexpr uint32_t kUp = 0x02;
constexpr uint32_t kDown = 0x04;
constexpr uint32_t kLeft = 0x08;
constexpr uint32_t kRight = 0x10;
constexpr uint32_t kNearer = 0x80;
constexpr uint32_t kFarther = 0x100;
constexpr uint32_t kRaiseHold = 0x800;
constexpr uint32_t kTurnHold = 0x1000;
constexpr float kNearest = 20.0f;
constexpr float kFarthest = 100.0f;
constexpr float kLowestPitch = -75.0f;
constexpr float kHighestPitch = 85.0f;
constexpr float kLowest = -5.0f;
constexpr float kHighest = 5.0f;
constexpr float kTurnStep = 2.0f;
constexpr float kRaiseStep = 0.2f;

}  // namespace

void PreviewOrbitCamera::Steer(uint32_t held, float frameDelta) {
    // Scaled by 5 percent per call whatever the frame delta, so steps shrink close up: 40 goes to
    // 38, and 21 stops at 20.
    if (held & kNearer) distance = std::max(kNearest, distance * 0.95f);
    if (held & kFarther) distance = std::min(kFarthest, distance * 1.05f);
    if (held & kTurnHold) {
        if (held & kUp) pitch -= kTurnStep * frameDelta;
        if (held & kDown) pitch += kTurnStep * frameDelta;
        // Short of 90 either way, so the eye never passes over the pole and flips the view.
        pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
        if (held & kLeft) yaw -= kTurnStep * frameDelta;
        if (held & kRight) yaw += kTurnStep * frameDelta;
        // The added 360 keeps a small step below zero positive: -2 becomes 358.
        yaw = std::fmod(yaw + 360.0f, 360.0f);
    }
    if (held & kRaiseHold) {
        if (held & kUp) height -= kRaiseStep * frameDelta;
        if (held & kDown) height += kRaiseStep * frameDelta;
        height = std::clamp(height, kLowest, kHighest);
    }
}

Vec3 PreviewOrbitCamera::Eye(const Vec3& target) const {
    const float y = yaw * kRadiansPerDegree;
    const float p = pitch * kRadiansPerDegree;
    // Yaw 0 and pitch 0 put the eye on the target's +z side; yaw 90 moves it to +x.
    return {target.x + distance * std::cos(p) * std::sin(y), target.y + distance * std::sin(p),
            target.z + distance * std::cos(p) * std::cos(y)};
}

Vec3 PreviewOrbitCamera::Turned(const Vec3& d) const {
    const float a = yaw * kRadiansPerDegree;
    // At yaw 90 a direction along +z becomes +x, the same way Eye's offset turns.
    return {d.x * std::cos(a) + d.z * std::sin(a), d.y, d.z * std::cos(a) - d.x * std::sin(a)};
}

}  // namespace bex
