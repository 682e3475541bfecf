/*
 * Answers graphics-system queries from plain data in `adapters` and hands out recording devices
 * instead of real ones. Queries about a device type go through Find, which picks the script whose
 * capabilities and format lists decide the answer. Open, Close and CreateDevice also write to the
 * shared call recorder, while the queries leave no trace there. No query checks `open`, so the
 * answers are the same before Open and after Close.
 */
#include "platform/null/RecordingGraphicsSystem.h"

#include <algorithm>

namespace bex {

namespace {
bool Has(const std::vector<Format>& list, Format f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}
// Every type other than Hardware is logged as REF.
const char* TypeName(DeviceType type) {
    return type == DeviceType::Hardware ? "HAL" : "REF";
}
}  // namespace

// Starts with one standard adapter, which callers can edit or replace through the public
// `adapters`. The recorder is held by reference, so it must outlive this object.
RecordingGraphicsSystem::RecordingGraphicsSystem(CallRecorder& calls) : calls_(calls) {
    adapters.push_back(StandardAdapter());
}

RecordingGraphicsSystem::DeviceScript RecordingGraphicsSystem::StandardHardware() {
    DeviceScript d;
    d.caps.type = DeviceType::Hardware;
    d.caps.canRenderWindowed = true;
    d.caps.hardwareTransformAndLight = true;
    d.caps.textureAlpha = true;
    d.caps.volumeTextures = true;
    d.caps.vertexShaderVersion = 0x101;
    d.caps.pixelShaderVersion = 0x104;
    d.caps.vertexFog = true;
    d.caps.maxVertexBlendMatrices = 4;
    d.caps.maxTextureWidth = d.caps.maxTextureHeight = 4096;
    d.caps.maxTextureStages = 8;
    d.caps.maxActiveLights = 8;
    // Each list is consulted for a different use, so a format can pass one check and fail another:
    // A8R8G8B8 is accepted for textures and render targets but not as a full-screen back buffer.
    d.backBufferFormats = {Format::X8R8G8B8, Format::R5G6B5};
    d.textureFormats = {Format::X8R8G8B8, Format::R5G6B5,   Format::X1R5G5B5,
                        Format::A8R8G8B8, Format::A4R4G4B4, Format::A1R5G5B5};
    d.renderTargetFormats = {Format::X8R8G8B8, Format::A8R8G8B8, Format::R5G6B5};
    d.depthFormats = {Format::D16, Format::D24X8, Format::D24S8};
    return d;
}

RecordingGraphicsSystem::AdapterScript RecordingGraphicsSystem::StandardAdapter() {
    AdapterScript a;
    a.description = "Recording adapter";
    a.desktop = DisplayMode{1024, 768, 60, Format::X8R8G8B8};
    // Yields six modes grouped by format: indices 0 to 2 are X8R8G8B8 and 3 to 5 are R5G6B5, so
    // index 4 is 800 x 600 in R5G6B5.
    for (Format f : {Format::X8R8G8B8, Format::R5G6B5}) {
        for (auto [w, h] : {std::pair{640u, 480u}, {800u, 600u}, {1024u, 768u}}) {
            a.modes.push_back(DisplayMode{w, h, 60, f});
        }
    }
    a.devices.push_back(StandardHardware());
    return a;
}

bool RecordingGraphicsSystem::Open() {
    // Recorded before the outcome is decided, so a scripted failure is logged too. A failed Open
    // also clears an `open` left true by an earlier one.
    calls_.Record("Graphics::Open");
    open = !failOpen;
    return open;
}

void RecordingGraphicsSystem::Close() {
    calls_.Record("Graphics::Close");
    open = false;
}

uint32_t RecordingGraphicsSystem::AdapterCount() {
    return static_cast<uint32_t>(adapters.size());
}

std::string RecordingGraphicsSystem::AdapterDescription(uint32_t adapter) {
    return adapter < adapters.size() ? adapters[adapter].description : std::string();
}

DeviceResult RecordingGraphicsSystem::GetAdapterDisplayMode(uint32_t adapter, DisplayMode& out) {
    // On a bad index `out` keeps whatever the caller had in it.
    if (adapter >= adapters.size()) return DeviceResult::InvalidCall;
    out = adapters[adapter].desktop;
    return DeviceResult::Ok;
}

uint32_t RecordingGraphicsSystem::AdapterModeCount(uint32_t adapter) {
    return adapter < adapters.size() ? static_cast<uint32_t>(adapters[adapter].modes.size()) : 0;
}

DeviceResult RecordingGraphicsSystem::EnumAdapterModes(uint32_t adapter, uint32_t index,
                                                       DisplayMode& out) {
    if (adapter >= adapters.size() || index >= adapters[adapter].modes.size()) {
        return DeviceResult::InvalidCall;
    }
    out = adapters[adapter].modes[index];
    return DeviceResult::Ok;
}

// Returns the first script of that type, or null for an unknown adapter or type. The pointer leads
// into `adapters` itself, which lets CreateDevice count failures down in place; it goes stale if
// those vectors reallocate.
RecordingGraphicsSystem::DeviceScript* RecordingGraphicsSystem::Find(uint32_t adapter,
                                                                     DeviceType type) {
    if (adapter >= adapters.size()) return nullptr;
    for (DeviceScript& d : adapters[adapter].devices) {
        if (d.caps.type == type) return &d;
    }
    return nullptr;
}

DeviceResult RecordingGraphicsSystem::GetDeviceCaps(uint32_t adapter, DeviceType type,
                                                    DeviceCapabilities& out) {
    DeviceScript* d = Find(adapter, type);
    if (!d) return DeviceResult::NotAvailable;
    out = d->caps;
    return DeviceResult::Ok;
}

DeviceResult RecordingGraphicsSystem::CheckDeviceType(uint32_t adapter, DeviceType type, Format,
                                                      Format backBufferFormat, bool windowed) {
    DeviceScript* d = Find(adapter, type);
    if (!d) return DeviceResult::NotAvailable;
    // Windowed mode depends on the capability flag alone; the back buffer format matters only for
    // full screen.
    if (windowed) return d->caps.canRenderWindowed ? DeviceResult::Ok : DeviceResult::NotAvailable;
    return Has(d->backBufferFormats, backBufferFormat) ? DeviceResult::Ok
                                                       : DeviceResult::NotAvailable;
}

DeviceResult RecordingGraphicsSystem::CheckDeviceFormat(uint32_t adapter, DeviceType type, Format,
                                                        uint32_t usage, ResourceType,
                                                        Format format) {
    DeviceScript* d = Find(adapter, type);
    if (!d) return DeviceResult::NotAvailable;
    // Depth-stencil usage is tested first, so it wins when both usage bits are set. With neither
    // bit the format is judged as a texture format, whatever the resource type.
    const std::vector<Format>& list = (usage & Usage::kDepthStencil)   ? d->depthFormats
                                      : (usage & Usage::kRenderTarget) ? d->renderTargetFormats
                                                                       : d->textureFormats;
    return Has(list, format) ? DeviceResult::Ok : DeviceResult::NotAvailable;
}

DeviceResult RecordingGraphicsSystem::CheckDepthStencilMatch(uint32_t adapter, DeviceType type,
                                                             Format, Format, Format depthFormat) {
    DeviceScript* d = Find(adapter, type);
    if (!d) return DeviceResult::NotAvailable;
    // Only the depth format counts; any adapter and render target format pairs with a listed one.
    return Has(d->depthFormats, depthFormat) ? DeviceResult::Ok : DeviceResult::NotAvailable;
}

DeviceResult RecordingGraphicsSystem::CreateDevice(uint32_t adapter, DeviceType type,
                                                   uint32_t behaviourFlags,
                                                   const PresentParams& params,
                                                   std::unique_ptr<RenderDevice>& out) {
    calls_.Record(std::string("Graphics::CreateDevice ") + TypeName(type));
    // Cleared up front so that every failure path leaves the caller with a null device.
    out.reset();
    DeviceScript* d = Find(adapter, type);
    if (!d) return DeviceResult::NotAvailable;
    // Each scripted failure is used up by one attempt: with createFailures at 2, two calls return
    // Failed and the third creates a device. Failed attempts leave `lastDevice` and
    // `lastBehaviourFlags` as they were.
    if (d->createFailures > 0) {
        --d->createFailures;
        return DeviceResult::Failed;
    }
    auto device = std::make_unique<RecordingDevice>(d->caps, params);
    // Taken before the move below, which empties `device`.
    lastDevice = device.get();
    lastBehaviourFlags = behaviourFlags;
    out = std::move(device);
    return DeviceResult::Ok;
}

}  // namespace bex
