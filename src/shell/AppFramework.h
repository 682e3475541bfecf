#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/WindowSystem.h"
#include "shell/AppTimer.h"

namespace bex {

// Run states of the application.
enum class RunState : int32_t {
    Running = 0,
    QuitRequested = 1,
    LoopEnded = 2,
    ShuttingDown = 3,
    Destroyed = 4
};

struct CreationParams {
    int adapter = 0;
    int width = 640;
    int height = 480;
    std::vector<int> backBufferFormats;
    bool windowed = false;
};

// The generic application: window, timer, message loop and the run loop.
class AppFramework {
public:
    explicit AppFramework(PlatformServices& platform);
    virtual ~AppFramework() = default;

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

    RunState GetRunState() const { return runState_; }
    bool Active() const { return active_; }
    bool Ready() const { return ready_; }
    AppTimer& Timer() { return timer_; }
    const std::string& Title() const { return title_; }

protected:
    virtual int Shutdown();
    virtual bool AcceptDevice() { return true; }
    virtual int OnCreated() { return 0; }
    virtual void AdvanceTime() {}
    virtual int DrawFrame() { return 0; }
    virtual int ShutdownGame() { return 0; }
    virtual void ReleasePlatformServices() {}
    // True when the message goes on to the framework.
    virtual bool HookMessage(const WindowEvent&) { return true; }
    virtual bool InitPlatformServices() { return true; }
    virtual void UpdateStats() {}
    virtual void WaitForDevice();
    virtual int InitDevice() { return 0; }
    virtual void ReleaseDevice() {}

    PlatformServices& platform_;
    AppTimer timer_;
    std::string title_ = "APP";
    int createWidth_ = 640;
    int createHeight_ = 480;
    bool windowed_ = false;
    bool active_ = false;
    bool appActive_ = true;
    bool ready_ = false;
    RunState runState_ = RunState::Running;
    double appTime_ = 0.0;
    double elapsedTime_ = 0.0;
};

}  // namespace bex
