#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

// What the camera shows: a mode (the type), the wrestlers it watches, and the eye, target and
// up it eases toward the mode's goal every tick.
struct CameraRecord {
    uint8_t type = 0;
    uint8_t slotA = 0;
    uint8_t slotB = 0;
    // Orbit direction or side, by mode.
    uint8_t direction = 0;
    uint8_t spare = 0;
    // The mode step runs this many extra times per tick; one fewer each tick.
    uint8_t catchUpSteps = 0;
    // Orbit angle in radians, or the smallest field of view in degrees, by mode.
    float angle = 0.0f;
    float spareA = 0.0f;
    float spareB = 0.0f;
    Vec3 eye;
    Vec3 target;
    Vec3 up{0.0f, 1.0f, 0.0f};
    // The last view ApplyView built.
    Matrix view;
};

namespace CameraMode {
constexpr uint8_t kSideView = 0;
constexpr uint8_t kGroupView = 1;
constexpr uint8_t kOrbitHead = 16;
constexpr uint8_t kWideOrbit = 18;
constexpr uint8_t kFixedZoom = 32;
constexpr uint8_t kInterScene = 64;
constexpr uint8_t kInterSceneClose = 65;
constexpr uint8_t kCloseUp = 80;
constexpr uint8_t kStageView = 95;
constexpr uint8_t kFreeCamera = 240;
constexpr uint8_t kChase = 241;
}  // namespace CameraMode

}  // namespace bex
