/*
 * Frees the front end's screens and shared objects, and makes single screens anew. Whatever is
 * freed goes through its own Release before deletion and leaves a null pointer. Before a match the
 * list models go first, then the listed screens; the slots left empty are filled again through
 * RecreateScreens on the way back.
 */
#include "frontend/menu/GameMenu.h"

#include "frontend/menu/GameMenuScreens.h"

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// Release, then deletion; an object freed before (around a match) is skipped.
template <class Object>
void Free(std::unique_ptr<Object>& object) {
    if (!object) return;
    object->Release();
    // The null left here lets a later Free of the same slot return at once, as when Release runs
    // after a match release.
    object.reset();
}
}  // namespace

void GameMenu::Release() {
    Shell().settings.DetachEditBuffer();
    Frontend().lists.ReleaseModels();
    Free(messageText);
    Free(backgroundCamera);
    Free(lights);
    for (int index : {kExhibition, kTournament, kResults, kOptions, kMuseum, kEditor, kMainMenu,
                      kTitleMatch, kNewTitle}) {
        Free(screens[static_cast<size_t>(index)]);
    }
    Free(textRenderer);
    Free(faceBatch);
    Free(videoWall);
    DetachDepthSurface();
}

void FreeScreens(GameMenu& menu, std::initializer_list<int> order) {
    for (int index : order)
        Free(menu.screens[static_cast<size_t>(index)]);
}

void RecreateScreens(GameMenu& menu, std::initializer_list<int> order) {
    for (int index : order) {
        std::unique_ptr<MenuScreen>& screen = menu.screens[static_cast<size_t>(index)];
        // Freed before MakeScreen runs, so the old and the new screen never hold their loads
        // together.
        Free(screen);
        screen = menu.MakeScreen(index);
        // Init is called through the slot untested, so each index passed must be one that
        // MakeScreen builds a screen for.
        screen->Init();
    }
}

// Each keeps the screens of the mode that starts the match; the shared objects stay.
void GameMenu::ReleaseForExhibitionMatch() {
    Frontend().lists.ReleaseModels();
    // kExhibition and kResults stay; RebuildAllScreens frees that same pair for this mode.
    FreeScreens(*this,
                {kMainMenu, kOptions, kTournament, kEditor, kMuseum, kTitleMatch, kNewTitle});
}

void GameMenu::ReleaseForTournamentMatch() {
    Frontend().lists.ReleaseModels();
    FreeScreens(*this, {kMainMenu, kExhibition, kResults, kEditor, kMuseum, kOptions, kTitleMatch,
                        kNewTitle});
}

void GameMenu::ReleaseForTitleMatch() {
    Frontend().lists.ReleaseModels();
    FreeScreens(*this, {kMainMenu, kExhibition, kResults, kTournament, kEditor, kMuseum, kOptions,
                        kNewTitle});
}

void GameMenu::ReleaseForDemoMatch() {
    Frontend().lists.ReleaseModels();
    // Only the main menu screen stays, so RebuildAfterDemo leaves it out of its list.
    FreeScreens(*this, {kExhibition, kResults, kTournament, kEditor, kMuseum, kOptions, kTitleMatch,
                        kNewTitle});
}

}  // namespace bex
