#include "frontend/DemoMatch.h"

#include "game/GameContext.h"

namespace bex {

// Without demo presets the demo cannot start; the front end carries on.
void DemoMatch::SetUp() {
    Ctx().root.state = RootState::kMenu;
}

}  // namespace bex
