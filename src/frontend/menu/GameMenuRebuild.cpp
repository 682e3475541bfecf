#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/FrontEndLoads.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/menu/GameMenuScreens.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kGameMenuRebuildFrontEndSounds = 4;
constexpr int kRebuildLoadingMode = 6;
constexpr int kMenuChime = 100;

void StartMenuMusic() {
    Shell().sound.PlayBgm(Frontend().menu.musicNames[0].data(), 0);
}

void StartLoading() {
    LoadingScreen& loading = Frontend().loadingScreen;
    Engine().models.SetProgressCallback(&LoadingScreen::ProgressCallback, &loading);
    loading.Start(kRebuildLoadingMode, 0);
}

// Runs the loading screen to its end, however soon the loads themselves were done.
void FinishLoading() {
    LoadingScreen& loading = Frontend().loadingScreen;
    while (!loading.Frame())
        loading.WaitForRedraw();
    Engine().models.SetProgressCallback(nullptr, nullptr);
    loading.Release();
}

enum class Which { kAll, kMissing };

void Rebuild(GameMenu& menu, std::initializer_list<int> order, Which which = Which::kAll) {
    const FrontEndLoads loads;
    StartLoading();
    Frontend().lists.Load();
    for (int index : order) {
        if (which == Which::kAll || !menu.Screen(index)) RecreateScreens(menu, {index});
    }
    Shell().sound.LoadSoundGroup(kGameMenuRebuildFrontEndSounds);
    FinishLoading();
}

constexpr std::initializer_list<int> kEveryScreen = {
    GameMenu::kMainMenu,   GameMenu::kExhibition, GameMenu::kResults,
    GameMenu::kTournament, GameMenu::kEditor,     GameMenu::kMuseum,
    GameMenu::kTitleMatch, GameMenu::kOptions,    GameMenu::kNewTitle};

}  // namespace

void GameMenu::RebuildAfterExhibition() {
    Rebuild(*this, {kMainMenu, kTournament, kEditor, kMuseum, kTitleMatch, kOptions, kNewTitle});
}

void GameMenu::RebuildAfterTournament() {
    Rebuild(*this,
            {kMainMenu, kExhibition, kResults, kEditor, kMuseum, kOptions, kTitleMatch, kNewTitle});
}

void GameMenu::RebuildAfterTitleMatch() {
    Rebuild(*this,
            {kMainMenu, kExhibition, kResults, kTournament, kEditor, kMuseum, kOptions, kNewTitle});
}

// The demo's result state started the loading screen; it is only released here.
void GameMenu::RebuildAfterDemo() {
    {
        const FrontEndLoads loads;
        Frontend().lists.Load();
        RecreateScreens(*this, {kExhibition, kResults, kTournament, kEditor, kMuseum, kTitleMatch,
                                kOptions, kNewTitle});
        Shell().sound.LoadSoundGroup(kGameMenuRebuildFrontEndSounds);
    }
    Engine().models.SetProgressCallback(nullptr, nullptr);
    Frontend().loadingScreen.Release();
    Match().rules.demoFlag = 0;
}

void GameMenu::RebuildAllScreens() {
    switch (screenIndex) {
        case kExhibition:
            FreeScreens(*this, {kExhibition, kResults});
            break;
        case kTitleMatch:
            FreeScreens(*this, {kTitleMatch});
            break;
        case kTournament:
            FreeScreens(*this, {kTournament});
            break;
        default:
            // No mode kept a screen through a match here, so nothing is freed; the screens a
            // release left out are made again, so that the return never meets a freed one.
            DebugLine("GameMenu::RebuildAllScreens: screen %d kept none; only missing screens made",
                      screenIndex);
            Rebuild(*this, kEveryScreen, Which::kMissing);
            return;
    }
    Rebuild(*this, kEveryScreen);
}

namespace {

// Both returns end at the main menu with every screen made anew and the scene as it starts.
void ReturnToMainMenu(GameMenu& menu) {
    menu.RebuildAllScreens();
    menu.ClearScreen();
    if (menu.lights) menu.lights->DisableAll();
    if (menu.backgroundCamera) menu.backgroundCamera->Reset();
    menu.screenIndex = GameMenu::kMainMenu;
    if (MainMenuScreen* mainMenu = menu.MainMenu()) mainMenu->Reset();
    menu.OnScreenChange();
}

}  // namespace

void GameMenu::ReturnFromQuitMatch() {
    ReturnToMainMenu(*this);
    if (MainMenuScreen* mainMenu = MainMenu()) mainMenu->ResumeAfterQuit();
    StartMenuMusic();
}

void GameMenu::ReturnFromMatch() {
    ReturnToMainMenu(*this);
    Shell().sound.PlaySe(kMenuChime, 0, false);
    StartMenuMusic();
}

}  // namespace bex
