/*
 * Builds a rotation from the line between the camera's eye and target and leaves it in the shared
 * effect state until the next call. With neither flag set it stores the identity.
 */
#include "arena/effects/Billboard.h"

#include <algorithm>
#include <cmath>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"

namespace bex {

void ComputeBillboard(bool yaw, bool pitch) {
    const GraphicsDevice& graphics = Engine().graphics;
    const Vec3 d = graphics.target - graphics.eye;
    Matrix billboard = Matrix::Identity();
    if (yaw) {
        const float h = std::sqrt(d.x * d.x + d.z * d.z);
        // Straight up or down there is no heading to turn to.
        if (h > 0.0f) {
            // acos covers only 0 to 180 degrees, so the sign of d.x picks the side: d = (-1, 0, 0)
            // gives 90, then -90. The clamp stops rounding from making it NaN.
            float angle = std::acos(std::clamp(d.z / h, -1.0f, 1.0f));
            if (d.x < 0.0f) angle = -angle;
            billboard = Matrix::RotationY(angle) * billboard;
        }
    }
    if (pitch) {
        const float length = Length(d);
        if (length > 0.0f) {
            const float angle = -std::asin(std::clamp(d.y / length, -1.0f, 1.0f));
            billboard = Matrix::RotationX(angle) * billboard;
        }
    }
    Arena().effectState.billboard = billboard;
}

}  // namespace bex
