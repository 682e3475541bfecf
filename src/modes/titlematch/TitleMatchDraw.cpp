/*
 * Draws what lies behind the title match screen and plays its music, all timed by the title clock.
 * Draw moves the background camera and picks the movie first, then draws the belt plates, the new
 * items step or game over, and the menu background last. The ladder movie flag lives in the
 * frontend objects: Draw raises it and PlayMovie reads and clears it.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kMoveTicks = 60;
// Given both to the camera moves and to DrawMenuBackground, so the two work with the same pivot.
constexpr float kPivot = 5.0f;

enum class Move { kSwing, kSwingLow, kFlyPast };

// The background camera's moves by clock range, tested in this order.
struct CameraRange {
    // Each end says for itself whether it belongs to the range. At 1360 exactly the earlier swing
    // still runs, and the next takes over just after it.
    float from;
    bool fromIncluded;
    float to;
    bool toIncluded;
    Move move;
    // The clock mark at which the move starts afresh. It has to lie inside the range, because
    // MoveCamera looks at it only for the range that holds the clock.
    float restart;
    uint8_t direction;
};

// No two ranges overlap, so the order does not affect which move is found. Keep it that way when
// adding one, since the search stops at the first match.
constexpr CameraRange kCameraRanges[] = {
    {-1e9f, true, 60.0f, true, Move::kSwing, 1.0f, 0},
    {180.0f, false, 250.0f, true, Move::kSwing, 182.0f, 0},
    {565.0f, false, 625.0f, true, Move::kFlyPast, 566.0f, 0},
    {630.0f, false, 700.0f, false, Move::kSwingLow, 631.0f, 0},
    {810.0f, true, 870.0f, true, Move::kSwing, 810.0f, 1},
    {970.0f, true, 1000.0f, true, Move::kSwing, 971.0f, 1},
    {1200.0f, true, 1260.0f, true, Move::kSwingLow, 1200.0f, 0},
    {1330.0f, true, 1360.0f, true, Move::kSwing, 1331.0f, 0},
    {1360.0f, false, 1430.0f, true, Move::kSwing, 1361.0f, 0},
    {1001.0f, true, 1065.0f, false, Move::kSwingLow, 1001.0f, 0},
    {1130.0f, false, 1165.0f, true, Move::kSwing, 1132.0f, 0},
};

bool Inside(const CameraRange& r, float t) {
    const bool afterFrom = r.fromIncluded ? t >= r.from : t > r.from;
    const bool beforeTo = r.toIncluded ? t <= r.to : t < r.to;
    return afterFrom && beforeTo;
}

constexpr int kTitleMatchDrawMenuMovie = 4;
constexpr int kTitleMatchDrawSelectMovie = 5;
constexpr int kTitleMatchDrawLadderMovie = 10;
constexpr int kTitleMatchDrawGameOverMovie = 14;

}  // namespace

// The flag is raised before PlayMovie runs, so the ladder movie starts in the very frame that
// crosses 594. Depth is cleared before the belt plates and again before the background, so neither
// is tested against the depth of what came earlier.
void TitleMatchScreen::Draw() {
    uint8_t& ladderMovie = Frontend().ladderMovieFlag;
    if (TitleClock.Crossed(594.0f)) ladderMovie = 1;
    MoveCamera();
    PlayMovie();
    const float t = clock;
    ClearMenuDepth();
    DrawBeltPlates();
    if (t > 1030.0f && t < 1165.0f) NewItemsInput();
    if (t >= 1200.0f && t <= 1410.0f) DrawGameOver();
    ClearMenuDepth();
    // Around the hand-off to the match the scene behind the wall is not drawn.
    DrawMenuBackground(kPivot, !(t >= 630.0f && t < 635.0f));
}

// Restarts the move before stepping it, so the crossing frame already shows its beginning. When
// the clock lies in no range the camera is not touched and keeps its position.
void TitleMatchScreen::MoveCamera() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    if (!camera) return;
    for (const CameraRange& range : kCameraRanges) {
        if (!Inside(range, clock)) continue;
        if (TitleClock.Crossed(range.restart)) camera->RestartMove();
        switch (range.move) {
            case Move::kSwing:
                camera->MoveSwing(kMoveTicks, range.direction, 0.0f, 0.0f, kPivot);
                break;
            case Move::kSwingLow:
                camera->MoveSwingLow(kMoveTicks, range.direction, 0.0f, 0.0f, kPivot);
                break;
            case Move::kFlyPast:
                camera->MoveFlyPast(kMoveTicks, range.direction, 0.0f, 0.0f, kPivot);
                break;
        }
        return;
    }
}

// Called every frame, and stops the movies wherever no range asks for one, as from 595 up to 670
// and between 700 and 800.
void TitleMatchScreen::PlayMovie() {
    FrontendObjects& frontend = Frontend();
    MenuMovieList& movies = frontend.menuMovies;
    const float t = clock;
    if (t > 30.0f && t < 210.0f) {
        movies.Play(kTitleMatchDrawMenuMovie, 1);
        // Only this early range lowers the flag. Until the clock comes back here, the select's
        // range below plays the ladder movie.
        frontend.ladderMovieFlag = 0;
    } else if (t >= 210.0f && t < 595.0f) {
        movies.Play(
            frontend.ladderMovieFlag ? kTitleMatchDrawLadderMovie : kTitleMatchDrawSelectMovie, 1);
    } else if (t >= 670.0f && t <= 700.0f) {
        movies.Play(kTitleMatchDrawLadderMovie, 1);
    } else if (t >= 800.0f && t <= 840.0f) {
        movies.Play(kTitleMatchDrawSelectMovie, 1);
    } else if (t > 840.0f && t < 1000.0f) {
        movies.Play(kTitleMatchDrawMenuMovie, 1);
    } else if (t >= 1230.0f && t < 1390.0f) {
        movies.Play(kTitleMatchDrawGameOverMovie, 0);
    } else if (t >= 1390.0f && t <= 1430.0f) {
        movies.Play(kTitleMatchDrawLadderMovie, 1);
    } else {
        movies.Stop();
    }
}

// Each cue fires on the frame that crosses its mark, not for as long as the clock is past it. Its
// entry is an index into the menu's music names: the cues at 650 and 1400 both play entry 8.
void TitleMatchScreen::PlayScreenMusic() {
    struct Cue {
        float at;
        int entry;
        int delay;
    };
    constexpr Cue kCues[] = {{31.0f, 2, 10}, {650.0f, 8, 0}, {1240.0f, 7, 0}, {1400.0f, 8, 0}};
    GameMenu& menu = Frontend().menu;
    for (const Cue& cue : kCues) {
        if (TitleClock.Crossed(cue.at))
            Shell().sound.PlayBgm(menu.musicNames[static_cast<size_t>(cue.entry)].data(),
                                  cue.delay);
    }
}

}  // namespace bex
