// The drawing by phase of the main clock: background camera, movie, music and the pieces of
// each phase in their order.
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Draws each frame of the tournament screen by comparing fMainClock with fixed ranges. Draw moves
// the camera, picks the movie, clears the depth, draws the pieces of the current phase and ends
// with the background. MoveCamera takes its moves from the table below, while PlayPhaseMovie and
// PlayPhaseMusic choose by clock value. The clock can be held or set back, so a phase may stand
// still or come round again for the next match.
constexpr float kPivot = 5.0f;
constexpr int kSwingTicks = 60;
constexpr int kDescendTicks = 55;
constexpr uint8_t kForward = 0;
constexpr uint8_t kBackward = 1;
constexpr float kNoRestart = -1.0f;

constexpr int kKindMenuMovie = 6;
constexpr int kTournamentDrawEditingMovie = 7;
constexpr int kBracketMovie = 11;

enum class Move { kSwing, kSwingLow, kDescend };

// The background camera's moves by clock range, tested in this order.
struct CameraRange {
    float from;
    // Whether the clock value from itself belongs to the range. The value to is included in every
    // case.
    bool fromIncluded;
    float to;
    Move move;
    int ticks;
    uint8_t direction;
    // Clock value whose crossing starts the move afresh, or kNoRestart to let the camera carry on
    // from where it is.
    float restart;
};

// The clock is held at 400 for the side selection. That range therefore leaves 400 out and
// restarts at 401, so the camera stands still until the clock is let go.
constexpr CameraRange kCameraRanges[] = {
    {0.0f, false, 60.0f, Move::kSwing, kSwingTicks, kForward, kNoRestart},
    {150.0f, true, 210.0f, Move::kSwing, kSwingTicks, kForward, 150.0f},
    {400.0f, false, 460.0f, Move::kDescend, kDescendTicks, kForward, 401.0f},
    {461.0f, false, 520.0f, Move::kSwingLow, kSwingTicks, kForward, kNoRestart},
    {650.0f, false, 710.0f, Move::kSwing, kSwingTicks, kForward, 651.0f},
    {720.0f, true, 750.0f, Move::kSwing, kSwingTicks, kForward, 720.0f},
    {1000.0f, true, 1040.0f, Move::kSwing, kSwingTicks, kBackward, kNoRestart},
    {2000.0f, true, 2030.0f, Move::kSwing, kSwingTicks, kBackward, 2000.0f},
    {3100.0f, true, 3130.0f, Move::kSwing, kSwingTicks, kBackward, 3100.0f},
};

bool Inside(const CameraRange& r, float t) {
    return (r.fromIncluded ? t >= r.from : t > r.from) && t <= r.to;
}

void Step(BackgroundCamera& camera, Move move, int ticks, uint8_t direction) {
    switch (move) {
        case Move::kSwing:
            camera.MoveSwing(ticks, direction, 0.0f, 0.0f, kPivot);
            break;
        case Move::kSwingLow:
            camera.MoveSwingLow(ticks, direction, 0.0f, 0.0f, kPivot);
            break;
        case Move::kDescend:
            camera.MoveFlyPast(ticks, direction, 0.0f, 0.0f, kPivot);
            break;
    }
}

}  // namespace

