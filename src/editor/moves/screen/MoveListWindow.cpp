// The moves' list window: its clock, windows and texts, the confirm, cancel and page turn that
// it takes while held open, the plate that turns away while it is open, and its page arrows.
#include <cmath>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// One clock value drives each stage of the window: the frames open from 15, stand fully drawn from
// 45, close from 76 to 105, and the list counts as open until 120. Confirm and cancel close
// nothing themselves; they set the clock past the hold and the later stages follow from its value.
// The plate behind changes from turning away to returning at 90, so its return overlaps the
// closing frames.
constexpr float kWindowsOpen = 15.0f;
constexpr float kMoveListWindowHold = 45.0f;
constexpr float kLastOpen = 75.0f;
constexpr float kClosing = 76.0f;
constexpr float kClosed = 105.0f;
constexpr float kPlateReturn = 90.0f;
constexpr float kEnd = 120.0f;
constexpr float kHolds[] = {kMoveListWindowHold};
constexpr float kTurnMiddle = 5.0f;
constexpr int kConfirmCue = 19;
constexpr int kCancelCue = 20;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr int kArrowLayout = 10;

}  // namespace

// Input is read after the frame has been drawn and the clock stepped, so a stage set by confirm or
// cancel first shows in the next call. A page turn started by input gets its first step in this
// same call.
void MoveCategory::UpdateMoves() {
    if (!MoveListOpen()) return;
    MoveListWindowFrame();
    MoveListInput();
    MovePageTurn();
}

void MoveCategory::DrawChosenMovePlate(PlateCarousel* carousel) {
    if (!carousel) return;
    const EditorClock& window = MoveListWindowClock();
    if (window.now < kPlateReturn) {
        // The cursor is put on slot 0 before PlaceListCursorOnAssigned runs, and the preview is
        // selected last, when the cursor has its final place.
        if (window.Crossed(1)) {
            carousel->Reset();
            editor.slotCursor = 0;
            editor.cursorGlideClock.Close();
            PlaceListCursorOnAssigned();
            editor.MoveScene().Select();
        }
        carousel->DrawChosenTurn();
    } else {
        // One carousel plays both turns, so it is reset at the changeover before the return turn
        // is drawn.
        if (window.Crossed(kPlateReturn)) carousel->Reset();
        carousel->DrawReturnTurn();
    }
}

void MoveCategory::MoveListWindowFrame() {
    EditorClock& clock = MoveListWindowClock();
    MenuWindowFrame* list = editor.panelWindows[kMoveListWindow].get();
    // The presets have no info window.
    MenuWindowFrame* info = movePresetMode ? nullptr : editor.panelWindows[kMoveInfoWindow].get();
    // The time is taken before the step at the end, so everything drawn in one call belongs to the
    // same moment.
    const float t = clock.now;
    if (clock.Crossed(kWindowsOpen)) {
        editor.ResetPageWindow(kMoveListWindow);
        editor.ResetPageWindow(kMoveInfoWindow);
    }
    for (MenuWindowFrame* window : {list, info}) {
        if (!window) continue;
        // At 44 a frame is opening, at 45 it is fully drawn, and at 76 it starts to close. Below
        // 15 and above 105 neither window is drawn.
        if (t >= kWindowsOpen && t < kMoveListWindowHold) {
            window->DrawOpening();
        } else if (t >= kMoveListWindowHold && t < kClosing) {
            window->Draw();
        } else if (t >= kClosing && t <= kClosed) {
            window->DrawClosing();
        }
    }
    if (clock.Crossed(kClosing)) {
        // Only captions that are still running are moved on; a closed one must stay closed, or it
        // would be started again here.
        for (EditorClock& caption : editor.captionClocks)
            if (!caption.IsClosed()) caption.Set(21);
    }
    if (t > kWindowsOpen && t <= kClosed) {
        ClearMenuDepth();
        MenuTextRenderer* text = Frontend().menu.textRenderer.get();
        if (text) text->Clear();
        if (movePresetMode) {
            DrawMovePresetNames();
        } else {
            DrawMoveListNames();
            DrawMoveStatus();
        }
        DrawMoveListPageNumbers();
        if (text) text->Flush();
        // Confirm sets the clock to 46, so the cursor stays visible until 75; cancel sets it to
        // 76, so the cursor goes at once.
        if (t >= kMoveListWindowHold && t <= kLastOpen) DrawMoveListCursor();
    }

    clock.Step(Shell().frame.delta, kHolds, kHolds);
    if (clock.now >= kEnd) {
        clock.Close();
        MoveListOpen() = 0;
    }
}

