#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/scene/FrameTreeGround.h"

namespace bex {

// Writes the ring's own copy of a buffer's vertices whole into the buffer and commits it. A
// buffer of 0 (never created) is skipped, and so is one shorter than the copy.
void CommitRingVertices(uint32_t buffer, const WhiteVertex* vertices, size_t count);

}  // namespace bex
