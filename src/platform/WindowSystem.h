#pragma once
#include <string>

namespace bex {

enum class WindowEventType {
    Close,        // the user or the program asked the window to close
    Quit,         // the message queue's final message
    FocusGained,  // activation
    FocusLost,
    Minimised,  // application activation lost
    Restored,
};

struct WindowEvent {
    WindowEventType type = WindowEventType::Close;
};

// The activity an event reports: 1 active, 0 inactive, -1 for an event that says nothing of it.
inline int ActivityOf(const WindowEvent& event) {
    switch (event.type) {
        case WindowEventType::FocusGained:
        case WindowEventType::Restored:
            return 1;
        case WindowEventType::FocusLost:
        case WindowEventType::Minimised:
            return 0;
        default:
            return -1;
    }
}

struct WindowDesc {
    std::string className;
    std::string title;
    int width = 640;
    int height = 480;
    bool windowed = true;
};

// The application window and its event queue.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual bool CreateWindow(const WindowDesc& desc) = 0;
    virtual void DestroyWindow() = 0;
    virtual bool HasWindow() const = 0;
    // Takes the next waiting event; false when none waits.
    virtual bool PollEvent(WindowEvent& out) = 0;
    // Waits up to timeoutMs for an event.
    virtual bool WaitEvent(WindowEvent& out, int timeoutMs) = 0;
    // Queues a close request for the window (as the system would on a close click).
    virtual void PostClose() = 0;
    // Queues the final quit message.
    virtual void PostQuit() = 0;
    virtual void Focus() = 0;
    virtual void ShowCursor(bool show) = 0;
};

}  // namespace bex
