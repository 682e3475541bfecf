/*
 * Lists the adapters, devices and display modes the application can use, and picks modes and
 * formats from that list. BuildDeviceList gathers each adapter's modes, keeps the formats a device
 * passes with some vertex processing and, if wanted, a depth format, and joins the two into mode
 * records. FindMode then moves the selection to the requested size. CurrentDevice and CurrentMode
 * read that selection, and the two format pickers depend on it, so they run after it is settled.
 */
#include <algorithm>

#include "shell/app/AppFramework.h"

namespace bex {

// The order is the order of preference in PickFormat. PickTextureFormat leaves out the last record
// by its position, so a new record at the end changes what it considers.
const std::array<TextureFormatInfo, 7> kTextureFormats{{
    {Format::X8R8G8B8, 4, 0},
    {Format::R8G8B8, 3, 0},
    {Format::R5G6B5, 2, 0},
    {Format::X1R5G5B5, 2, 0},
    {Format::A8R8G8B8, 4, 8},
    {Format::A4R4G4B4, 2, 4},
    {Format::A1R5G5B5, 2, 1},
}};

namespace {
bool Is16Bit(Format f) {
    return f == Format::R5G6B5 || f == Format::X1R5G5B5 || f == Format::A1R5G5B5;
}
}  // namespace

const DeviceRecord& AppFramework::CurrentDevice() const {
    const AdapterRecord& a = adapters_.at(adapter_);
    return a.devices.at(a.currentDevice);
}

// Indexes out of range give a shared default record here, where CurrentDevice throws.
const ModeRecord& AppFramework::CurrentMode() const {
    static const ModeRecord none;
    if (adapter_ >= adapters_.size()) return none;
    const AdapterRecord& a = adapters_[adapter_];
    if (a.currentDevice >= a.devices.size()) return none;
    const DeviceRecord& d = a.devices[a.currentDevice];
    return d.currentMode < d.modes.size() ? d.modes[d.currentMode] : none;
}

int AppFramework::BuildDeviceList() {
    GraphicsSystem& graphics = *platform_.graphicsSystem;
    adapters_.clear();
    const uint32_t adapterCount = graphics.AdapterCount();
    for (uint32_t ai = 0; ai < adapterCount && adapters_.size() < kMaxAdapters; ++ai) {
        AdapterRecord adapter;
        adapter.description = graphics.AdapterDescription(ai);
        if (!Succeeded(graphics.GetAdapterDisplayMode(ai, adapter.desktop))) continue;

        std::vector<DisplayMode> modes;
        // The desktop format is listed even if no mode uses it, because the windowed check below
        // needs it among the passed formats.
        std::vector<Format> formats{adapter.desktop.format};
        const uint32_t modeCount = graphics.AdapterModeCount(ai);
        for (uint32_t mi = 0; mi < modeCount && modes.size() < kMaxModesPerDevice; ++mi) {
            DisplayMode m;
            if (!Succeeded(graphics.EnumAdapterModes(ai, mi, m))) continue;
            // 640 x 400 stays in; 640 x 350 is dropped.
            if (m.width < 640 || m.height < 400) continue;
            const bool duplicate = std::any_of(modes.begin(), modes.end(), [&](const auto& k) {
                return k.width == m.width && k.height == m.height && k.format == m.format;
            });
            if (duplicate) continue;
            modes.push_back(m);
            if (std::find(formats.begin(), formats.end(), m.format) == formats.end()) {
                formats.push_back(m.format);
            }
        }
        // Groups the modes by format, higher enum values first, then by rising size; this order
        // carries over to device.modes.
        std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
            if (a.format != b.format) return a.format > b.format;
            if (a.width != b.width) return a.width < b.width;
            return a.height < b.height;
        });

