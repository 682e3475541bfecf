#include "frontend/loading/LoadingScreen.h"

namespace bex {

void LoadingScreen::Start(int newMode, int newStage) {
    mode = newMode;
    abort = 0;
    stage = newStage;
}

void LoadingScreen::ProgressCallback(void* user) {
    if (user) static_cast<LoadingScreen*>(user)->Frame();
}

}  // namespace bex
