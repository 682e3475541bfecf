#include "game/FrontEndHooks.h"

#include "game/GameContext.h"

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

}  // namespace bex
