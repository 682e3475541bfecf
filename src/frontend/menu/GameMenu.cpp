/*
 * Creates and looks up the front end's screens by index, and resets them when the index changes.
 * MakeScreen decides which class serves an index, the screens array owns the result, and Screen
 * and the typed getters lend out raw pointers that are null while a slot is empty.
 */
#include "frontend/menu/GameMenu.h"

#include "frontend/menu/MenuLights.h"
#include "frontend/menu/StandInScreen.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/NewTitleScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "frontend/widgets/VideoWallScreen.h"

namespace bex {

// Both are defined here because the header only forward-declares the owned classes, and unique_ptr
// needs the complete types to delete them.
GameMenu::GameMenu() = default;
GameMenu::~GameMenu() = default;

void GameMenu::OnScreenChange() {
    // The main menu and the new title are left out; ApplyNextMode re-enters the main menu itself
    // where that is wanted. Slots freed for a match are skipped.
    for (int index :
         {kExhibition, kResults, kOptions, kTournament, kMuseum, kEditor, kTitleMatch}) {
        if (MenuScreen* screen = Screen(index)) screen->Reenter();
    }
    entrants.finalMatch = 0;
}

MenuScreen* GameMenu::Screen(int index) const {
    if (index < 0 || index >= kScreenCount) return nullptr;
    return screens[static_cast<size_t>(index)].get();
}

std::unique_ptr<MenuScreen> GameMenu::MakeScreen(int index) const {
    switch (index) {
        case kMainMenu:
            return std::make_unique<MainMenuScreen>();
        case kMuseum:
            return std::make_unique<MuseumScreen>();
        case kOptions:
            return std::make_unique<OptionsScreen>();
        case kResults:
            return std::make_unique<ResultsScreen>();
        case kNewTitle:
            return std::make_unique<NewTitleScreen>();
        default:
            break;
    }
    if (index < 0 || index >= kScreenCount) return nullptr;
    if (const ScreenMaker& maker = screenMakers[static_cast<size_t>(index)]) {
        if (std::unique_ptr<MenuScreen> screen = maker()) return screen;
    }
    return std::make_unique<StandInScreen>(static_cast<uint8_t>(index));
}

// Null when the slot is empty or holds another class, so callers must test the result.
MainMenuScreen* GameMenu::MainMenu() const {
    return dynamic_cast<MainMenuScreen*>(screens[kMainMenu].get());
}

NewTitleScreen* GameMenu::NewTitle() const {
    return dynamic_cast<NewTitleScreen*>(screens[kNewTitle].get());
}

ResultsScreen* GameMenu::Results() const {
    return dynamic_cast<ResultsScreen*>(screens[kResults].get());
}

}  // namespace bex
