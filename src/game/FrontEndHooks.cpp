/*
 * Passes the match states' requests on to the loading screen, demo and menu of the game context,
 * and to ResultScene. It keeps no state of its own, so a call acts directly on the live objects.
 */
#include "game/FrontEndHooks.h"

#include "frontend/resultscene/ResultScene.h"
#include "game/GameContext.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace bex {

bool FrontEndHooks::LoadingFrame() {
    return game_.loadingScreen.Frame();
}

void FrontEndHooks::LoadingWaitForRedraw() {
    game_.loadingScreen.WaitForRedraw();
}

void FrontEndHooks::SetLoadingOverlay(int arg) {
    game_.loadingScreen.nOverlayArg = arg;
}

bool FrontEndHooks::LoadingAborted() const {
    return game_.loadingScreen.bAbort != 0;
}

void FrontEndHooks::ReleaseLoading() {
    game_.loadingScreen.Release();
}

void FrontEndHooks::StartLoading(int mode, int overlayArg) {
    // The callback is installed before the screen starts, so that it is in place for the loading
    // that follows.
    game_.models.SetProgressCallback(&LoadingScreen::ProgressCallback, &game_.loadingScreen);
    game_.loadingScreen.Start(mode, overlayArg);
}

bool FrontEndHooks::DemoInterrupted() {
    return game_.demo.Interrupted();
}

bool FrontEndHooks::DemoEndOnInputOrTimeout() {
    return game_.demo.EndOnInputOrTimeout();
}

void FrontEndHooks::ReturnFromMatch() {
    game_.menu.ReturnFromMatch();
}

void FrontEndHooks::ReturnFromQuitMatch() {
    game_.menu.ReturnFromQuitMatch();
}

int FrontEndHooks::MenuScreen() {
    return game_.menu.GetScreen();
}

int FrontEndHooks::ChooseResultScene() {
    return ResultScene::Choose();
}

void FrontEndHooks::SetUpResultScene() {
    // The cast gives null when the slot is empty or holds another type of screen, and the result
    // scene is then set up with belt -1.
    const auto* title =
        dynamic_cast<const TitleMatchScreen*>(game_.menu.Screen(GameMenu::kTitleMatch));
    ResultScene::SetUp(title ? title->belt : -1);
}

bool FrontEndHooks::StartResultScene() {
    return ResultScene::Start();
}

void FrontEndHooks::DrawResultScene() {
    ResultScene::Draw();
}

void FrontEndHooks::StepResultScene() {
    ResultScene::Step();
}

}  // namespace bex
