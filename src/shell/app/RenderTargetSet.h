#pragma once
#include <cstdint>
#include <memory>

#include "platform/RenderDevice.h"

namespace bex {

// The device-dependent render targets of the game, made after every device reset.
struct RenderTargetSet {
    std::shared_ptr<Surface> DepthSurface512;
    std::shared_ptr<Surface> DepthSurface;
    std::shared_ptr<Texture> Target512;
    std::shared_ptr<Surface> Target512Surface;
    std::shared_ptr<Texture> Target256;
    std::shared_ptr<Surface> Target256Surface;
    std::shared_ptr<Texture> Target128;
    std::shared_ptr<Surface> Target128Surface;
    std::shared_ptr<Texture> Image512;
    std::shared_ptr<Surface> Image512Surface;
    std::shared_ptr<Texture> Target64;
    std::shared_ptr<Surface> Target64Surface;
    std::shared_ptr<Texture> Image64;
    std::shared_ptr<Surface> Image64Surface;

    // Creates the set in the game's order; false (with nothing kept) when one fails.
    // byteCount receives the video memory the set takes, as the overlay reports it.
    bool Create(RenderDevice& device, uint32_t backBufferWidth, uint32_t backBufferHeight,
                Format depthFormat, Format targetFormat, uint64_t& byteCount);
    void Release();
    bool Empty() const { return !DepthSurface && !Target512 && !Image512; }
};

}  // namespace bex
