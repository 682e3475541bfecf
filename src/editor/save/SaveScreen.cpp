// The save menu's screen: the jumps of its clock, its two windows and what is drawn in them at
// each time, the cursor at its holds, its input and the system messages.
#include "editor/save/SaveScreen.h"
#include "editor/WrestlerEditor.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The save window and the question window among the editor's panel windows.
constexpr size_t kSaveScreenSaveWindow = 8;
constexpr size_t kSaveScreenQuestionWindow = 9;

// One jump of the clock: on crossing from it is set to to. With cursorOnSlot the cursor also
// returns to the chosen slot, because the question window uses the same cursor for its two rows.
// With slot 5 chosen and the cursor on row 1, a cancel runs from 241 to 270, then jumps to 60 with
// the cursor on 5.
struct Jump {
    float from;
    float to;
    bool cursorOnSlot;
};
// The first that applies.
constexpr Jump kJumps[] = {
    {150, 240, false}, {180, 60, true}, {210, 30, false}, {270, 60, true}, {360, 240, true}};

constexpr float kCursorHolds[] = {60, 90, 120};

}  // namespace

// Jumps come first, then drawing by time, then cursor, input and messages, so a press acts on the
// cursor as moved in this same frame.
void SaveScreen::Frame() {
    Shell().storage.RefreshAll();
    EditorClock& clock = editor.saveMenuTimeline;
    for (const Jump& jump : kJumps) {
        if (!clock.Crossed(jump.from)) continue;
        clock.Set(jump.to);
        if (jump.cursorOnSlot) editor.slotCursor = static_cast<int8_t>(editor.currentSlot);
        // At most one jump is made in a frame, even if the new time matches a later entry.
        break;
    }

    MenuWindowFrame* save = editor.panelWindows[kSaveScreenSaveWindow].get();
    MenuWindowFrame* question = editor.panelWindows[kSaveScreenQuestionWindow].get();
    const auto reset = [](MenuWindowFrame* window) {
        if (window) window->Reset();
    };
    const auto draw = [](MenuWindowFrame* window, void (MenuWindowFrame::*how)()) {
        if (window) (window->*how)();
    };
    const auto list = [this] {
        DrawSaveModel();
        DrawSlotList();
    };
    // Taken after the jumps and kept for the whole choice of branch, although the steps called
    // below may set the clock again.
    const float t = clock.now;
    if (t < 30.0f) {
        if (clock.Crossed(1)) {
            reset(save);
            // The list is already drawn while the window opens, so it must not show slots from an
            // earlier visit before the load at 40.
            editor.slotDirectory.Clear();
        }
        draw(save, &MenuWindowFrame::DrawOpening);
        list();
    } else if (t <= 60.0f) {
        draw(save, &MenuWindowFrame::Draw);
        DrawSaveModel();
        // The load runs before the list is drawn, so a directory that arrives now is shown in this
        // frame.
        LoadSlotDirectoryStep();
        DrawSlotList();
    } else if (t <= 95.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
        ConfirmStep();
    } else if (t < 120.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
        // Clearing the depth lets the question window draw over the save window and its models.
        ClearMenuDepth();
        draw(question, &MenuWindowFrame::DrawOpening);
        ConfirmStep();
    } else if (t == 120.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
        ClearMenuDepth();
        draw(question, &MenuWindowFrame::Draw);
        ConfirmStep();
    } else if (t <= 150.0f) {
        if (clock.Crossed(121)) {
            reset(save);
            reset(question);
        }
        draw(save, &MenuWindowFrame::DrawClosing);
        list();
        ClearMenuDepth();
        draw(question, &MenuWindowFrame::DrawClosing);
        ConfirmStep();
    } else if (t <= 180.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
        ClearMenuDepth();
        ConfirmStep();
    } else if (t <= 210.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
    } else if (t <= 240.0f) {
        draw(save, &MenuWindowFrame::DrawClosing);
        list();
    } else if (t <= 270.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
        ClearMenuDepth();
        draw(question, &MenuWindowFrame::DrawClosing);
        ConfirmStep();
    } else if (t <= 300.0f) {
    } else if (t <= 330.0f) {
        if (clock.Crossed(301)) {
            reset(save);
            reset(question);
        }
        draw(save, &MenuWindowFrame::DrawClosing);
        list();
        ClearMenuDepth();
        draw(question, &MenuWindowFrame::DrawClosing);
        ConfirmStep();
    } else if (t <= 360.0f) {
        if (clock.Crossed(331)) reset(save);
        draw(save, &MenuWindowFrame::DrawClosing);
        list();
    } else if (t <= 390.0f) {
        draw(save, &MenuWindowFrame::Draw);
        list();
    } else if (clock.Crossed(400)) {
        reset(save);
        draw(save, &MenuWindowFrame::Draw);
        list();
        // A failed load sets the clock to 400, and the frame comes here until the answer sends it
        // to 41 or 211.
        AnswerLoadFailure();
    }

    if (clock.HeldAtAny(kCursorHolds)) CursorStep();
    Input();
    // Messages are drawn last so that they lie over the windows and the cursor.
    Shell().systemMessages.Draw();
}

}  // namespace bex
