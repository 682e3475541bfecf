#pragma once

namespace bex {

// Single-precision constants as the game writes them.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace bex
