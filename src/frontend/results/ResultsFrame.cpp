/*
 * Runs the results as a script on one clock: a frame takes input, draws from the background
 * forward to the stamps, and then advances the clock. The window opens from 30, the stamps land at
 * 120, and 200 jumps to 300, where the clock waits for a button. The button moves it to 301 and
 * the window closes by 330. With nothing unlocked the screen leaves there; otherwise the item
 * pages follow and it leaves at 410.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kResultsMusic = 5;
constexpr int kMenuMusic = 0;
constexpr int kConfirmCue = 10;
constexpr int kStampCue = 21;
constexpr int kLeaveMovie = 0;
constexpr int kResultsMovie = 3;
constexpr float kPivotDepth = 5.0f;
constexpr int kCameraTicks = 60;

void PlayMenuMusic(int name) {
    Shell().sound.PlayBgm(Frontend().menu.musicNames[static_cast<size_t>(name)].data(), 0);
}

}  // namespace

void ResultsScreen::Frame() {
    FrontendObjects& frontend = Frontend();
    // The winning side has to be read before the stamps at 120 depend on it, and the pictures
    // loaded before they begin to fade in at 60.
    if (clockTimeline.Crossed(35.0f)) {
        PlayMenuMusic(kResultsMusic);
        ReloadPictures();
        ReadMatchResult();
    }
    SetMenuSceneStates();
    bActivePad = static_cast<int8_t>(frontend.menuInput.GetActivePad());
    const uint32_t pressed = Shell().pads.Pressed(bActivePad) & kEdges;
    // The button counts only while the clock stands at 300. The items are collected at once
    // because their count decides at 330 whether the screen leaves or goes on to the pages.
    if ((pressed & (kConfirm | kStart)) != 0 && clockTimeline.Crossed(300.0f)) {
        PlayMenuSound(kConfirmCue);
        clockTimeline.Set(301.0f);
        bPage = 0;
        flipTimeline.Set(0.0f);
        CollectNewItems();
        frontend.menuMovies.PlayEntry(kLeaveMovie);
    }
    DrawBackground();
    DrawPictures();

    // The copy is taken after the button step, so the frame that accepts the button already sees
    // 301 and goes to the closing branch.
    const float c = fClock;
    if (pWindow && c >= 30.0f && c < 330.0f) {
        if (c < 120.0f) {
            if (clockTimeline.Crossed(30.0f)) pWindow->Reset();
            pWindow->DrawOpening();
        } else if (c <= 300.0f) {
            pWindow->Draw();
        } else {
            if (clockTimeline.Crossed(301.0f)) pWindow->Reset();
            pWindow->DrawClosing();
        }
        DrawTimeAndDecision();
    }
    if (clockTimeline.Crossed(200.0f)) clockTimeline.Set(300.0f);
    SetMenuOverlayStates();
    DrawTitleBar();
    DrawBottomBar();
    if (clockTimeline.Crossed(119.0f)) PlayMenuSound(kStampCue);
    if (fClock >= 120.0f && fClock < 310.0f) {
        if (bWinningSide < kNobody) {
            DrawWinnerStamp();
            DrawLoserStamps();
        } else {
            DrawDrawStamps();
        }
    }
    if (fClock > 330.0f && fClock < 400.0f && bNewItemCount > kItemsPerPage) DrawPageArrows();
    AdvanceClock();
    if ((bNewItemCount == 0 && clockTimeline.Crossed(330.0f)) || clockTimeline.Crossed(410.0f))
        Leave();
    PassStop375();
    Shell().systemMessages.Draw();
}

// The clock stands at a stop until an event moves it on.
void ResultsScreen::AdvanceClock() {
    constexpr float kStops[] = {300.0f, 370.0f, 375.0f};
    for (float stop : kStops) {
        // Returning here is what holds the clock at a stop; a Set elsewhere has to move it off.
        if (clockTimeline.Crossed(stop)) return;
    }
    clockTimeline.Advance(Shell().frame.delta);
    for (float stop : kStops) {
        if (clockTimeline.Crossed(stop)) {
            // A step that overshoots is pulled back: from 299.5, a delta of 1 gives 300.5, which
            // becomes 300 again.
            clockTimeline.Set(stop);
            return;
        }
    }
}

void ResultsScreen::Leave() {
    Reenter();
    // Reenter puts the next mode back to kStay, so the real target must be written after it.
    bNextMode = kToMenuIntro;
    PlayMenuMusic(kMenuMusic);
}

void ResultsScreen::PassStop375() {
    // Moves the clock from 375 to 376; left at the stop, AdvanceClock would hold it there.
    if (clockTimeline.Crossed(375.0f)) clockTimeline.Set(fClock + 1.0f);
}

void ResultsScreen::DrawBackground() {
    GameMenu& menu = Frontend().menu;
    const float c = fClock;
    if (BackgroundCamera* camera = menu.backgroundCamera.get()) {
        if (c <= 60.0f) {
            camera->MoveSwingLow(kCameraTicks, 0, 0.0f, 0.0f, kPivotDepth);
        } else if (c > 300.0f && c < 370.0f) {
            if (clockTimeline.Crossed(301.0f)) camera->RestartMove();
            camera->MoveSwing(kCameraTicks, 0, 0.0f, 0.0f, kPivotDepth);
        } else if (c > 380.0f && c <= 410.0f) {
            if (clockTimeline.Crossed(382.0f)) camera->RestartMove();
            camera->MoveSwing(kCameraTicks, 0, 0.0f, 0.0f, kPivotDepth);
        }
    }
    if (c <= 330.0f) {
        Frontend().menuMovies.Play(kResultsMovie, 1);
    } else if (c < 400.0f) {
        UpdateNewItemsPage();
    }
    ClearMenuDepth();
    DrawMenuBackground(kPivotDepth);
}

}  // namespace bex
