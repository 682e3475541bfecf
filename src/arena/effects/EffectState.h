#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

// What the effects share between their draws and spawns. A match reset puts it back to what a
// fresh game has, so a second match in one process numbers and blends as the first did.
struct EffectState {
    // The id the next effect node takes: 1 to 255, never 0.
    uint8_t nextId = 1;
    // The blend factors of the effect quads batched since the last flush; 0 until the first
    // emitter draws.
    uint32_t sourceBlend = 0;
    uint32_t destinationBlend = 0;
    // Turns a quad in the x-y plane to face the camera; written by ComputeBillboard.
    Matrix billboard = Matrix::Identity();

    void ResetForMatch() { *this = EffectState(); }
};

}  // namespace bex
