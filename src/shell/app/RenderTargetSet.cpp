/*
 * Creates and frees the game's depth surfaces, render targets and image textures as one unit.
 * Create runs a chain that stops at the first failure and then drops whatever was already made, so
 * a caller gets the full set or none.
 */
#include "shell/app/RenderTargetSet.h"

namespace bex {

namespace {
// Equals 512 * 512 * 32, the same rate as the other depth surface.
constexpr uint64_t kDepthSurface512Bytes = 0x800000;

bool MakeTexture(RenderDevice& device, uint32_t size, uint32_t usage, Format format, Pool pool,
                 std::shared_ptr<Texture>& texture, std::shared_ptr<Surface>& surface,
                 uint64_t& bytes) {
    if (!Succeeded(device.CreateTexture(size, size, 1, usage, format, pool, texture))) {
        return false;
    }
    surface = texture->GetSurfaceLevel(0);
    if (!surface) return false;
    // Added only once the surface exists: size 256 at 4 bytes a pixel adds 262144.
    bytes += static_cast<uint64_t>(size) * size * BytesPerPixel(format);
    return true;
}
}  // namespace

bool RenderTargetSet::Create(RenderDevice& device, uint32_t width, uint32_t height,
                             Format depthFormat, Format targetFormat, uint64_t& byteCount) {
    // Summed locally, so byteCount stays untouched on failure. The comma expressions add a size
    // and yield true to keep the chain going; a 640x480 depth surface adds 9830400.
    uint64_t bytes = 0;
    // The overlay counts a depth surface at 32 bytes a pixel.
    const bool ok =
        Succeeded(device.CreateDepthStencilSurface(width, height, depthFormat, DepthSurface)) &&
        (bytes += static_cast<uint64_t>(width) * height * 32, true) &&
        Succeeded(device.CreateDepthStencilSurface(512, 512, depthFormat, DepthSurface512)) &&
        (bytes += kDepthSurface512Bytes, true) &&
        MakeTexture(device, 512, Usage::kRenderTarget, targetFormat, Pool::Default, Target512,
                    Target512Surface, bytes) &&
        MakeTexture(device, 256, Usage::kRenderTarget, targetFormat, Pool::Default, Target256,
                    Target256Surface, bytes) &&
        MakeTexture(device, 128, Usage::kRenderTarget, targetFormat, Pool::Default, Target128,
                    Target128Surface, bytes) &&
        MakeTexture(device, 64, Usage::kRenderTarget, targetFormat, Pool::Default, Target64,
                    Target64Surface, bytes) &&
        MakeTexture(device, 64, 0, targetFormat, Pool::Managed, Image64, Image64Surface, bytes) &&
        MakeTexture(device, 512, 0, targetFormat, Pool::Managed, Image512, Image512Surface, bytes);
    if (!ok) {
        Release();
        return false;
    }
    byteCount = bytes;
    return true;
}

// Assigning an empty set drops each reference held here; an object also held elsewhere lives on
// until that holder lets go.
void RenderTargetSet::Release() {
    *this = RenderTargetSet{};
}

}  // namespace bex
