#pragma once
#include <cstdint>

namespace bex {

struct ShellObjects;

// The editor's loading progress callback: keeps the window answering during long loads inside
// a frame with at most one platform step per 30 ms of the clock's tick, however often the
// loaders report.
class EditorLoadKeepAlive {
public:
    static constexpr uint32_t kStepMs = 30;

    explicit EditorLoadKeepAlive(ShellObjects& shell) : shell_(shell) {}

    void Progress();
    // The model manager's progress callback; user is the keep-alive.
    static void OnProgress(void* user) { static_cast<EditorLoadKeepAlive*>(user)->Progress(); }

private:
    ShellObjects& shell_;
    uint32_t nextDueMs_ = 0;
    bool stepped_ = false;
};

}  // namespace bex
