/*
 * Runs the quit dialog one frame at a time, choosing the phase from the main menu's dialog clock.
 * Run draws the window and plates for the phase, lets ReadChoice or Decide move the timeline
 * during a hold, and then advances the clock. The cursor and the texts come last, so they see the
 * clock as it stands after any decision in the same frame.
 */
#include "frontend/screens/QuitDialog.h"

#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kDecideCue = 10;
constexpr int kBackCue = 11;

}  // namespace

void QuitDialog::Run() {
    MainMenuScreen& m = menu_;
    MenuTimeline& timeline = m.dialogTimeline;
    if (MessageText* text = Frontend().menu.messageText.get()) text->SetBoxSize(15.0f, 2.0f);
    // The phase is fixed by this copy, so a jump made by ReadChoice or Decide cannot run a second
    // phase in the same frame.
    const float c = m.dialogClock;
    if (c < kChoiceHold) {
        if (timeline.Crossed(1.0f)) {
            m.plates->Reset();
            m.dialogWindow->Reset();
        }
        m.dialogWindow->DrawOpening();
        m.plates->DrawChosen();
    } else if (c == kChoiceHold) {
        m.dialogWindow->Draw();
        m.plates->DrawChosen();
        // Buttons count only while the cursor rests; during a slide the choice waits.
        if (m.cursorMoveClock == 0.0f) ReadChoice();
    } else if (c < kDecisionHold) {
        m.dialogWindow->Draw();
    } else if (c == kDecisionHold) {
        m.dialogWindow->Draw();
        Decide();
    } else if (c < kClosed) {
        if (timeline.Crossed(62.0f)) {
            m.plates->Reset();
            m.dialogWindow->Reset();
        }
        m.dialogWindow->DrawClosing();
        m.plates->DrawReturn();
    }
    AdvanceClock();
    if (m.dialogClock >= kClosed) {
        timeline.Set(0.0f);
        // Both quitting rows also move the main timeline to 1000; "Do not quit" only closes the
        // dialog.
        if (m.dialogCursor == MainMenuScreen::kSaveAndQuit ||
            m.dialogCursor == MainMenuScreen::kQuitWithoutSaving) {
            m.mainTimeline.Set(1000.0f);
        }
    }
    DrawCursor();
    if (m.dialogClock > 30.0f && m.dialogClock <= kDecisionHold) DrawTexts();
}

void QuitDialog::ReadChoice() {
    MainMenuScreen& m = menu_;
    const uint32_t pressed = Shell().pads.Pressed(m.activePad) & kEdges;
    if (pressed & (kConfirm | kStart)) {
        // 51 lies just past the hold: a clock left on 50 would never be advanced.
        m.dialogTimeline.Set(51.0f);
        PlayMenuSound(kDecideCue);
    } else if (pressed & kCancel) {
        m.plates->Reset();
        m.dialogWindow->Reset();
        // Cancelling jumps past the hold at 60, so Decide never runs, and the cursor is put on "Do
        // not quit" so that the close at 110 does not quit.
        m.dialogTimeline.Set(61.0f);
        m.dialogCursor = MainMenuScreen::kDoNotQuit;
        PlayMenuSound(kBackCue);
    }
}

// "Save and quit" waits for the save; one that fails or is cancelled goes back to the choice.
void QuitDialog::Decide() {
    MainMenuScreen& m = menu_;
    if (m.dialogCursor != MainMenuScreen::kSaveAndQuit) {
        m.dialogTimeline.Advance(1.0f);
        return;
    }
    SaveFlow& save = Shell().saveFlow;
    // While this returns false the clock stays on 60, so the call is repeated next frame.
    if (!save.SaveSystemToDevice()) return;
    if (save.result) {
        m.dialogTimeline.Advance(1.0f);
    } else {
        m.dialogTimeline.Set(kChoiceHold);
    }
}

// Closed (0) and the two holds keep the clock still; the holds are set again once crossed.
void QuitDialog::AdvanceClock() {
    MainMenuScreen& m = menu_;
    MenuTimeline& timeline = m.dialogTimeline;
    const float c = m.dialogClock;
    if (c == 0.0f || c == kChoiceHold || c == kDecisionHold) return;
    timeline.Advance(Shell().frame.delta);
    // A step rarely lands exactly on a hold, and Run tests for equality, so 49.5 plus 1 is pulled
    // back from 50.5 to 50. Testing 50 first means a step that passes both holds still stops at
    // the choice.
    if (timeline.Crossed(kChoiceHold)) {
        timeline.Set(kChoiceHold);
    } else if (timeline.Crossed(kDecisionHold)) {
        timeline.Set(kDecisionHold);
    }
}

}  // namespace bex
