#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/RenderDevice.h"
#include "platform/WindowSystem.h"
#include "shell/app/AppTimer.h"
#include "shell/app/ErrorList.h"

namespace bex {

// Run states of the application.
enum class RunState : int32_t {
    Running = 0,
    QuitRequested = 1,
    LoopEnded = 2,
    ShuttingDown = 3,
    Destroyed = 4
};

// Result codes of the device list (negative: failure).
namespace AppResult {
constexpr int32_t kFailed = -1;
constexpr int32_t kNoCompatibleAdapter = static_cast<int32_t>(0x82000003u);
constexpr int32_t kNoWindowedDevice = static_cast<int32_t>(0x82000004u);
}  // namespace AppResult

struct CreationParams {
    int adapter = 0;
    int width = 640;
    int height = 480;
    // The back-buffer formats in order of preference (R8G8B8 stands twice, as the game lists it).
    std::vector<Format> backBufferFormats{Format::X8R8G8B8, Format::R8G8B8,   Format::R5G6B5,
                                          Format::X1R5G5B5, Format::A8R8G8B8, Format::R8G8B8,
                                          Format::A4R4G4B4, Format::A1R5G5B5};
    bool windowed = false;
};

// The lists are bounded: a machine reporting more is cut at these sizes.
constexpr size_t kMaxAdapters = 10;
constexpr size_t kMaxDevicesPerAdapter = 5;
constexpr size_t kMaxModesPerDevice = 150;

struct ModeRecord {
    uint32_t width = 0;
    uint32_t height = 0;
    Format format = Format::Unknown;
    uint32_t vertexProcessing = 0;
    Format depthFormat = Format::Unknown;
};

struct DeviceRecord {
    DeviceType type = DeviceType::Hardware;
    DeviceCapabilities caps;
    const char* name = "";
    bool canRenderWindowed = false;
    std::vector<ModeRecord> modes;
    uint32_t currentMode = 0;
    bool windowed = false;
};

struct AdapterRecord {
    std::string description;
    DisplayMode desktop;
    std::vector<DeviceRecord> devices;
    uint32_t currentDevice = 0;
};

// One record of the texture format table.
struct TextureFormatInfo {
    Format format;
    uint32_t bytesPerPixel;
    uint32_t alphaBits;
};
extern const std::array<TextureFormatInfo, 7> kTextureFormats;

// Where start-up errors go (the error list of the game); number and detail text.

// The generic application: window, device choice and lifetime, timer, statistics and the
// message and run loops.
class AppFramework {
public:
    explicit AppFramework(PlatformServices& platform);
    virtual ~AppFramework();

    // Negative on failure.
    int Create(const CreationParams& params);
    // The whole run loop, shut-down and message drain.
    int Run();
    // One pass of the run loop; false once the loop has ended.
    bool RunPass();
    // Shut-down and the message drain that follow the run loop.
    void FinishRun();
    int StepFrame();
    void PumpMessages();
    void FocusWindow();
    double GetTime() { return timer_(AppTimer::Absolute); }
    bool IsActiveAndReady() const { return active_ && ready_; }
    void WindowProc(const WindowEvent& event);

    DeviceResult TestDevice(bool resetAllowed);
    DeviceResult ResetDevice();
    void ReleaseDevice();
    // Blocks while the window is inactive or the device lost; resets a device that stays
    // "not reset" for more than 500 answers.
    void WaitForDevice();
    void UpdateStats();

    RunState GetRunState() const { return runState_; }
    bool Active() const { return active_; }
    bool Ready() const { return ready_; }
    bool Windowed() const { return windowed_; }
    bool DeviceLost() const { return deviceLost_; }
    AppTimer& Timer() { return timer_; }
    const std::string& Title() const { return title_; }
    RenderDevice* Device() const { return device_.get(); }
    const DeviceCapabilities& Caps() const { return caps_; }
    const PresentParams& Presentation() const { return present_; }
    const SurfaceDesc& BackBufferDesc() const { return backBufferDesc_; }
    const std::vector<AdapterRecord>& Adapters() const { return adapters_; }
    uint32_t CurrentAdapter() const { return adapter_; }
    const DeviceRecord& CurrentDevice() const;
    const ModeRecord& CurrentMode() const;
    uint32_t CreationFlags() const { return creationFlags_; }
    const TextureFormatInfo& TextureFormat() const { return kTextureFormats[textureFormat_]; }
    const TextureFormatInfo& RenderTargetFormat() const {
        return kTextureFormats[renderTargetFormat_];
    }
    float FrameRate() const { return frameRate_; }
    const std::string& DeviceStats() const { return deviceStats_; }
    const std::string& FrameStats() const { return frameStats_; }

protected:
    virtual int Shutdown();
    virtual bool AcceptDevice(const DeviceCapabilities&, uint32_t /*vertexProcessing*/, Format) {
        return true;
    }
    virtual int OnCreated() { return 0; }
    virtual int OnDeviceCreated() { return 0; }
    virtual int OnDeviceReset() { return 0; }
    virtual void AdvanceTime() {}
    virtual int DrawFrame() { return 0; }
    virtual int OnDeviceLost() { return 0; }
    virtual int OnDeviceDestroyed() { return 0; }
    virtual int OnDeviceReleased() { return 0; }
    virtual int ShutdownGame() { return 0; }
    virtual void ReleasePlatformServices() {}
    // True when the message goes on to the framework.
    virtual bool HookMessage(const WindowEvent&) { return true; }
    virtual bool InitPlatformServices() { return true; }

    int BuildDeviceList();
    bool FindDepthFormat(uint32_t adapter, DeviceType type, Format modeFormat, Format& out);
    bool FindMode(uint32_t adapter, uint32_t width, uint32_t height,
                  const std::vector<Format>& formats, bool windowedRequest);
    int InitDevice();
    bool PickRenderTargetFormat();
    bool PickTextureFormat();
    void BuildDeviceStats();
    void QueueError(int number, const std::string& detail = {});
    void ShowErrorNow(int number, const std::string& detail = {});

    PlatformServices& platform_;
    AppTimer timer_;
    std::string title_ = "APP";
    int createWidth_ = 640;
    int createHeight_ = 480;
    bool useDepth_ = true;
    bool autoDepthStencil_ = true;
    uint32_t minDepthBits_ = 24;
    uint32_t minStencilBits_ = 8;
    bool windowed_ = false;
    bool active_ = false;
    bool appActive_ = true;
    bool ready_ = false;
    bool deviceLost_ = false;
    RunState runState_ = RunState::Running;
    double appTime_ = 0.0;
    double elapsedTime_ = 0.0;

    std::vector<AdapterRecord> adapters_;
    uint32_t adapter_ = 0;
    std::unique_ptr<RenderDevice> device_;
    bool graphicsOpen_ = false;
    PresentParams present_;
    DeviceCapabilities caps_;
    SurfaceDesc backBufferDesc_;
    uint32_t creationFlags_ = 0;
    size_t textureFormat_ = 0;
    size_t renderTargetFormat_ = 0;

    float frameRate_ = 0.0f;
    std::string deviceStats_;
    std::string frameStats_;
    int statsFrames_ = 0;
    double statsLastTime_ = 0.0;

private:
};

}  // namespace bex
