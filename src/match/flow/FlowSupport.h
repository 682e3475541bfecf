#pragma once
#include "common/FrameDelta.h"

namespace bex {

// The fireworks' step per whole tick, in seconds.
constexpr float kFireworkSeconds = 1.0f / 60.0f;

// The number of whole ticks a frame runs: the frame delta truncated, at least one.
int TicksThisFrame(const FrameTime& time);

// Runs `step` once per whole tick with the delta forced to 1.
template <typename Step>
void ForEachTick(FrameTime& time, Step step) {
    const int n = TicksThisFrame(time);
    PerTickScope scope(time);
    for (int i = 0; i < n; ++i)
        step();
}

// Hands the pads back to the match after a frame in which the menu assignment was used.
void UseMatchPads(bool analogDirections);

// Turns the option-controlled device features on or off around a drawn scene.
void SceneFeatures(bool on);

// The crowd's flash glows, unless the options switch the flashes off or the pause menu is open.
void DrawFlashGlows(bool pauseOpen);

}  // namespace bex
