/*
 * Turns window events into changes of run state and activity, and keeps the frame statistics text.
 * Closing takes two stages: the first request only asks the run loop to end, and the window is
 * destroyed by a Close that arrives during or after shut-down.
 */
#include <cstdio>

#include "platform/Clock.h"
#include "shell/app/AppFramework.h"

namespace bex {

void AppFramework::WindowProc(const WindowEvent& event) {
    switch (event.type) {
        case WindowEventType::Close:
            if (runState_ == RunState::Running) {
                runState_ = RunState::QuitRequested;
            } else if (runState_ == RunState::ShuttingDown || runState_ == RunState::Destroyed) {
                platform_.window->DestroyWindow();
                platform_.window->PostQuit();
                runState_ = RunState::Destroyed;
            }
            break;
        case WindowEventType::FocusGained:
        case WindowEventType::FocusLost: {
            const bool active = event.type == WindowEventType::FocusGained;
            // The device is tested only on a real change of focus, and before active_ takes its
            // new value. A reset is allowed here, but not when minimising.
            if (device_ && active != active_) TestDevice(true);
            active_ = active;
            break;
        }
        case WindowEventType::Minimised:
            if (device_) TestDevice(false);
            appActive_ = false;
            break;
        case WindowEventType::Restored:
            appActive_ = true;
            break;
        case WindowEventType::Quit:
            break;
    }
}

void AppFramework::UpdateStats() {
    ++statsFrames_;
    const double now = timer_(AppTimer::Absolute);
    if (now - statsLastTime_ <= 1.0) return;
    // Dividing by the real interval keeps the rate right when it exceeds a second: 90 frames in
    // 1.5 s give 60.
    frameRate_ = static_cast<float>(statsFrames_ / (now - statsLastTime_));
    statsLastTime_ = now;
    statsFrames_ = 0;
    char text[128];
    std::snprintf(text, sizeof text, "%.02f fps (SIZE:%dx%d PF:%s ZF:%s)",
                  static_cast<double>(frameRate_), static_cast<int>(backBufferDesc_.width),
                  static_cast<int>(backBufferDesc_.height), FormatName(CurrentMode().format),
                  useDepth_ ? FormatName(CurrentMode().depthFormat) : "");
    frameStats_ = text;
}

}  // namespace bex
