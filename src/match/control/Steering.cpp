/*
 * Converts pad directions into steering angles in radians.
 */
#include "match/control/Steering.h"

#include <array>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"

namespace bex {

// Angles grow from up through left (4, half pi) and down (2, pi) to right (6, 1.5 pi).
float SteeringOfDirection(uint8_t code) {
    // Indexed by the code 0..9.
    static constexpr std::array<float, 10> kSteering = {
        0.0f, kPi * 0.75f, kPi,         kPi * 1.25f, kPi * 0.5f,
        0.0f, kPi * 1.5f,  kPi * 0.25f, 0.0f,        kPi * 1.75f};
    return code < kSteering.size() ? kSteering[code] : 0.0f;
}

float SteeringOfStick(float angle) {
    return WrapPeriod(-angle, kTwoPi);
}

}  // namespace bex
