/*
 * Answers what the one GL adapter can do and creates devices on the SDL window. Most answers come
 * from fixed tables and need no GL context, so they can be given before a device exists. Only
 * CreateDevice makes a context, and it then corrects the texture limits with what the GL reports.
 * SDL's video must already be running before Open, and the window must exist before CreateDevice.
 */
#include "platform/real/GlGraphicsSystem.h"

#include <SDL.h>

#include <cstdio>

#include "platform/real/GlDevice.h"
#include "platform/real/SdlWindowSystem.h"

namespace bex {

namespace {
// A mode's place here is its index in EnumAdapterModes, so the order is visible to callers.
constexpr DisplayMode kModes[] = {
    {640, 480, 60, Format::X8R8G8B8},   {800, 600, 60, Format::X8R8G8B8},
    {1024, 768, 60, Format::X8R8G8B8},  {1280, 720, 60, Format::X8R8G8B8},
    {1280, 1024, 60, Format::X8R8G8B8}, {1920, 1080, 60, Format::X8R8G8B8},
};

bool Valid(uint32_t adapter, DeviceType type) {
    return adapter == 0 && type == DeviceType::Hardware;
}

// Fixed figures, usable without a context. The four blend matrices match the four weights that
// GlDevice::Draw has room for.
DeviceCapabilities HardwareCaps() {
    DeviceCapabilities caps;
    caps.type = DeviceType::Hardware;
    caps.canRenderWindowed = true;
    caps.hardwareTransformAndLight = true;
    caps.textureAlpha = true;
    caps.volumeTextures = true;
    caps.vertexShaderVersion = 0x101;
    caps.pixelShaderVersion = 0x104;
    caps.vertexFog = true;
    caps.maxVertexBlendMatrices = 4;
    caps.maxTextureWidth = caps.maxTextureHeight = 4096;
    caps.maxTextureStages = 8;
    caps.maxActiveLights = 8;
    return caps;
}
}  // namespace

bool GlGraphicsSystem::Open() {
    // Does not start SDL's video itself, only checks that it is running; Close likewise leaves SDL
    // alone.
    open_ = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    return open_;
}

void GlGraphicsSystem::Close() {
    open_ = false;
}

std::string GlGraphicsSystem::AdapterDescription(uint32_t) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null when no video driver is running, and a string cannot be built from null.
    return std::string("OpenGL (") + (driver ? driver : "no video") + ")";
}

DeviceResult GlGraphicsSystem::GetAdapterDisplayMode(uint32_t adapter, DisplayMode& out) {
    if (adapter != 0 || !open_) return DeviceResult::InvalidCall;
    SDL_DisplayMode mode;
    // Filled in first, so that the caller still gets a usable mode, 1024 by 768 at 60, when SDL
    // cannot tell the desktop's.
    out = DisplayMode{1024, 768, 60, Format::X8R8G8B8};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        out.width = static_cast<uint32_t>(mode.w);
        out.height = static_cast<uint32_t>(mode.h);
        out.refreshRate = static_cast<uint32_t>(mode.refresh_rate);
    }
    return DeviceResult::Ok;
}

uint32_t GlGraphicsSystem::AdapterModeCount(uint32_t adapter) {
    // Reports no modes until Open has succeeded, so a caller that loops up to this count does not
    // start.
    return adapter == 0 && open_ ? static_cast<uint32_t>(std::size(kModes)) : 0;
}

DeviceResult GlGraphicsSystem::EnumAdapterModes(uint32_t adapter, uint32_t index,
                                                DisplayMode& out) {
    if (adapter != 0 || index >= std::size(kModes)) return DeviceResult::InvalidCall;
    out = kModes[index];
    return DeviceResult::Ok;
}

DeviceResult GlGraphicsSystem::GetDeviceCaps(uint32_t adapter, DeviceType type,
                                             DeviceCapabilities& out) {
    if (!Valid(adapter, type)) return DeviceResult::NotAvailable;
    out = HardwareCaps();
    return DeviceResult::Ok;
}

DeviceResult GlGraphicsSystem::CheckDeviceType(uint32_t adapter, DeviceType type, Format,
                                               Format backBufferFormat, bool windowed) {
    if (!Valid(adapter, type)) return DeviceResult::NotAvailable;
    // In a window any back buffer format is accepted; full screen takes only the format of the
    // listed modes.
    if (windowed) return DeviceResult::Ok;
    return backBufferFormat == Format::X8R8G8B8 ? DeviceResult::Ok : DeviceResult::NotAvailable;
}

DeviceResult GlGraphicsSystem::CheckDeviceFormat(uint32_t adapter, DeviceType type, Format,
                                                 uint32_t usage, ResourceType, Format format) {
    if (!Valid(adapter, type)) return DeviceResult::NotAvailable;
    // Depth usage is tested first, so a request with both usage bits is judged as a depth format.
    if (usage & Usage::kDepthStencil) {
        const bool ok = format == Format::D16 || format == Format::D24X8 || format == Format::D24S8;
        return ok ? DeviceResult::Ok : DeviceResult::NotAvailable;
    }
    if (usage & Usage::kRenderTarget) {
        const bool ok = format == Format::A8R8G8B8 || format == Format::X8R8G8B8;
        return ok ? DeviceResult::Ok : DeviceResult::NotAvailable;
    }
    // Plain textures are accepted in any format for which BytesPerPixel gives a size.
    return BytesPerPixel(format) != 0 ? DeviceResult::Ok : DeviceResult::NotAvailable;
}

DeviceResult GlGraphicsSystem::CheckDepthStencilMatch(uint32_t adapter, DeviceType type, Format,
                                                      Format, Format) {
    return Valid(adapter, type) ? DeviceResult::Ok : DeviceResult::NotAvailable;
}

DeviceResult GlGraphicsSystem::CreateDevice(uint32_t adapter, DeviceType type, uint32_t,
                                            const PresentParams& params,
                                            std::unique_ptr<RenderDevice>& out) {
    // Cleared first, so on each failure below the caller holds no device, not even an earlier one.
    out.reset();
    if (!Valid(adapter, type) || !window_.Window()) return DeviceResult::NotAvailable;
    if (params.backBufferWidth == 0 || params.backBufferHeight == 0) {
        return DeviceResult::InvalidCall;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window_.Window());
    if (!context) {
        std::fprintf(stderr, "No OpenGL context: %s\n", SDL_GetError());
        return DeviceResult::NotAvailable;
    }
    // The context must be current before the GL is asked for its limits below.
    SDL_GL_MakeCurrent(window_.Window(), context);
    // The game paces its own frames.
    SDL_GL_SetSwapInterval(0);
    DeviceCapabilities caps = HardwareCaps();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // maxSize stays 0 if the GL gives no answer, and the fixed 4096 then stands. A reported 16384
    // replaces both width and height.
    if (maxSize > 0) caps.maxTextureWidth = caps.maxTextureHeight = static_cast<uint32_t>(maxSize);
    // The context passes to the device here, and this function does not delete it.
    out = std::make_unique<GlDevice>(window_.Window(), context, caps, params, holdStillFrames_);
    return DeviceResult::Ok;
}

}  // namespace bex
