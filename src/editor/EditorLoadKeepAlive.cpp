#include "editor/EditorLoadKeepAlive.h"

#include "platform/Clock.h"
#include "shell/ShellObjects.h"

namespace bex {

void EditorLoadKeepAlive::Progress() {
    const uint32_t now = shell_.platform.clock->TickMs();
    // The tick count wraps: due is compared by difference.
    if (stepped_ && static_cast<int32_t>(now - nextDueMs_) < 0) return;
    stepped_ = true;
    nextDueMs_ = now + kStepMs;
    PlatformFrame(shell_);
}

}  // namespace bex
