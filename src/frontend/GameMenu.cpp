/*
 * Tracks whether the menu is initialised and clears each frame to opaque black, resetting depth to
 * 1.
 */
#include "frontend/GameMenu.h"

#include "engine/EngineObjects.h"

namespace bex {

bool GameMenu::Init() {
    initialised_ = true;
    screen_ = 0;
    return true;
}

void GameMenu::Frame() {
    Engine().graphics.Clear(0xFF000000u, 1.0f, 0);
}

void GameMenu::Release() {
    initialised_ = false;
}

}  // namespace bex
