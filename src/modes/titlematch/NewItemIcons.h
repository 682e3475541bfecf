#pragma once
#include <cstdint>

#include "frontend/draw/ScreenQuads.h"

namespace bex {

// The cell of unlock number n on the front end's item icon sheet: 32 x 32 texels of 512 x 512,
// sixteen to a row.
inline SheetCell NewItemIconCell(uint8_t n) {
    constexpr float kCell = 32.0f / 512.0f;
    const float u = static_cast<float>(n % 16) * kCell;
    const float v = static_cast<float>(n / 16) * kCell;
    return {u, v, u + kCell, v + kCell};
}

}  // namespace bex
