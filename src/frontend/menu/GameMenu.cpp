// Owner: fe-menu
#include "frontend/menu/GameMenu.h"

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/MenuLights.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "frontend/widgets/VideoWallScreen.h"

namespace bex {

GameMenu::GameMenu() = default;
GameMenu::~GameMenu() = default;

bool GameMenu::Init() {
    editBuffer.fill(0);
    Shell().settings.AttachEditBuffer(editBuffer);
    screenIndex = kNewTitle;
    return true;
}

void GameMenu::Frame() {
    Engine().graphics.Clear(0xFF000000u, 1.0f, 0);
}

void GameMenu::Release() {
    Shell().settings.DetachEditBuffer();
}
void GameMenu::OnScreenChange() {}
void GameMenu::ClearScreen() {}
void GameMenu::DetachDepthSurface() {}
void GameMenu::SetMenuRenderStates() {}
void GameMenu::SaveRenderStates() {}
void GameMenu::RestoreRenderStates() {}
void GameMenu::LoadMenuMusicList() {}

MenuScreen* GameMenu::Screen(int index) const {
    if (index < 0 || index >= kScreenCount) return nullptr;
    return screens[static_cast<size_t>(index)].get();
}

MainMenuScreen* GameMenu::MainMenu() const {
    return static_cast<MainMenuScreen*>(screens[kMainMenu].get());
}

}  // namespace bex
