/*
 * Runs the moving backdrop of the screen: the camera, the menu movie, the match type menu while
 * its clock ranges last, and the menu background. MoveCamera and PlayMovie both choose what to do
 * from fClock, and bBackRequest turns the camera's direction.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "modes/exhibition/ExhibitionScreen.h"

namespace bex {

namespace {

constexpr int kMoveTicks = 60;
constexpr float kPivot = 5.0f;
constexpr int kMenuMovie = 1;
constexpr int kSelectMovie = 2;

}  // namespace

void ExhibitionScreen::Draw() {
    MoveCamera();
    PlayMovie();
    ClearMenuDepth();
    if ((fClock >= -180.0f && fClock < 30.0f) || (fClock >= 2000.0f && fClock < 2030.0f))
        MatchTypeMenu();
    ClearMenuDepth();
    DrawMenuBackground(kPivot);
}

void ExhibitionScreen::MoveCamera() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    if (!camera) return;
    // Each value lies just inside a range below, such as 121 in the move that ends at 180, so a
    // move starts afresh once as the clock enters it.
    for (float restart : {1.0f, 121.0f, 241.0f, 361.0f, 2001.0f}) {
        if (clockTimeline.Crossed(restart)) camera->RestartMove();
    }
    const float c = fClock;
    const uint8_t back = bBackRequest;
    auto swing = [&](uint8_t direction) {
        camera->MoveSwing(kMoveTicks, direction, 0.0f, 0.0f, kPivot);
    };
    if (c >= -180.0f && c <= -150.0f) {
        swing(back);
    } else if (c >= -45.0f && c <= 0.0f && back == 1) {
        swing(1);
    } else if ((c > 0.0f && c <= 60.0f) || (c > 120.0f && c <= 180.0f)) {
        swing(back);
    } else if (c > 240.0f && c <= 300.0f) {
        if (back == 1) {
            swing(1);
        } else {
            camera->MoveFlyPast(kMoveTicks, 0, 0.0f, 0.0f, kPivot);
        }
    } else if (c > 360.0f && c <= 400.0f) {
        if (back == 1) {
            swing(1);
        } else {
            camera->MoveSwingLow(kMoveTicks, 0, 0.0f, 0.0f, kPivot);
        }
    } else if (c >= 2000.0f && c <= 2030.0f) {
        swing(1);
    }
}

void ExhibitionScreen::PlayMovie() {
    MenuMovieList& movies = Frontend().menuMovies;
    // From 270 up to 2000 neither range below matches, so no movie is started again after this
    // stop.
    if (clockTimeline.Crossed(270.0f)) {
        movies.Stop();
        return;
    }
    const float c = fClock;
    if ((c > -180.0f && c < 30.0f) || (c >= 2000.0f && c < 2030.0f)) {
        movies.Play(kMenuMovie, 1);
    } else if (c >= 30.0f && c < 270.0f) {
        movies.Play(kSelectMovie, 1);
    }
}

}  // namespace bex
