#pragma once
#include <cstdint>

#include "common/Vector.h"
#include "platform/RenderRecords.h"

namespace bex {

// The three viewports of the 640 x 480 screen and a free look-at camera that moves the
// graphics layer's eye and target.
class Camera {
public:
    static constexpr Viewport kFullScreen{0, 0, 640, 480, 0.0f, 1.0f};

    // Stores the mode values; the second and third viewports go back to the full screen.
    void ResetViewports(int32_t modeA, int32_t modeB);
    void ApplyViewport();
    void ApplySubViewport();
    // Pitch, yaw and distance from the graphics layer's eye toward its target.
    void UpdateAngles();
    // Moves eye and target by the step (x sideways, y up, z forward) in the yaw's frame.
    void MoveLocal();
    // Turns the target about the eye by the step (pitch in x, yaw in y).
    void Rotate();

    Vec3 step;
    float pitch = 0.0f;  // radians
    float yaw = 0.0f;    // radians
    float spare = 0.0f;
    float distance = 0.0f;
    // The screen effects take them as the x and y of the live-view rectangle.
    int32_t modeA = 0;
    int32_t modeB = 0;
    Viewport mainViewport = kFullScreen;
    Viewport secondViewport = kFullScreen;
    Viewport thirdViewport = kFullScreen;
};

}  // namespace bex
