#pragma once
#include <cstdint>

namespace bex {

// A corner of a glyph of the batched menu text: position, colour (ARGB), sheet coordinates.
struct TextVertex {
    float x = 0, y = 0, z = 0;
    uint32_t colour = 0;
    float u = 0, v = 0;
};
static_assert(sizeof(TextVertex) == 24);

}  // namespace bex
