#pragma once
#include <cstdint>

#include "platform/RenderRecords.h"

namespace bex {

// The layer over the graphics device.
class GraphicsDevice {
public:
    bool Init() { return true; }
    bool HasDevice() const;
    void SaveViewProjection();
    void RestoreViewProjection();
    // Clears the render target; a clear marks the frame as drawn.
    void Clear(uint32_t colour, float depth, uint32_t stencil);
    // Shows a drawn frame with the debug overlay on it.
    void Present();

    int presentCount = 0;
    int clearCount = 0;

private:
    Matrix savedView_;
    Matrix savedProjection_;
    bool frameDrawn_ = false;
};

}  // namespace bex
