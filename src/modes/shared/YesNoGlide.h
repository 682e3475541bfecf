#pragma once
#include <cstdint>

namespace bex {

// The Yes/No cursor of the play modes' questions: up or down at rest toggles the answer and
// starts a 6-tick glide; the glide grows by the frame's ticks up to 6 and ends one frame after.
namespace yes_no_glide {

inline constexpr float kTicks = 6.0f;
inline constexpr int8_t kUp = 8;
inline constexpr int8_t kDown = 2;

// One frame of the glide; true when a toggle starts in it (the caller flips the answer and
// plays its cue).
inline bool Step(float& move, bool canToggle, int8_t direction, float delta) {
    if (canToggle && move == 0.0f && (direction == kUp || direction == kDown)) {
        move = 1.0f;
        return true;
    }
    if (move != 0.0f) {
        move = move >= kTicks ? 0.0f : move + delta;
        if (move > kTicks) move = kTicks;
    }
    return false;
}

// The cursor's row height: from the old row towards the new one while the glide runs.
inline float Y(float move, float from, float to) {
    return move == 0.0f ? to : from + (to - from) * move / kTicks;
}

}  // namespace yes_no_glide

}  // namespace bex
