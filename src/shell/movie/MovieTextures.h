#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/MovieDecoder.h"

namespace bex {

// The graphics side of movie playback. Every call comes from the main thread.
class MovieTextures {
public:
    virtual ~MovieTextures() = default;
    virtual bool SupportsFormat(MovieSurface surface) = 0;
    // A managed one-level texture of the chosen format, zero-filled; 0 on failure.
    virtual uint32_t Create(int width, int height, MovieSurface surface) = 0;
    virtual void Release(uint32_t texture) = 0;
    // Copies `rows` rows of `rowBytes` bytes to the texture's top-left corner.
    virtual bool Fill(uint32_t texture, const uint8_t* pixels, size_t pitch, size_t rowBytes,
                      int rows) = 0;
    // Binds the texture to stage 0 and draws user-memory primitives.
    virtual bool Draw(uint32_t texture, int primitiveType, uint32_t primitiveCount,
                      const void* vertices, uint32_t stride) = 0;
};

}  // namespace bex
