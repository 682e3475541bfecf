#pragma once
#include <array>
#include <cstdint>

#include "frontend/demo/DemoPresets.h"

namespace bex {

class GameRandom;

// Which presets have played since the last full round: every preset plays once before any
// plays again.
struct DemoRotation {
    std::array<uint8_t, kDemoPresets> played{};
    uint8_t count = 0;

    // Draws presets until one not yet played comes, marks it and returns it; the eighth clears
    // the marks, so the next may repeat it.
    int Choose(GameRandom& random);
};

}  // namespace bex
