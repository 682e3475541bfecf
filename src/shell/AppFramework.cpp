/*
 * Runs the application from window creation to the last message. Create() must succeed before
 * Run(), which repeats RunPass() until the loop ends and then lets FinishRun() release everything
 * and drain the queue. The run state ties them together: a close moves it from Running to
 * QuitRequested, the pass turns that into LoopEnded, and the drain goes through ShuttingDown to
 * Destroyed. Events go to HookMessage() first and reach WindowProc() only if it returns true.
 */
#include "shell/AppFramework.h"

#include "platform/Clock.h"

namespace bex {

namespace {
// The drain sends the close message once, after this many empty polls.
constexpr int kDrainPollsBeforeClose = 10000;
// A platform that never delivers the quit message must not hang the exit.
constexpr int kDrainPollLimit = 2 * kDrainPollsBeforeClose;
// The longest an inactive pass sleeps before it looks at the run state again.
constexpr int kInactiveWaitMs = 20;
}  // namespace

AppFramework::AppFramework(PlatformServices& platform)
    : platform_(platform), timer_(*platform.clock) {}

int AppFramework::Create(const CreationParams& params) {
    windowed_ = params.windowed;
    createWidth_ = params.width;
    createHeight_ = params.height;
    // An existing window is kept, and its size and title are left alone.
    if (!platform_.window->HasWindow()) {
        WindowDesc desc;
        desc.className = "BEX Window";
        desc.title = title_;
        desc.width = createWidth_;
        desc.height = createHeight_;
        desc.windowed = windowed_;
        if (!platform_.window->CreateWindow(desc)) return -1;
    }
    platform_.window->Focus();
    timer_(AppTimer::Start);
    if (!InitPlatformServices()) return -1;
    if (InitDevice() < 0) return -1;
    platform_.window->ShowCursor(false);
    OnCreated();
    // Set only after each step has succeeded; a Create() that returns -1 does not reach this
    // point.
    active_ = true;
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
    if (runState_ == RunState::LoopEnded) return false;
    if (!IsActiveAndReady()) {
        // Sleep on the event queue instead of spinning while nothing can run.
        WindowEvent event;
        if (platform_.window->WaitEvent(event, kInactiveWaitMs)) {
            if (HookMessage(event)) WindowProc(event);
        }
        // The wait yields one event at most; this handles the others that arrived with it.
        PumpMessages();
    } else if (StepFrame() < 0) {
        ready_ = false;
        runState_ = RunState::LoopEnded;
        return false;
    }
    // Tested after the work, so a close taken during this pass ends the loop now and not one pass
    // later.
    if (runState_ == RunState::QuitRequested) {
        ready_ = false;
        runState_ = RunState::LoopEnded;
        return false;
    }
    return runState_ != RunState::LoopEnded;
}

void AppFramework::FinishRun() {
    // The device is released while the window still exists.
    Shutdown();
    // From here on WindowProc() answers a close by destroying the window and posting quit, which
    // is what ends the drain.
    runState_ = RunState::ShuttingDown;
    bool closeSent = false;
    for (int emptyPolls = 0; emptyPolls < kDrainPollLimit;) {
        WindowEvent event;
        if (platform_.window->PollEvent(event)) {
            if (event.type == WindowEventType::Quit) break;
            if (HookMessage(event)) WindowProc(event);
            continue;
        }
        // Only empty polls count. The 10000th posts the close, whose handling posts the quit; if
        // that never arrives, the loop gives up at 20000.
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
    // No time has passed, so the frame is skipped and counts as a success; the stored times stay
    // as they were.
    if (elapsed == 0.0) return 0;
    appTime_ = appTime;
    elapsedTime_ = elapsed;
    AdvanceTime();
    const int result = DrawFrame();
    if (result < 0) return result;
    if (IsActiveAndReady()) UpdateStats();
    return 0;
}

void AppFramework::PumpMessages() {
    WindowEvent event;
    while (platform_.window->PollEvent(event)) {
        if (event.type == WindowEventType::Quit) {
            // The quit message belongs to the final drain; keep it for that.
            platform_.window->PostQuit();
            // Without the break, the loop would take out the message it has just put back, over
            // and over.
            break;
        }
        if (HookMessage(event)) WindowProc(event);
    }
}

void AppFramework::FocusWindow() {
    platform_.window->Focus();
}

void AppFramework::WindowProc(const WindowEvent& event) {
    switch (event.type) {
        case WindowEventType::Close:
            // Only the first close asks for the end. Further ones are ignored until the drain
            // begins.
            if (runState_ == RunState::Running) {
                runState_ = RunState::QuitRequested;
            } else if (runState_ == RunState::ShuttingDown || runState_ == RunState::Destroyed) {
                platform_.window->DestroyWindow();
                platform_.window->PostQuit();
                runState_ = RunState::Destroyed;
            }
            break;
        case WindowEventType::FocusGained:
            active_ = true;
            break;
        case WindowEventType::FocusLost:
            active_ = false;
            break;
        case WindowEventType::Minimised:
            // Minimising has its own flag, apart from the focus flag that WaitForDevice() watches.
            appActive_ = false;
            break;
        case WindowEventType::Restored:
            appActive_ = true;
            break;
        case WindowEventType::Quit:
            break;
    }
}

void AppFramework::WaitForDevice() {
    // Without a device only the window's activity matters; wait on events, do not spin.
    while (!active_ && runState_ == RunState::Running) {
        WindowEvent event;
        if (platform_.window->WaitEvent(event, kInactiveWaitMs)) {
            if (HookMessage(event)) WindowProc(event);
        } else if (!platform_.window->HasWindow()) {
            // With no window left, no focus event can come to end the wait.
            break;
        }
    }
}

// Undoes Create() in reverse: the game first, then the device, then the platform services.
int AppFramework::Shutdown() {
    ShutdownGame();
    ReleaseDevice();
    ReleasePlatformServices();
    ready_ = false;
    return 0;
}

}  // namespace bex
