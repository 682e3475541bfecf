/*
 * Advances the wall's timed moves. The three public moves share Step, which adds the frame time to
 * moveClock and derives the yaw, the pivot depth and the screen vectors from it, so the clock must
 * be restarted before a new move. Draw uses the same yaw and depth, and needs the same px, py and
 * pz to keep the wall with the screen.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kRestDepth = 6.0f;
constexpr float kFlyPastEndDepth = -74.0f;
}  // namespace

void BackgroundCamera::MoveSwing(int duration, uint8_t direction, float px, float py, float pz) {
    Step(Move::kSwing, duration, direction, px, py, pz);
}

void BackgroundCamera::MoveSwingLow(int duration, uint8_t direction, float px, float py, float pz) {
    Step(Move::kSwingLow, duration, direction, px, py, pz);
}

void BackgroundCamera::MoveFlyPast(int duration, uint8_t direction, float px, float py, float pz) {
    Step(Move::kFlyPast, duration, direction, px, py, pz);
}

void BackgroundCamera::Step(Move move, int duration, uint8_t direction, float px, float py,
                            float pz) {
    moving = 1;
    moveClock += Shell().frame.delta;
    const float c = moveClock;
    const auto d = static_cast<float>(duration);
    if (c < d) {
        const float turn = direction == 0 ? 90.0f : -90.0f;
        // Eased by a cosine, slow at both ends: for direction 0 the yaw is 0 at the start, -90 at
        // half time and close to -180 just before the end.
        yaw = std::clamp((std::cos(kPi * c / d) - 1.0f) * turn, -180.0f, 180.0f);
        const float fall = 1.0f - std::sin(kPi / 2.0f * c / d);
        switch (move) {
            case Move::kSwing:
                // As fall goes from 1 to 0 the depth goes from 6, the rest depth, to -48; the low
                // swing starts at -14 instead.
                pivotDepth = fall * 54.0f - 48.0f;
                break;
            case Move::kSwingLow:
                pivotDepth = fall * 34.0f - 48.0f;
                break;
            case Move::kFlyPast:
                pivotDepth = kRestDepth - 80.0f * c / d;
                break;
        }
    } else {
        yaw = 0.0f;
        // A fly-past stays where it arrived, 6 - 80 = -74, while the swings jump back to rest and
        // leave moving set.
        pivotDepth = move == Move::kFlyPast ? kFlyPastEndDepth : kRestDepth;
        if (move == Move::kFlyPast) moving = 0;
    }

    // The screen passes from the wall's face to its back at half time, when the wall stands
    // edge-on; the half is taken in whole ticks.
    const bool onFace = c < static_cast<float>(duration / 2) || (pitch == 0.0f && yaw == 0.0f);
    screenOffset = {0.0f, 0.0f, onFace ? kFaceOffset : 0.0f};
    // On the back the screen needs its own half turn: a wall yaw of -180 becomes -360, facing the
    // viewer again.
    screenRotation = {pitch, onFace ? yaw : yaw - 180.0f, 0.0f};
    screenPosition = {px, py, pivotDepth - wallDepth + pz};
}

}  // namespace bex
