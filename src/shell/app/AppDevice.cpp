/*
 * Creates the graphics device, watches for its loss, resets it and releases it. InitDevice works
 * from the adapter, device and mode already selected in adapters_, so the device list must be
 * built first. The device callbacks run in a fixed order: created then reset on the way up, lost
 * then destroyed on the way down, and lost then reset around a device reset. WaitForDevice holds
 * back a frame while an existing device is lost or active_ is false.
 */
#include "platform/Clock.h"
#include "shell/app/AppFramework.h"

namespace bex {

namespace {
constexpr int kNotResetAnswersBeforeReset = 500;
constexpr int kPumpsAfterRecovery = 1000;
constexpr int kLostWaitMs = 10;
constexpr int kInactiveWaitMs = 20;
}  // namespace

int AppFramework::InitDevice() {
    GraphicsSystem& graphics = *platform_.graphicsSystem;
    for (;;) {
        AdapterRecord& adapter = adapters_[adapter_];
        DeviceRecord& device = adapter.devices[adapter.currentDevice];
        const ModeRecord& mode = device.modes[device.currentMode];

        present_ = PresentParams{};
        present_.backBufferCount = 1;
        present_.windowed = windowed_;
        present_.autoDepthStencil = autoDepthStencil_;
        present_.autoDepthStencilFormat = mode.depthFormat;
        if (windowed_) {
            present_.backBufferWidth = static_cast<uint32_t>(createWidth_);
            present_.backBufferHeight = static_cast<uint32_t>(createHeight_);
            present_.backBufferFormat = adapter.desktop.format;
        } else {
            present_.backBufferWidth = mode.width;
            present_.backBufferHeight = mode.height;
            present_.backBufferFormat = mode.format;
        }
        // The multithreaded bit goes to the device alone; creationFlags_ keeps the mode's own
        // bits, which BuildDeviceStats reads.
        const uint32_t flags = mode.vertexProcessing | VertexProcessing::kMultithreaded;
        if (Succeeded(graphics.CreateDevice(adapter_, device.type, flags, present_, device_))) {
            creationFlags_ = mode.vertexProcessing;
            break;
        }
        ShowErrorNow(StartError::kNoAcceleratedDevice);
        if (device.type == DeviceType::Hardware) {
            // Fall back to the reference device of the first adapter, when it has one.
            adapter_ = 0;
            AdapterRecord& first = adapters_[0];
            for (uint32_t d = 0; d < first.devices.size(); ++d) {
                if (first.devices[d].type != DeviceType::Reference) continue;
                first.currentDevice = d;
                windowed_ = windowed_ && first.devices[d].windowed;
                break;
            }
            // True when the search above found a reference device. The retry happens at most once,
            // because a failed reference device does not enter this hardware branch.
            if (first.devices[first.currentDevice].type == DeviceType::Reference) continue;
        }
        QueueError(StartError::kNoDirect3D);
        return AppResult::kFailed;
    }

    caps_ = device_->GetCaps();
    BuildDeviceStats();
    backBufferDesc_ = device_->GetBackBuffer()->GetDesc();
    PickRenderTargetFormat();
    PickTextureFormat();
    if (OnDeviceCreated() >= 0 && OnDeviceReset() >= 0) {
        active_ = true;
        return 0;
    }
    // Both run whichever callback failed, so they must cope with a device that was only partly set
    // up.
    OnDeviceLost();
    OnDeviceDestroyed();
    device_.reset();
    return AppResult::kFailed;
}

void AppFramework::BuildDeviceStats() {
    const DeviceRecord& device = CurrentDevice();
    const bool reference = device.type == DeviceType::Reference;
    std::string text = device.name;
    const std::string simulated = reference ? "simulated " : "";
    // Tested before plain hardware, because a pure device carries the hardware bit too; a HAL
    // device with both reads "HAL (pure hw vp): " and then the adapter's description.
    if ((creationFlags_ & VertexProcessing::kPure) &&
        (creationFlags_ & VertexProcessing::kHardware)) {
        text += " (" + simulated + "pure hw vp)";
    } else if (creationFlags_ & VertexProcessing::kHardware) {
        text += " (" + simulated + "hw vp)";
    } else if (creationFlags_ & VertexProcessing::kMixed) {
        text += " (" + simulated + "mixed vp)";
    } else {
        text += " (sw vp)";
    }
    if (device.type == DeviceType::Hardware) text += ": " + adapters_[adapter_].description;
    deviceStats_ = text;
}

DeviceResult AppFramework::TestDevice(bool resetAllowed) {
    // Assumed lost until the device answers Ok. Even a successful reset below leaves this set, and
    // the next Ok answer clears it.
    deviceLost_ = true;
    if (!device_) return DeviceResult::Failed;
    const DeviceResult answer = device_->TestCooperativeLevel();
    if (answer == DeviceResult::Ok) {
        deviceLost_ = false;
        return answer;
    }
    if (answer != DeviceResult::NotReset || !resetAllowed) return answer;
    // The desktop format may have changed since creation, and a windowed back buffer takes its
    // format from it.
    if (windowed_) {
        DisplayMode desktop;
        if (Succeeded(platform_.graphicsSystem->GetAdapterDisplayMode(adapter_, desktop))) {
            adapters_[adapter_].desktop = desktop;
            present_.backBufferFormat = desktop.format;
        }
    }
    return ResetDevice();
}

DeviceResult AppFramework::ResetDevice() {
    // Direct3D refuses a reset while default-pool resources are still held, so they have to go
    // first.
    OnDeviceLost();
    const DeviceResult result = device_->Reset(present_);
    if (!Succeeded(result)) return result;
    backBufferDesc_ = device_->GetBackBuffer()->GetDesc();
    return OnDeviceReset() < 0 ? DeviceResult::Failed : DeviceResult::Ok;
}

// A second call does nothing, since the device pointer and graphicsOpen_ are both cleared.
void AppFramework::ReleaseDevice() {
    if (device_) {
        OnDeviceLost();
        OnDeviceDestroyed();
        device_.reset();
        OnDeviceReleased();
    }
    if (graphicsOpen_) {
        platform_.graphicsSystem->Close();
        graphicsOpen_ = false;
    }
}

void AppFramework::WaitForDevice() {
    TestDevice(false);
    int notReset = 0;
    while ((deviceLost_ && device_) || !active_) {
        // Closing the window ends the wait; the run loop then shuts down.
        if (runState_ != RunState::Running || !platform_.window->HasWindow()) break;
        if (!active_) {
            // Sleep on the event queue instead of spinning while the window is inactive.
            notReset = 0;
            WindowEvent event;
            if (platform_.window->WaitEvent(event, kInactiveWaitMs)) {
                if (HookMessage(event)) WindowProc(event);
            }
            PumpMessages();
            continue;
        }
        PumpMessages();
        const DeviceResult answer = device_->TestCooperativeLevel();
        if (answer == DeviceResult::NotReset) {
            // The reset comes on the 501st NotReset answer in a row; any other answer or an
            // inactive spell starts the count again.
            if (++notReset > kNotResetAnswersBeforeReset) {
                ResetDevice();
                notReset = 0;
            }
            continue;
        }
        notReset = 0;
        if (answer == DeviceResult::Ok) {
            deviceLost_ = false;
            // Lets queued messages through first, then tests again, as the device may have been
            // lost meanwhile.
            for (int i = 0; i < kPumpsAfterRecovery; ++i)
                PumpMessages();
            TestDevice(false);
            continue;
        }
        WindowEvent event;
        if (platform_.window->WaitEvent(event, kLostWaitMs)) {
            if (HookMessage(event)) WindowProc(event);
        }
    }
}

}  // namespace bex