void TournamentScreen::Draw() {
    MoveCamera();
    PlayPhaseMovie();
    ClearMenuDepth();
    const float t = fMainClock;
    if ((t >= 0.0f && t < 180.0f) || (t >= 1000.0f && t <= 1035.0f) ||
        (t >= 2000.0f && t <= 2030.0f))
        KindMenuFrame();
    if (t >= 180.0f && t <= 330.0f) {
        // This changes the entrants from within the drawing. It comes before DrawKindBoard and
        // DrawEntrantPictures so that the first frame of the board already has the seconds preset,
        // and each new crossing of 180 presets them again.
        if (mainClock.Crossed(180.0f)) PresetNoSeconds();
        DrawKindBoard();
    }
    const auto versus = [this] {
        if (bKind < 2) {
            DrawVersusUnits();
        } else if (bKind == 2) {
            DrawVersusTriple();
        } else {
            DrawVersusFourWay();
        }
    };
    if (t > 330.0f && t < 430.0f) {
        // The board's leaving pieces and the versus pieces overlap until 360, with the board drawn
        // first.
        if (t < 360.0f) {
            if (bKind < 2) {
                DrawBoardLeavingUnits();
            } else if (bKind == 2) {
                DrawBoardLeavingTriple();
            } else {
                DrawBoardLeavingFourWay();
            }
        }
        versus();
    } else if (t >= 3000.0f && t < 3120.0f) {
        versus();
    }
    // At 310 the pictures pass from entrants to bracket nodes, while the board beneath them stays
    // until 330. A next match starts at 310 and so shows only the node pictures.
    if (t >= 180.0f && t < 310.0f) DrawEntrantPictures();
    if (t >= 310.0f && t <= 330.0f) DrawNodePictures();
    // The cast drops the fraction, so the highlight gets steps 0 to 19: a clock of 315.5 gives 5.
    if (t > 310.0f && t < 330.0f) DrawMatchHighlight(static_cast<int>(t - 310.0f));
    if ((t >= 350.0f && t <= 430.0f) || (t >= 3000.0f && t <= 3120.0f)) DrawVsLetter();
    if (t > 460.0f && t < 680.0f) DrawResultBracket();
    if (t > 680.0f && t < 750.0f) NewItemsFrame();
    // Clears the depth left by the pieces above before the background is drawn.
    ClearMenuDepth();
    DrawMenuBackground(kPivot);
}

void TournamentScreen::MoveCamera() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    if (!camera) return;
    // Leaving the editing the camera swings back while the clock stands at its hold.
    if (HeldAt(270.0f) && !LeaveTimerIdle()) {
        Step(*camera, Move::kSwing, kSwingTicks, kBackward);
        return;
    }
    // The first range that holds the clock is used and ends the search. A restart comes before the
    // step, so the step already belongs to the fresh move.
    for (const CameraRange& range : kCameraRanges) {
        if (!Inside(range, fMainClock)) continue;
        if (range.restart != kNoRestart && mainClock.Crossed(range.restart)) camera->RestartMove();
        Step(*camera, range.move, range.ticks, range.direction);
        return;
    }
}

void TournamentScreen::PlayPhaseMovie() {
    MenuMovieList& movies = Frontend().menuMovies;
    const float t = fMainClock;
    // The flag is cleared in the kind menu and set when the clock crosses 429. Later matches come
    // back through 310 with it set, and so get the bracket movie in place of the editing one.
    const int editingMovie = bFirstMatchReached ? kBracketMovie : kTournamentDrawEditingMovie;
    if (t > 0.0f && t < 180.0f) {
        movies.Play(kKindMenuMovie, 1);
        bFirstMatchReached = 0;
    } else if (t >= 180.0f && t < 430.0f) {
        // Stops the movie once on this crossing. The new flag reaches editingMovie on the next
        // call, since that was chosen above.
        if (mainClock.Crossed(429.0f)) {
            bFirstMatchReached = 1;
            movies.Stop();
        } else {
            movies.Play(editingMovie, 1);
        }
    } else if (t >= 490.0f && t < 680.0f) {
        movies.Play(kBracketMovie, 1);
    } else if ((t >= 1000.0f && t <= 1040.0f) || (t >= 2000.0f && t <= 2030.0f)) {
        movies.Play(kKindMenuMovie, 1);
    } else if (t >= 3000.0f && t <= 3120.0f) {
        movies.Play(editingMovie, 1);
    } else {
        movies.Stop();
    }
}

void TournamentScreen::PlayPhaseMusic() {
    struct Cue {
        float at;
        int entry;
        int delay;
    };
    // Each cue fires as the clock crosses its value. A next match sets the clock back to 310, so
    // the cue at 510 comes again after every match, while the one at 35 does not.
    constexpr Cue kCues[] = {{35.0f, 3, 10}, {510.0f, 6, 0}};
    GameMenu& menu = Frontend().menu;
    for (const Cue& cue : kCues) {
        if (mainClock.Crossed(cue.at))
            Shell().sound.PlayBgm(menu.musicNames[static_cast<size_t>(cue.entry)].data(),
                                  cue.delay);
    }
}

}  // namespace bex
