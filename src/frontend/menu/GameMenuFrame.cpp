#include "frontend/menu/GameMenu.h"

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/screens/MainMenuScreen.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kMenuFieldOfView = 45.0f;
constexpr float kStoredFieldOfView = 32.0f;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

}  // namespace

void GameMenu::Frame() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    FrontendObjects& frontend = Frontend();
    GraphicsDevice& graphics = engine.graphics;
    RenderDevice* device = shell.app.Device();

    if (device) device->SetTexture(0, nullptr);
    // The frame is drawn with the 45-degree projection; 32 is what the rest of the game expects
    // to find stored.
    graphics.fieldOfView = kMenuFieldOfView;
    graphics.SetProjection();
    graphics.fieldOfView = kStoredFieldOfView;
    frontend.menuInput.ResetCamera();
    frontend.menuInput.UpdateRepeat();
    SetMenuRenderStates();
    engine.models.skipAlphaStates = 1;
    engine.models.skipLightingStates = 1;
    if (lights) {
        lights->DisableAll();
        lights->SetMainLight();
    }
    if (device) {
        device->SetTextureStageState(0, TextureStageState::AddressU,
                                     StateValue(TextureAddress::Wrap));
        device->SetTextureStageState(0, TextureStageState::AddressV,
                                     StateValue(TextureAddress::Wrap));
    }
    ClearScreen();
    engine.camera.ApplyViewport();
    graphics.BeginScene();
    graphics.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer | ClearFlag::kStencil,
                   kOpaqueBlack, 1.0f, 0);
    Match().stage.camera->ApplyView();
    engine.camera.ApplySubViewport();

    RunScreen();
    if (screenIndex != lastScreenIndex) OnScreenChange();
    lastScreenIndex = screenIndex;
    graphics.EndScene();
}

// A screen that is not there (freed around a match and not yet rebuilt) is not run: the
// cleared frame is shown.
void GameMenu::RunScreen() {
    MenuScreen* screen = Screen(screenIndex);
    if (!screen) return;
    screen->Frame();
    ApplyNextMode(screen->NextMode());
}

void GameMenu::ApplyNextMode(uint8_t reported) {
    const int8_t running = screenIndex;
    if (reported == static_cast<uint8_t>(running)) {
        badReport_ = -1;
        return;
    }
    const bool mayRestart = running == kTitleMatch || running == kTournament || running == kResults;
    const bool valid = reported < kScreenCount || (reported == kRestartMainMenu && mayRestart);
    // A value no screen handles would show black frames for ever; the screen keeps running.
    if (!valid) {
        const int report = running * 256 + reported;
        if (badReport_ != report) {
            DebugLine("GameMenu: screen %d reported next mode %u; it keeps running", running,
                      reported);
        }
        badReport_ = report;
        return;
    }
    badReport_ = -1;
    MainMenuScreen* mainMenu = MainMenu();
    if (reported == kRestartMainMenu) {
        if (mainMenu) mainMenu->ReenterFromStart();
        screenIndex = kMainMenu;
        return;
    }
    // The results and the new title hand over to the main menu where it stands.
    if (reported == kMainMenu && running != kResults && running != kNewTitle && mainMenu) {
        mainMenu->Reenter();
    }
    screenIndex = static_cast<int8_t>(reported);
}

}  // namespace bex
