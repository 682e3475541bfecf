#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kPivotDepth = 5.0f;
constexpr int kMoveTicks = 60;
constexpr int kWallMovie = 12;
constexpr int kMovieEnded = 8;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

enum class Move { kSwing, kSwingLow, kFlyPast };

// The camera by the main clock: [from, to] (from excluded where it says so) with the move,
// restarted when the clock crosses restart (0: never).
struct CameraMove {
    float from, to;
    bool fromIncluded, toIncluded;
    float restart;
    uint8_t direction;
    Move move;
};

constexpr CameraMove kCameraMoves[] = {
    // No restart: the swing goes on from where the main menu's swing out left it.
    {0.0f, 60.0f, true, true, 0.0f, 0, Move::kSwing},
    {120.0f, 190.0f, false, true, 122.0f, 1, Move::kSwing},
    {200.0f, 270.0f, true, false, 201.0f, 0, Move::kFlyPast},
    {300.0f, 370.0f, true, false, 301.0f, 0, Move::kSwingLow},
};

// The full movie of each movie plate, by open page 6 to 8.
constexpr int kPlateMovies[3] = {15, 13, 66};

}  // namespace

void OptionsScreen::Frame() {
    Shell().pads.SetMenuEscape(true);
    SetMenuSceneStates();
    activePad = static_cast<int8_t>(Frontend().menuInput.GetActivePad());
    DrawBackground();
    SetMenuOverlayStates();
    DrawTitleBar();
    UpdatePlateMenu();
    UpdatePage();
    RunSaveState();
    Engine().graphics.SetAlphaBlend();
    Shell().systemMessages.Draw();
    AdvanceMainClock();
    if (mainTimeline.Crossed(151.0f)) nextMode = 0;
    if (mainTimeline.Crossed(370.0f)) {
        mainTimeline.Set(120.0f);
        openPage = kNoPage;
    }
}

// The clock stands at 120 (the list) and at 280 (a movie plays) until an event moves it.
void OptionsScreen::AdvanceMainClock() {
    if (!mainTimeline.Crossed(120.0f) && !mainTimeline.Crossed(280.0f))
        mainTimeline.Advance(Shell().frame.delta);
    if (mainTimeline.Crossed(120.0f)) {
        mainTimeline.Set(120.0f);
    } else if (mainTimeline.Crossed(260.0f) || mainTimeline.Crossed(280.0f)) {
        mainTimeline.Set(280.0f);
    }
}

void OptionsScreen::MoveCamera() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    if (!camera) return;
    const float c = mainClock;
    for (const CameraMove& move : kCameraMoves) {
        if (move.restart != 0.0f && mainTimeline.Crossed(move.restart)) camera->RestartMove();
        const bool afterFrom = move.fromIncluded ? c >= move.from : c > move.from;
        const bool beforeTo = move.toIncluded ? c <= move.to : c < move.to;
        if (!afterFrom || !beforeTo) continue;
        switch (move.move) {
            case Move::kSwing:
                camera->MoveSwing(kMoveTicks, move.direction, 0.0f, 0.0f, kPivotDepth);
                break;
            case Move::kSwingLow:
                camera->MoveSwingLow(kMoveTicks, move.direction, 0.0f, 0.0f, kPivotDepth);
                break;
            case Move::kFlyPast:
                camera->MoveFlyPast(kMoveTicks, move.direction, 0.0f, 0.0f, kPivotDepth);
                break;
        }
    }
}

void OptionsScreen::DrawBackground() {
    MoveCamera();
    UpdateMovies();
    ClearMenuDepth();
    DrawMenuBackground(kPivotDepth);
}

void OptionsScreen::UpdateMovies() {
    FrontendObjects& frontend = Frontend();
    MenuMovieList& movies = frontend.menuMovies;
    const float c = mainClock;
    if (c >= 230.0f && c <= 325.0f) {
        if (mainTimeline.Crossed(280.0f)) {
            const int plate = openPage - 6;
            const int entry = plate >= 0 && plate < 3 ? kPlateMovies[plate] : -1;
            // A plate without a movie row, or a movie the layer never got, has ended: the clock
            // must not stay at a stop that takes no input.
            bool ended = entry < 0 || movies.Name(entry)[0] == '\0';
            if (!ended) {
                movies.Play(entry, 0);
                const int state = movies.GetLayerState();
                ended = state == kMovieEnded || state == 0;
            }
            if (ended) {
                mainTimeline.Set(300.0f);
                movies.EndFullScreen();
                movies.PlayEntry(kWallMovie);
                if (frontend.menu.videoWall)
                    frontend.menu.videoWall->DrawFullScreenQuad(kOpaqueBlack);
            }
        }
    } else if (backgroundMovies) {
        movies.Play(kWallMovie, 1);
    }
    if (mainTimeline.Crossed(325.0f)) Shell().sound.PlayBgm(frontend.menu.musicNames[0].data(), 0);
}

}  // namespace bex
