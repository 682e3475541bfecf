/*
 * Draws and answers the two Yes/No dialogs of the superstar select, one to confirm and one to
 * quit. Both share one window and one cursor, and TitleClock alone decides which dialog is showing
 * and whether it is opening, open or closing. Each draw method picks the phase, draws window, text
 * and cursor, and reads input only while the clock stands exactly on its hold, 360 or 430. An
 * answer just moves the clock, and the frame script plays the rest from there.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuPictureQuad.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/YesNoDialogText.h"
#include "modes/shared/YesNoGlide.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kConfirmMessage = 64;
constexpr int kQuitMessage = 65;
constexpr int kToggleCue = 9;
constexpr int kYesNoDialogsAnswerCue = 10;
constexpr int kYesNoDialogsBackCue = 11;
constexpr int kLeaveSelectMovie = 4;
constexpr float kCursorDepth = -60.5f;
constexpr float kYesNoDialogsYesY = -1.25f;
constexpr float kYesNoDialogsNoY = -4.25f;
constexpr uint8_t kYesNoDialogsYes = 0;
constexpr uint8_t kYesNoDialogsNo = 1;

enum class DialogPhase { kHidden, kOpening, kOpen, kClosing };

// The end is excluded, so at 360 a dialog is open and no longer opening, and neighbouring ranges
// do not overlap.
bool In(float t, float from, float to) {
    return t >= from && t < to;
}

void DrawPhase(MenuWindowFrame& window, DialogPhase phase) {
    switch (phase) {
        case DialogPhase::kHidden:
            break;
        case DialogPhase::kOpening:
            window.DrawOpening();
            break;
        case DialogPhase::kOpen:
            window.Draw();
            break;
        case DialogPhase::kClosing:
            window.DrawClosing();
            break;
    }
}

}  // namespace

// Time 330 to 360 opens the dialog and 360 is the wait for an answer. No closes it over 370 to
// 400; Yes takes the separate stretch from 470, closing over 480 to 510.
void TitleMatchScreen::DrawConfirmDialog() {
    if (!dialogWindow) return;
    const float t = clock;
    DialogPhase phase = DialogPhase::kHidden;
    if (In(t, 330.0f, 360.0f)) {
        if (TitleClock.Crossed(330.0f)) {
            dialogWindow->Reset();
            // The confirm dialog starts on No each time it opens.
            yesNoCursor = kYesNoDialogsNo;
        }
        phase = DialogPhase::kOpening;
    } else if (In(t, 360.0f, 370.0f) || In(t, 470.0f, 480.0f)) {
        phase = DialogPhase::kOpen;
    } else if (In(t, 370.0f, 400.0f) || In(t, 480.0f, 510.0f)) {
        // The window is reset as closing begins, so its closing movement starts afresh.
        if (TitleClock.Crossed(370.0f) || TitleClock.Crossed(480.0f)) dialogWindow->Reset();
        phase = DialogPhase::kClosing;
    }
    if (phase == DialogPhase::kHidden) return;
    // Clearing only the depth buffer keeps the picture but lets the dialog draw over whatever is
    // already there.
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    DrawPhase(*dialogWindow, phase);
    DrawYesNoDialogText(kConfirmMessage, *dialogWindow);
    // The end is included here, unlike the phases, so at exactly 370 the cursor is still drawn
    // with the closing window.
    if ((t >= 360.0f && t <= 370.0f) || (t >= 470.0f && t <= 480.0f)) DrawYesNoCursor();
    // Runs after the cursor is drawn, so a toggle made in this frame has already set the slide
    // that blocks the answer.
    if (t == 360.0f && TitleClock.Crossed(360.0f)) ConfirmDialogInput();
}

void TitleMatchScreen::ConfirmDialogInput() {
    // No answer is taken while the cursor glides between the lines.
    if (cursorSlide != 0.0f) return;
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    if (pressed & (kConfirm | kStart)) {
        if (yesNoCursor == kYesNoDialogsYes) {
            TitleClock.Set(470.0f);
        } else {
            // From 361 the clock runs on to 400, where JumpsAndExits returns it to the hold at
            // 300.
            TitleClock.Advance(1.0f);
        }
        AdvanceStampClock();
        PlayMenuSound(kYesNoDialogsAnswerCue);
    } else if (pressed & kCancel) {
        // Cancel goes to 369, just short of 370, so closing begins almost at once and the window
        // reset there still takes place.
        TitleClock.Set(369.0f);
        AdvanceStampClock();
        PlayMenuSound(kYesNoDialogsBackCue);
    }
}

// Here 400 to 430 opens and 430 waits. No closes over 440 to 470; Yes moves to 800 and closes over
// 811 to 840.
void TitleMatchScreen::DrawQuitDialog() {
    if (!dialogWindow) return;
    const float t = clock;
    DialogPhase phase = DialogPhase::kHidden;
    if (In(t, 400.0f, 430.0f)) {
        // Only the window is reset; this method leaves the cursor on its current answer.
        if (TitleClock.Crossed(400.0f)) dialogWindow->Reset();
        phase = DialogPhase::kOpening;
    } else if (In(t, 430.0f, 440.0f) || In(t, 800.0f, 811.0f)) {
        phase = DialogPhase::kOpen;
    } else if (In(t, 440.0f, 470.0f) || In(t, 811.0f, 840.0f)) {
        if (TitleClock.Crossed(440.0f) || TitleClock.Crossed(811.0f)) dialogWindow->Reset();
        phase = DialogPhase::kClosing;
    }
    if (phase == DialogPhase::kHidden) return;
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    DrawPhase(*dialogWindow, phase);
    DrawYesNoDialogText(kQuitMessage, *dialogWindow);
    if ((t >= 430.0f && t <= 440.0f) || (t >= 800.0f && t <= 810.0f)) DrawYesNoCursor();
    if (t == 430.0f && TitleClock.Crossed(430.0f)) QuitDialogInput();
}

void TitleMatchScreen::QuitDialogInput() {
    if (cursorSlide != 0.0f) return;
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    if (pressed & (kConfirm | kStart)) {
        if (yesNoCursor == kYesNoDialogsYes) {
            // From 800 the clock runs to 870, which JumpsAndExits sends back to 180.
            TitleClock.Set(800.0f);
            Frontend().menuMovies.PlayEntry(kLeaveSelectMovie);
        } else {
            TitleClock.Set(431.0f);
        }
        PlayMenuSound(kYesNoDialogsAnswerCue);
    } else if (pressed & kCancel) {
        TitleClock.Set(439.0f);
        PlayMenuSound(kYesNoDialogsBackCue);
    }
}

float TitleMatchScreen::SlideYesNoCursor(bool holding, float yesY, float noY) {
    // The direction table is indexed by pad, so a pad number of 4 or more counts as no direction.
    const int8_t code = activePad < 4 ? Frontend().menuInput.menuDirection[activePad] : 0;
    if (yes_no_glide::Step(cursorSlide, holding, code, Shell().frame.delta)) {
        yesNoCursor = yesNoCursor == kYesNoDialogsYes ? kYesNoDialogsNo : kYesNoDialogsYes;
        PlayMenuSound(kToggleCue);
    }
    const float to = yesNoCursor == kYesNoDialogsYes ? yesY : noY;
    // The answer has already flipped when a glide starts, so the cursor comes from the other line:
    // after a change to No it moves from yesY to noY.
    const float from = yesNoCursor == kYesNoDialogsYes ? noY : yesY;
    return yes_no_glide::Y(cursorSlide, from, to);
}

void TitleMatchScreen::DrawYesNoCursor() {
    const float t = clock;
    // The cursor can be toggled only at the two holds; at other times a glide already begun is
    // just carried on.
    const bool holding =
        (t == 360.0f && TitleClock.Crossed(360.0f)) || (t == 430.0f && TitleClock.Crossed(430.0f));
    const float y = SlideYesNoCursor(holding, kYesNoDialogsYesY, kYesNoDialogsNoY);
    float key = 360.0f;
    // The values ascend, so the last match is the latest start reached: 805 gives 800, and 365
    // keeps 360.
    for (float k : {430.0f, 470.0f, 800.0f}) {
        if (t >= k) key = k;
    }
    // While waiting the first texture is used, after an answer the second for up to 3 units, then
    // the third. With key 470, time 472 shows the second and 475 the third.
    TextureEntry* texture = holding           ? textures[kCursor1]
                            : t <= key + 3.0f ? textures[kCursor2]
                                              : textures[kCursor3];
    // Recorded before the test below, so both fields are updated even when nothing can be drawn.
    cursorY = y;
    cursorTexture = texture;
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kFlatQuad];
    if (!device || !quad || !texture) return;
    DrawMenuPictureQuad(
        *device, quad, material, *texture,
        Matrix::Scaling(1.25f, 1.25f, 1.0f) * Matrix::Translation(-3.0f, y, kCursorDepth));
}

}  // namespace bex
