/*
 * Fills in the scripted window, the call lookup and the wiring of the null platform. Window events
 * come from a queue the test fills, and waiting on an empty queue moves the fake clock instead of
 * blocking.
 */
#include "platform/null/NullPlatform.h"

#include <algorithm>

namespace bex {

int CallRecorder::IndexOf(const std::string& call) const {
    // Compares whole entries, so "Play" does not find "Play 0 1 0".
    auto it = std::find(calls_.begin(), calls_.end(), call);
    return it == calls_.end() ? -1 : static_cast<int>(it - calls_.begin());
}

bool ScriptedWindowSystem::CreateWindow(const WindowDesc& desc) {
    calls_.Record("Window::Create");
    // A refused window is still logged, but the previous description and window state stay.
    if (failCreate) return false;
    desc_ = desc;
    hasWindow_ = true;
    ++created_;
    return true;
}

void ScriptedWindowSystem::DestroyWindow() {
    calls_.Record("Window::Destroy");
    hasWindow_ = false;
}

bool ScriptedWindowSystem::PollEvent(WindowEvent& out) {
    if (events_.empty()) return false;
    out = events_.front();
    events_.pop_front();
    return true;
}

bool ScriptedWindowSystem::WaitEvent(WindowEvent& out, int timeoutMs) {
    if (PollEvent(out)) return true;
    clock_.SleepMs(static_cast<uint32_t>(timeoutMs));
    return false;
}

NullPlatform::NullPlatform(std::string installFolder) : files(std::move(installFolder)) {
    // These point into this object, so the services are usable only while it lives.
    services_.clock = &clock;
    services_.window = &window;
    services_.messages = &messages;
    services_.instanceLock = &instanceLock;
    services_.memory = &memory;
    services_.files = &files;
    services_.sound = &sound;
    services_.input = &input;
    services_.graphicsSystem = &graphics;
    services_.movies = &movies;
}

}  // namespace bex
