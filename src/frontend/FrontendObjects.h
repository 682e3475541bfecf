#pragma once
#include "frontend/demo/DemoMatch.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/text/LetterFont.h"
#include "frontend/loading/LoadingScreen.h"

namespace bex {

// The front end's global objects, in the game's construction order.
struct FrontendObjects {
    FrontendObjects() = default;
    FrontendObjects(const FrontendObjects&) = delete;
    FrontendObjects& operator=(const FrontendObjects&) = delete;

    GameMenu menu;
    LoadingScreen loadingScreen;
    DemoMatch demo;
    LetterFont letterFont;
};

// The running game's front-end objects.
FrontendObjects& Frontend();

}  // namespace bex
