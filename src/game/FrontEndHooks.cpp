#include "game/FrontEndHooks.h"

#include "game/GameContext.h"

namespace bex {

bool FrontEndHooks::LoadingFrame() {
    return game_.loadingScreen.Frame();
}

void FrontEndHooks::LoadingWaitForRedraw() {
    game_.loadingScreen.WaitForRedraw();
}

void FrontEndHooks::SetLoadingMode(int mode) {
    game_.loadingScreen.mode = mode;
}

bool FrontEndHooks::LoadingAborted() const {
    return game_.loadingScreen.abort != 0;
}

void FrontEndHooks::ReleaseLoading() {
    game_.loadingScreen.Release();
}

void FrontEndHooks::StartLoading(int mode, int stage) {
    game_.models.SetProgressCallback(&LoadingScreen::ProgressCallback, &game_.loadingScreen);
    game_.loadingScreen.Start(mode, stage);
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

}  // namespace bex
