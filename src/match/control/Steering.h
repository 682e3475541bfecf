#pragma once
#include <cstdint>

namespace bex {

// The steering direction of a keypad direction code; up (8), neutral (5) and anything else
// steer 0.
float SteeringOfDirection(uint8_t code);
// The steering direction of the analog stick: its angle negated, brought into 0..2 pi.
float SteeringOfStick(float angle);

}  // namespace bex
