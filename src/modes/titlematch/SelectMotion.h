#pragma once

namespace bex {

// 0 + 1 + ... + (n - 1) for the n whole ticks of `ticks`: how far a slide has carried a piece
// of the select, in units of its step.
inline float TickSum(float ticks) {
    const int n = ticks > 0.0f ? static_cast<int>(ticks) : 0;
    return static_cast<float>(n * (n - 1) / 2);
}

}  // namespace bex
