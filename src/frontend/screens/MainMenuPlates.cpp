/*
 * Runs the mode plates and turns pad presses into a mode. UpdatePlates follows the main clock:
 * before 120 it plays the plates' intro, after 120 it just steps them, and at the 120 hold it
 * takes input, giving it to the quit dialog while dialogClock is not 0 and to ReadModeChoice
 * otherwise. A choice ends the hold by moving the clock, and the script carries on from there.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/QuitDialog.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kCancelCue = 7;
constexpr int kCancelMovie = 65;

}  // namespace

void MainMenuScreen::UpdatePlates() {
    if (!plates) return;
    plates->SetInputEnabled(0);
    if (clock < 120.0f) {
        if (mainTimeline.Crossed(30.0f)) plates->Reset();
        plates->DrawIntroMain();
    } else if (clock != 120.0f) {
        plates->Frame();
    } else {
        plates->SetInputEnabled(1);
        if (dialogClock != 0.0f) {
            QuitDialog(*this).Run();
        } else {
            ReadModeChoice();
        }
    }
    plates->EndDraw();
}

void MainMenuScreen::ReadModeChoice() {
    uint8_t& pendingConfirm = Frontend().pendingConfirm;
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    const bool scrolling = plates->scrollClock != 0.0f;
    const int8_t plate = plates->GetCurrent();
    if (pressed & (kConfirm | kStart)) {
        if (scrolling) {
            // The plates are still moving, so the press is remembered and answered by the last
            // branch once scrollClock is back at 0.
            pendingConfirm = 1;
        } else if (plate == kQuitPlate) {
            dialogCursor = kDoNotQuit;
            previousDialogCursor = kDoNotQuit;
            // Moves the dialog clock off 0, which makes UpdatePlates run the quit dialog instead
            // of this method from the next call on.
            dialogTimeline.Advance(1.0f);
        } else {
            ChooseModePlate(plate);
        }
    } else if (pressed & kCancel) {
        // A confirm pressed while the plates scrolled goes with the menu it was pressed in.
        pendingConfirm = 0;
        // 200 starts the way back to the title; RunKeyTimes wraps the clock to 0 at 260.
        mainTimeline.Set(200.0f);
        PlayMenuSound(kCancelCue);
        Frontend().menuMovies.PlayEntry(kCancelMovie);
    } else if (pendingConfirm && !scrolling) {
        // The dialog is not opened by a confirm that was pressed before the list got there.
        if (plate == kQuitPlate) {
            pendingConfirm = 0;
        } else {
            ChooseModePlate(plate);
        }
    }
    plates->Frame();
}

void MainMenuScreen::ChooseModePlate(int8_t plate) {
    // kPlateChoices has rows for plates 0 to 5; the quit plate, 6, would read past its end.
    if (plate < 0 || plate >= kQuitPlate) return;
    plates->Reset();
    Frontend().pendingConfirm = 0;
    plates->SetInputEnabled(0);
    // AdvanceMainClock holds at 120, so 121 sets the script going again; RunKeyTimes then turns
    // the current plate into nextMode at 152.
    mainTimeline.Set(121.0f);
    const PlateChoice& choice = kPlateChoices[plate];
    PlayMenuSound(choice.cue);
    if (choice.movieEntry != kNoMovie) Frontend().menuMovies.PlayEntry(choice.movieEntry);
    Shell().sound.PreloadBgm(
        Frontend().menu.musicNames[static_cast<size_t>(choice.musicName)].data());
}

}  // namespace bex
