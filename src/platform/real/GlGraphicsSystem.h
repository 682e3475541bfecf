#pragma once
#include "platform/RenderDevice.h"

namespace bex {

class SdlWindowSystem;

// The OpenGL graphics system: one adapter (the GL of the SDL window) with a hardware device.
// Full screen stretches the frame over the desktop, so every listed size is offered.
class GlGraphicsSystem : public GraphicsSystem {
public:
    explicit GlGraphicsSystem(SdlWindowSystem& window) : window_(window) {}
    // The devices made after this hold still frames (see GlDevice): the game's window does; a
    // benchmark or a test that times or reads every frame does not.
    void HoldStillFrames(bool hold) { holdStillFrames_ = hold; }

    bool Open() override;
    void Close() override;
    uint32_t AdapterCount() override { return open_ ? 1 : 0; }
    std::string AdapterDescription(uint32_t adapter) override;
    DeviceResult GetAdapterDisplayMode(uint32_t adapter, DisplayMode& out) override;
    uint32_t AdapterModeCount(uint32_t adapter) override;
    DeviceResult EnumAdapterModes(uint32_t adapter, uint32_t index, DisplayMode& out) override;
    DeviceResult GetDeviceCaps(uint32_t adapter, DeviceType type, DeviceCapabilities& out) override;
    DeviceResult CheckDeviceType(uint32_t adapter, DeviceType type, Format displayFormat,
                                 Format backBufferFormat, bool windowed) override;
    DeviceResult CheckDeviceFormat(uint32_t adapter, DeviceType type, Format adapterFormat,
                                   uint32_t usage, ResourceType resource, Format format) override;
    DeviceResult CheckDepthStencilMatch(uint32_t adapter, DeviceType type, Format adapterFormat,
                                        Format renderTargetFormat, Format depthFormat) override;
    DeviceResult CreateDevice(uint32_t adapter, DeviceType type, uint32_t behaviourFlags,
                              const PresentParams& params,
                              std::unique_ptr<RenderDevice>& out) override;

private:
    SdlWindowSystem& window_;
    bool open_ = false;
    bool holdStillFrames_ = false;
};

}  // namespace bex