        // Hardware is listed first, so it wins over the reference device when both can run
        // windowed.
        for (DeviceType type : {DeviceType::Hardware, DeviceType::Reference}) {
            if (adapter.devices.size() >= kMaxDevicesPerAdapter) break;
            DeviceRecord device;
            device.type = type;
            device.name = type == DeviceType::Hardware ? "HAL" : "REF";
            if (!Succeeded(graphics.GetDeviceCaps(ai, type, device.caps))) continue;

            struct Passed {
                Format format;
                uint32_t processing;
                Format depth;
            };
            std::vector<Passed> passed;
            for (Format format : formats) {
                if (!Succeeded(graphics.CheckDeviceType(ai, type, format, format, false))) continue;
                const DeviceCapabilities& caps = device.caps;
                uint32_t processing = 0;
                // Ordered by preference, and the first one AcceptDevice takes is kept. Under
                // AppShell's rules the pure try fails, and a device with three blend matrices ends
                // at software.
                std::vector<uint32_t> tries;
                if (caps.hardwareTransformAndLight) {
                    if (caps.pureDevice) {
                        tries.push_back(VertexProcessing::kHardware | VertexProcessing::kPure);
                    }
                    tries.push_back(VertexProcessing::kHardware);
                    tries.push_back(VertexProcessing::kMixed);
                }
                tries.push_back(VertexProcessing::kSoftware);
                for (uint32_t t : tries) {
                    if (AcceptDevice(caps, t, format)) {
                        processing = t;
                        break;
                    }
                }
                if (processing == 0) continue;
                Format depth = Format::Unknown;
                // Without a depth format that fits, the whole format is dropped, and with it every
                // mode that uses it.
                if (useDepth_ && !FindDepthFormat(ai, type, format, depth)) continue;
                passed.push_back({format, processing, depth});
            }

            for (const DisplayMode& m : modes) {
                if (device.modes.size() >= kMaxModesPerDevice) break;
                auto it = std::find_if(passed.begin(), passed.end(),
                                       [&](const Passed& p) { return p.format == m.format; });
                if (it == passed.end()) continue;
                device.modes.push_back({m.width, m.height, m.format, it->processing, it->depth});
            }
            // The current mode: the first 640 x 480 mode in a 16-bit format, else the last one.
            for (uint32_t i = 0; i < device.modes.size(); ++i) {
                const ModeRecord& m = device.modes[i];
                if (m.width != 640 || m.height != 480) continue;
                // Later 640 x 480 matches overwrite earlier ones until a 16-bit one stops the
                // search: with matches at 2 (32-bit) and 9 (16-bit), 9 is kept. FindMode replaces
                // this choice when it finds its mode.
                device.currentMode = i;
                if (Is16Bit(m.format)) break;
            }
            const bool desktopPassed = std::any_of(passed.begin(), passed.end(), [&](auto& p) {
                return p.format == adapter.desktop.format;
            });
            // Windowed use needs the desktop format, since the back buffer shares it, plus the
            // device's own flag and a windowed device check.
            if (desktopPassed && device.caps.canRenderWindowed &&
                Succeeded(graphics.CheckDeviceType(ai, type, adapter.desktop.format,
                                                   adapter.desktop.format, true))) {
                device.canRenderWindowed = true;
                device.windowed = true;
            }
            // Devices without modes and adapters without devices are left out, so a listed adapter
            // has a device and a listed device has a mode; InitDevice indexes both without a
            // check.
            if (!device.modes.empty()) adapter.devices.push_back(std::move(device));
        }
        if (!adapter.devices.empty()) adapters_.push_back(std::move(adapter));
    }
    if (adapters_.empty()) return AppResult::kNoCompatibleAdapter;
    // The first windowed device becomes the selection. Create later overwrites windowed_ according
    // to the caller's request.
    for (uint32_t a = 0; a < adapters_.size(); ++a) {
        for (uint32_t d = 0; d < adapters_[a].devices.size(); ++d) {
            if (!adapters_[a].devices[d].windowed) continue;
            adapters_[a].currentDevice = d;
            adapter_ = a;
            windowed_ = true;
            return 0;
        }
    }
    return AppResult::kNoWindowedDevice;
}

