#pragma once
#include <cmath>

namespace bex {

// 0 + 1 + ... + (n - 1) with n the smallest integer not below v, 0 for v <= 0: slides that start
// fast and settle.
inline float Tri(float v) {
    if (v <= 0.0f) return 0.0f;
    const float n = std::ceil(v);
    return n * (n - 1.0f) / 2.0f;
}

}  // namespace bex
