#pragma once
#include <cstdint>
#include <string>

#include "common/Matrix.h"

namespace bex {

// One string as a test's log keeps it: queued on the menu text renderer, or drawn by the
// message text as a string or as a stored message (its number, no text).
struct TextDraw {
    enum class Kind : uint8_t { kQueued, kString, kMessage };
    Kind kind = Kind::kQueued;
    std::string text;
    int message = -1;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    Matrix world{};
    // The colour a queued string was given; 0 for the message text's draws.
    uint32_t colour = 0;
};

}  // namespace bex
