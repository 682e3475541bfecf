/*
 * Opens the graphics system and window, drives the run loop until a quit or a failed frame, and
 * then shuts down. Create has to succeed first, because frames are stepped only while ready_ is
 * set. Run repeats RunPass, which either waits for events or steps one frame, and FinishRun then
 * shuts down and drains the message queue. runState_ links them: a quit request noted during a
 * pass is acted on at its end.
 */
#include "shell/app/AppFramework.h"

#include "shell/ShellObjects.h"

#include "platform/Clock.h"
#include "platform/MessageBoxes.h"

namespace bex {

namespace {
// The drain sends the close message once, after this many empty polls.
constexpr int kDrainPollsBeforeClose = 10000;
// A platform that never delivers the quit message must not hang the exit.
constexpr int kDrainPollLimit = 2 * kDrainPollsBeforeClose;
constexpr int kAppFrameworkInactiveWaitMs = 20;
}  // namespace

AppFramework::AppFramework(PlatformServices& platform)
    : platform_(platform), timer_(*platform.clock) {}

AppFramework::~AppFramework() = default;

void AppFramework::QueueError(int number, const std::string& detail) {
    Shell().errors.Add(number, detail);
}

void AppFramework::ShowErrorNow(int number, const std::string& detail) {
    Shell().errors.Show(number, detail.c_str());
}

int AppFramework::Create(const CreationParams& params) {
    GraphicsSystem* graphics = platform_.graphicsSystem;
    createWidth_ = params.width;
    createHeight_ = params.height;
    if (!graphics || !graphics->Open()) {
        QueueError(StartError::kNoDirectX);
        return AppResult::kFailed;
    }
    graphicsOpen_ = true;
    // Undoes Open for each later failure; a negative number closes without queueing an error.
    auto fail = [&](int error) {
        graphics->Close();
        graphicsOpen_ = false;
        if (error >= 0) QueueError(error);
        return AppResult::kFailed;
    };
    if (BuildDeviceList() < 0) return fail(StartError::kNoDisplayMode);
    if (!FindMode(static_cast<uint32_t>(params.adapter), params.width, params.height,
                  params.backBufferFormats, params.windowed)) {
        return fail(StartError::kNoDisplayMode);
    }
    // Replaces the value BuildDeviceList left behind, and must come before the window and the
    // device, which both read it.
    windowed_ = params.windowed && CurrentDevice().windowed;
    if (!platform_.window->HasWindow()) {
        WindowDesc desc;
        desc.className = "BEX Window";
        desc.title = title_;
        desc.width = createWidth_;
        desc.height = createHeight_;
        desc.windowed = windowed_;
        if (!platform_.window->CreateWindow(desc)) return fail(-1);
    }
    platform_.window->Focus();
    timer_(AppTimer::Start);
    if (!InitPlatformServices()) return fail(-1);
    if (InitDevice() < 0) return fail(-1);
    platform_.window->ShowCursor(false);
    OnCreated();
    ready_ = true;
    return 0;
}

int AppFramework::Run() {
    while (RunPass()) {
    }
    FinishRun();
    return 0;
}

bool AppFramework::RunPass() {
    // Lets a caller that drives single passes call again after the end without stepping a frame.
    if (runState_ == RunState::LoopEnded) return false;
    if (!IsActiveAndReady()) {
        // Sleep on the event queue instead of spinning while nothing can run.
        WindowEvent event;
        if (platform_.window->WaitEvent(event, kAppFrameworkInactiveWaitMs)) {
            if (HookMessage(event)) WindowProc(event);
        }
        PumpMessages();
    } else if (StepFrame() < 0) {
        ready_ = false;
        runState_ = RunState::LoopEnded;
        return false;
    }
    // Checked after the step, so the frame in which the quit was asked for is finished.
    if (runState_ == RunState::QuitRequested) {
        ready_ = false;
        runState_ = RunState::LoopEnded;
        return false;
    }
    return runState_ != RunState::LoopEnded;
}

void AppFramework::FinishRun() {
    Shutdown();
    runState_ = RunState::ShuttingDown;
    bool closeSent = false;
    // Only empty polls count. The 10,000th posts the close message, and without a quit message the
    // loop gives up at the 20,000th.
    for (int emptyPolls = 0; emptyPolls < kDrainPollLimit;) {
        WindowEvent event;
        if (platform_.window->PollEvent(event)) {
            if (event.type == WindowEventType::Quit) break;
            if (HookMessage(event)) WindowProc(event);
            continue;
        }
        if (++emptyPolls == kDrainPollsBeforeClose && !closeSent) {
            platform_.window->PostClose();
            closeSent = true;
        }
    }
    if (platform_.window->HasWindow()) platform_.window->DestroyWindow();
    runState_ = RunState::Destroyed;
}

int AppFramework::StepFrame() {
    WaitForDevice();
    const double appTime = timer_(AppTimer::AppTime);
    const double elapsed = timer_(AppTimer::Elapsed);
    // No time has passed, so the frame is skipped and reported as a success.
    if (elapsed == 0.0) return 0;
    appTime_ = appTime;
    elapsedTime_ = elapsed;
    AdvanceTime();
    const int result = DrawFrame();
    if (result < 0) return result;
    // Tested again because DrawFrame can pump messages, which may have changed the state.
    if (IsActiveAndReady()) UpdateStats();
    return 0;
}

void AppFramework::PumpMessages() {
    WindowEvent event;
    while (platform_.window->PollEvent(event)) {
        if (event.type == WindowEventType::Quit) {
            // The quit message belongs to the final drain; keep it for that.
            platform_.window->PostQuit();
            // Polling on would fetch the reposted message again and never finish.
            break;
        }
        if (HookMessage(event)) WindowProc(event);
    }
}

void AppFramework::FocusWindow() {
    platform_.window->Focus();
}

int AppFramework::Shutdown() {
    // The game goes first, while the device and the platform services still exist; the device goes
    // before the services.
    ShutdownGame();
    ReleaseDevice();
    ReleasePlatformServices();
    ready_ = false;
    return 0;
}

}  // namespace bex
