#pragma once
#include <cmath>

namespace bex {

// The value brought into [0, period) in constant time, however far out it is. A value that is
// not finite, or a period that is not a positive finite number, gives 0: there is nothing to
// wrap to.
inline float WrapPeriod(float value, float period) {
    if (!std::isfinite(value) || !std::isfinite(period) || !(period > 0.0f)) return 0.0f;
    float wrapped = std::fmod(value, period);
    if (wrapped < 0.0f) wrapped += period;
    // A tiny negative remainder plus the period can round up to the period itself.
    return wrapped < period ? wrapped : 0.0f;
}

}  // namespace bex
