#include "arena/hud/PauseMenu.h"

namespace bex {

bool PauseMenu::Load() {
    return true;
}

void PauseMenu::Reset() {}
void PauseMenu::Frame() {}
void PauseMenu::DrawOverlay() {}

bool PauseMenu::CheckPadRemoved() {
    return true;
}

}  // namespace bex