// A candidate must meet the minimum bits and pass both device checks. With 24 depth and 0 stencil
// bits, D16 and D15S1 are skipped and the tries run D24X8, D24S8, D24X4S4, D32.
bool AppFramework::FindDepthFormat(uint32_t adapter, DeviceType type, Format modeFormat,
                                   Format& out) {
    GraphicsSystem& graphics = *platform_.graphicsSystem;
    const uint32_t d = minDepthBits_, s = minStencilBits_;
    const struct {
        Format format;
        bool allowed;
    } order[] = {
        {Format::D16, d <= 16 && s == 0},     {Format::D15S1, d <= 15 && s <= 1},
        {Format::D24X8, d <= 24 && s == 0},   {Format::D24S8, d <= 24 && s <= 8},
        {Format::D24X4S4, d <= 24 && s <= 4}, {Format::D32, d <= 32 && s == 0},
    };
    for (const auto& o : order) {
        if (!o.allowed) continue;
        if (!Succeeded(graphics.CheckDeviceFormat(adapter, type, modeFormat, Usage::kDepthStencil,
                                                  ResourceType::Surface, o.format))) {
            continue;
        }
        if (!Succeeded(
                graphics.CheckDepthStencilMatch(adapter, type, modeFormat, modeFormat, o.format))) {
            continue;
        }
        out = o.format;
        return true;
    }
    return false;
}

// Earlier formats win over later ones, and only the adapter's current device is searched. The
// selection changes on a match alone. A negative adapter number cast by Create becomes a huge
// index and fails the first test.
bool AppFramework::FindMode(uint32_t adapter, uint32_t width, uint32_t height,
                            const std::vector<Format>& formats, bool windowedRequest) {
    if (adapter >= adapters_.size()) return false;
    AdapterRecord& a = adapters_[adapter];
    DeviceRecord& device = a.devices[a.currentDevice];
    if (windowedRequest && !device.canRenderWindowed) return false;
    for (Format format : formats) {
        for (uint32_t i = 0; i < device.modes.size(); ++i) {
            const ModeRecord& m = device.modes[i];
            if (m.width == width && m.height == height && m.format == format) {
                device.currentMode = i;
                adapter_ = adapter;
                return true;
            }
        }
    }
    return false;
}

namespace {
// The first table record with alpha that the device accepts, else the first it accepts.
bool PickFormat(GraphicsSystem& graphics, uint32_t adapter, DeviceType type, Format modeFormat,
                uint32_t usage, size_t recordCount, size_t& index) {
    int firstAccepted = -1;
    for (size_t i = 0; i < recordCount; ++i) {
        const TextureFormatInfo& info = kTextureFormats[i];
        if (!Succeeded(graphics.CheckDeviceFormat(adapter, type, modeFormat, usage,
                                                  ResourceType::Texture, info.format))) {
            continue;
        }
        if (info.alphaBits > 0) {
            index = i;
            return true;
        }
        // Remembered in case no alpha format follows: if records 0, 2 and 4 are accepted the
        // result is 4, and if only 0 and 2 are, it is 0.
        if (firstAccepted < 0) firstAccepted = static_cast<int>(i);
    }
    if (firstAccepted < 0) return false;
    index = static_cast<size_t>(firstAccepted);
    return true;
}
}  // namespace

bool AppFramework::PickRenderTargetFormat() {
    return PickFormat(*platform_.graphicsSystem, adapter_, CurrentDevice().type,
                      CurrentMode().format, Usage::kRenderTarget, kTextureFormats.size(),
                      renderTargetFormat_);
}

// Asks for no special usage and stops before the last record, so six of the seven formats are
// considered.
bool AppFramework::PickTextureFormat() {
    return PickFormat(*platform_.graphicsSystem, adapter_, CurrentDevice().type,
                      CurrentMode().format, 0, kTextureFormats.size() - 1, textureFormat_);
}

}  // namespace bex
