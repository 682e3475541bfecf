#pragma once
#include <string>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/null/CallRecorder.h"
#include "platform/null/RecordingDevice.h"

namespace bex {

// A scripted machine: adapters with their modes and device types, what each type accepts,
// and the devices it hands out (recording devices).
class RecordingGraphicsSystem : public GraphicsSystem {
public:
    struct DeviceScript {
        DeviceCapabilities caps;
        std::vector<Format> backBufferFormats;  // accepted as full-screen back buffers
        std::vector<Format> textureFormats;
        std::vector<Format> renderTargetFormats;
        std::vector<Format> depthFormats;
        int createFailures = 0;  // the next creations of this type that fail
    };
    struct AdapterScript {
        std::string description;
        DisplayMode desktop;
        std::vector<DisplayMode> modes;
        std::vector<DeviceScript> devices;
    };

    explicit RecordingGraphicsSystem(CallRecorder& calls);

    // A capable hardware device: windowed, 32-bit, 640 x 480 and more, fog, volume textures.
    static DeviceScript StandardHardware();
    static AdapterScript StandardAdapter();

    bool Open() override;
    void Close() override;
    uint32_t AdapterCount() override;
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

    std::vector<AdapterScript> adapters;
    bool failOpen = false;
    bool open = false;
    // The device handed out last (owned by whoever created it).
    RecordingDevice* lastDevice = nullptr;
    uint32_t lastBehaviourFlags = 0;

private:
    DeviceScript* Find(uint32_t adapter, DeviceType type);
    CallRecorder& calls_;
};

}  // namespace bex