void MoveCategory::MoveListInput() {
    EditorClock& clock = MoveListWindowClock();
    // Nothing is accepted while a page turns, so a confirm can't land between two pages.
    if (!clock.HeldAt(kMoveListWindowHold) || !editor.pageTurnClock.IsClosed()) return;
    const uint32_t pressed = editor.PressedEdges();
    // Confirm is tested before cancel and wins when both are pressed in one frame. A refused
    // assignment returns with the clock still on its hold and no sound, so the window stays open
    // for another try.
    if (pressed & (menu_keys::kConfirm | menu_keys::kStart)) {
        if (movePresetMode) {
            ApplyMovePreset();
        } else if (!AssignMoveFromList()) {
            return;
        }
        // Just one past the hold, so the list stands fully drawn for 30 more units before it
        // closes at 76; cancel skips that wait.
        clock.Set(kMoveListWindowHold + 1.0f);
        editor.ResetPageWindow(kMoveListWindow);
        editor.ResetPageWindow(kMoveInfoWindow);
        PlayMenuSound(kConfirmCue);
        return;
    }
    if (pressed & menu_keys::kCancel) {
        clock.Set(kClosing);
        editor.ResetPageWindow(kMoveListWindow);
        editor.ResetPageWindow(kMoveInfoWindow);
        PlayMenuSound(kCancelCue);
        return;
    }
    if (!editor.PageDirectionsFree()) return;
    const int8_t direction = editor.PageDirection();
    // The limits are checked here, before a turn starts. With three pages, right works on pages 0
    // and 1 but not on 2, since 2 + 1 is not below 3.
    if (direction == kLeft && editor.listPage != 0) {
        editor.StartPageTurn(-1);
    } else if (direction == kRight && editor.listPage + 1 < MoveListPageCount()) {
        editor.StartPageTurn(1);
    }
}

void MoveCategory::MovePageTurn() {
    const EditorClock& turn = editor.pageTurnClock;
    // The page changes in the frame after the one that stopped the turn at its middle.
    const bool atMiddle =
        std::fabs(turn.now) == kTurnMiddle && std::fabs(turn.previous) == kTurnMiddle - 0.5f;
    // The direction and the middle test are both read before StepPageTurn, because turn refers to
    // the live clock that the step changes.
    const float sign = turn.now < 0.0f ? -1.0f : 1.0f;
    editor.StepPageTurn();
    if (!atMiddle) return;
    if (sign > 0.0f) {
        // There is no upper limit here: the count rests on MoveListInput having refused a turn
        // past the last page.
        ++editor.listPage;
    } else if (editor.listPage != 0) {
        --editor.listPage;
    }
    editor.MoveScene().Select();
}

void MoveCategory::MovesHook() {
    const EditorClock& clock = MoveListWindowClock();
    const float w = clock.now;
    MenuUnderBar* bar = editor.underBars[1].get();
    // The bottom bar slides in again behind the arrows.
    if (bar && (clock.Crossed(35) || clock.Crossed(kClosing))) bar->ResetClock();
    // The arrows fade in over 35 to 45 and out over 75 to 85: at 40 and at 80 alpha is 0.5. A
    // cancel jumps to 76, so the fade out then begins at 0.9.
    if (w < 35.0f || w > 85.0f) return;
    float alpha = 1.0f;
    if (w < kMoveListWindowHold) {
        alpha = (w - 35.0f) * 0.1f;
    } else if (w > 75.0f) {
        alpha = (85.0f - w) * 0.1f;
    }
    editor.DrawLRArrows(alpha, kArrowLayout);
}

}  // namespace bex
