/*
 * Draws the menu's picture for the current main clock: DrawScene moves the background camera,
 * keeps the right movie running, draws the title or the plates, and puts the background in last.
 * The tables hold the script as clock times, so a jump made by another step, such as the start
 * prompt's to 6, picks its camera move and movie without further calls. Neither of the holds, 5
 * and 120, lies inside a camera move.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kPivotDepth = 5.0f;

enum class Move { kSwing, kSwingLow, kFlyPast };

// The camera moves of the script: each restarts at its start time and runs for its duration.
struct CameraMove {
    float start;
    int duration;
    uint8_t direction;
    Move move;
};

// The spans do not overlap, so at most one move runs in a frame; the swing from 201 lasts until
// 258, before the clock wraps at 260.
constexpr CameraMove kCameraMoves[] = {
    {6.0f, 60, 0, Move::kSwing},      {122.0f, 60, 0, Move::kSwing},
    {201.0f, 57, 1, Move::kSwing},    {301.0f, 60, 1, Move::kSwing},
    {500.0f, 60, 0, Move::kFlyPast},  {600.0f, 60, 0, Move::kSwingLow},
    {700.0f, 60, 0, Move::kSwingLow}, {1001.0f, 55, 0, Move::kFlyPast},
};

// The background movie by the main clock: [from, to) plays the entry; a stop time stops it.
struct MovieSpan {
    float from, to;
    int entry;
};

constexpr MovieSpan kMovieSpans[] = {
    {0.0f, 30.0f, 65},   {30.0f, 145.0f, 0},   {155.0f, 225.0f, 0},  {225.0f, 330.0f, 65},
    {330.0f, 360.0f, 0}, {360.0f, 530.0f, 65}, {700.0f, 1031.0f, 0},
};
constexpr float kMovieStops[] = {145.0f, 530.0f, 1031.0f};

}  // namespace

void MainMenuScreen::MoveCamera() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    if (!camera) return;
    for (const CameraMove& move : kCameraMoves) {
        // The move restarts in the frame that reaches its start time. The span check below is half
        // open, so the first move runs from 6 up to but not including 66.
        if (mainTimeline.Crossed(move.start)) camera->RestartMove();
        if (clock < move.start || clock >= move.start + static_cast<float>(move.duration)) continue;
        switch (move.move) {
            case Move::kSwing:
                camera->MoveSwing(move.duration, move.direction, 0.0f, 0.0f, kPivotDepth);
                break;
            case Move::kSwingLow:
                camera->MoveSwingLow(move.duration, move.direction, 0.0f, 0.0f, kPivotDepth);
                break;
            case Move::kFlyPast:
                camera->MoveFlyPast(move.duration, move.direction, 0.0f, 0.0f, kPivotDepth);
                break;
        }
    }
}

void MainMenuScreen::PlayBackgroundMovie() {
    MenuMovieList& movies = Frontend().menuMovies;
    // Stop times are checked first and end the work for this frame. After 145 no span matches
    // until 155, so no movie is started in that gap.
    for (float stop : kMovieStops) {
        if (mainTimeline.Crossed(stop)) {
            movies.Stop();
            return;
        }
    }
    if (clock > 530.0f && clock < 700.0f) return;
    for (const MovieSpan& span : kMovieSpans) {
        // The end is left out so that neighbouring spans do not both match: at 30, entry 65 is
        // over and entry 0 takes its place.
        if (clock >= span.from && clock < span.to) {
            movies.Play(span.entry, 1);
            return;
        }
    }
}

void MainMenuScreen::DrawScene() {
    MoveCamera();
    PlayBackgroundMovie();
    ClearMenuDepth();
    const float c = clock;
    // At most one of the two is drawn: 20 shows the title, 100 the plates, and 160 neither, since
    // the plates' range ends before 150 and resumes after 185.
    if (c < 30.0f || (c >= 230.0f && c <= 260.0f) || (c > 460.0f && c <= 525.0f) ||
        (c > 630.0f && c <= 660.0f)) {
        DrawTitle();
    } else if ((c >= 30.0f && c < 150.0f) || (c > 185.0f && c < 230.0f) ||
               (c > 260.0f && c <= 460.0f) || (c > 730.0f && c <= 1030.0f)) {
        UpdatePlates();
    }

    if (!Frontend().menu.backgroundCamera) return;
    ClearMenuDepth();
    DrawMenuBackground(kPivotDepth);
}

}  // namespace bex
