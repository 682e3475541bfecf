/*
 * Declares a window system that keeps a window as a flag and a description, with a queue of events
 * in place of a real message loop. PostClose and PostQuit go through Push, so they line up behind
 * events already scripted.
 */
#pragma once
#include <deque>

#include "platform/WindowSystem.h"
#include "platform/null/CallRecorder.h"
#include "platform/null/FakeClock.h"

namespace bex {

// A window that exists only as state; events come from a script.
class ScriptedWindowSystem : public WindowSystem {
public:
    // Both objects are held by reference and must outlive this one.
    ScriptedWindowSystem(CallRecorder& calls, FakeClock& clock) : calls_(calls), clock_(clock) {}

    bool CreateWindow(const WindowDesc& desc) override;
    void DestroyWindow() override;
    bool HasWindow() const override { return hasWindow_; }
    bool PollEvent(WindowEvent& out) override;
    bool WaitEvent(WindowEvent& out, int timeoutMs) override;
    void PostClose() override { Push(WindowEventType::Close); }
    void PostQuit() override { Push(WindowEventType::Quit); }
    void Focus() override {}
    void ShowCursor(bool) override {}

    void Push(WindowEventType type) { events_.push_back(WindowEvent{type}); }
    const WindowDesc& LastDesc() const { return desc_; }
    int WindowsCreated() const { return created_; }
    // Public so that a script can set it directly.
    bool failCreate = false;

private:
    CallRecorder& calls_;
    FakeClock& clock_;
    std::deque<WindowEvent> events_;
    WindowDesc desc_;
    bool hasWindow_ = false;
    int created_ = 0;
};

}  // namespace bex
