#pragma once
#include "frontend/demo/DemoMatch.h"
#include "frontend/input/MenuInput.h"
#include "frontend/input/MenuMovieList.h"
#include "frontend/lists/FrontEndLists.h"
#include "frontend/loading/LoadingScreen.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/museum/MuseumStatics.h"
#include "frontend/text/LetterFont.h"

namespace bex {

// The front end's global objects, in the game's construction order.
struct FrontendObjects {
    FrontendObjects() = default;
    FrontendObjects(const FrontendObjects&) = delete;
    FrontendObjects& operator=(const FrontendObjects&) = delete;

    FrontEndLists lists;
    MenuInput menuInput;
    MenuMovieList menuMovies;
    // The menu movie driver: its first start is once per program, not once per menu.
    MenuMovieDriver movieDriver;
    GameMenu menu;
    LoadingScreen loadingScreen;
    DemoMatch demo;
    LetterFont letterFont;
    // Kept from program start, whatever screen or match comes between: the menu lights' sweep
    // counter (degrees) and the edited name's cursor blink phase (degrees).
    float sweepCounter = 0.0f;
    float editBlinkPhase = 0.0f;
    // A confirm pressed on the main menu while its plates were still scrolling, carried out
    // once they stop.
    uint8_t pendingConfirm = 0;
    // The exhibition's: a match type confirmed while its plates still scrolled, the row the rule
    // cursor slides away from, and the turn of the versus letters (degrees).
    uint8_t pendingTypeConfirm = 0;
    uint8_t cursorOriginRow = 0;
    float vsAngle = 0.0f;
    // The museum's.
    MuseumStatics museum;
};

// The running game's front-end objects.
FrontendObjects& Frontend();

}  // namespace bex
