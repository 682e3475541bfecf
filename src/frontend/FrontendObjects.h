#pragma once
#include "frontend/demo/DemoMatch.h"
#include "frontend/demo/DemoPadWatch.h"
#include "frontend/demo/DemoRotation.h"
#include "frontend/input/MenuInput.h"
#include "frontend/input/MenuMovieList.h"
#include "frontend/lists/FrontEndLists.h"
#include "frontend/loading/LoadingScreen.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/museum/MuseumStatics.h"
#include "frontend/text/LetterFont.h"
#include "frontend/widgets/RingCamera.h"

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
    // The results screen's: the turn of its versus letters and the bob of its page arrows
    // (degrees), kept from program start.
    struct ResultsAngles {
        float vsSpin = 0.0f;
        float arrowBob = 0.0f;
    } results;
    // The attract-mode demo's, kept from program start: the presets played in this round and
    // the watch on the pads that ends a demo.
    DemoRotation demoRotation;
    DemoPadWatch demoPadWatch;
    // Options screen: kept from program start across rebuilds of the screen.
    uint8_t optionsPendingConfirm = 0;  // a plate confirm held while the list still scrolled
    int32_t optionsReturningPage = 0;   // the page whose plate returns to the list
    uint8_t optionsClosingPage = 0;     // the page whose windows are closing
    uint8_t optionsPreviousRow = 0;     // the row the row cursor slides away from
    uint8_t optionsPreviousPlayer = 0;  // the player the player cursor slides away from
    float optionsArrowAngle = 0.0f;     // the player arrows' pulse (degrees)
    float optionsPageFade = 0.0f;       // the controller page's fade-in, 0 to 10
    uint8_t optionsDrawnPage = 0;       // the page the controller page's fade belongs to
    float optionsSaveFade = 0.0f;       // the save page's fade-in, 0 to 10
    uint8_t optionsDrawnSavePage = 0;   // the page the save page's fade belongs to
    // The title match's: the ladder movie shown since the last ladder walk-in (kept across
    // visits), the turn of its versus letters (degrees) and a belt confirmed while the plates
    // still scrolled.
    uint8_t ladderMovieFlag = 0;
    float titleVsAngle = 0.0f;
    uint8_t pendingBeltConfirm = 0;
    // The museum's.
    MuseumStatics museum;
    // The editor's move preview camera, kept between visits to the editor.
    RingCamera moveRingCamera;
};

// The running game's front-end objects.
FrontendObjects& Frontend();

}  // namespace bex
