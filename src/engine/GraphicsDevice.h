#pragma once
#include <cstdint>

namespace bex {

// The layer over the graphics device.
class GraphicsDevice {
public:
    bool Init() { return true; }
    bool HasDevice() const { return false; }
    void SaveViewProjection() {}
    void RestoreViewProjection() {}
    void Clear(uint32_t colour, float depth, uint32_t stencil) {
        (void)colour, (void)depth, (void)stencil;
        ++clearCount;
    }
    void Present() { ++presentCount; }

    int presentCount = 0;
    int clearCount = 0;
};

}  // namespace bex
