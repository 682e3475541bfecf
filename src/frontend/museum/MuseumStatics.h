#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

// What the museum keeps from program start, whichever screens or matches come between.
struct MuseumStatics {
    static constexpr float kItemScale = 3.0f;
    // Half a turn in radians: the item faces the viewer.
    static constexpr float kItemTurn = 3.1415927f;

    // A confirm pressed while the plates still scrolled, carried out once they stop.
    uint8_t pendingConfirm = 0;
    // The side arrows' bob and the unseen markers' pulse (degrees).
    float arrowAngle = 0.0f;
    float markerAngle = 0.0f;
    // The viewer keys' highlight pulse, 0..10.
    float keyPulse = 0.0f;
    // The item viewer: the model's turn and scale, and how far it has flown out to the right.
    Matrix itemOrientation = Matrix::RotationY(kItemTurn);
    float itemScale = kItemScale;
    float itemFlyOffset = 12.5f;
};

}  // namespace bex
