#include "frontend/demo/DemoMatch.h"

#include "shell/ShellObjects.h"

namespace bex {

// Without demo presets the demo cannot start; the front end carries on.
void DemoMatch::SetUp() {
    Shell().root.state = RootState::kMenu;
}

}  // namespace bex
