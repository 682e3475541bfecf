// An open entrance page: its clock and windows, its input, the list cursor and the page turn.
#include <cmath>

#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntranceInput.h"
#include "editor/entrance/EntrancePageTable.h"
#include "editor/slots/CursorGlide.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"

namespace bex {

namespace {

using namespace entrance_input;

// The clock stops at these values until input sets it to another one.
constexpr float kHolds[] = {45, 75};
// A settings page runs 15 to 45, waits, may go to 75 and return through 105 to 45, and closes from
// 120. A list page waits at 45 too, but leaves it by 106 after a choice or by 119 on back. Both
// end at 165.
constexpr float kWindowsOpen = 15.0f;
constexpr float kSettingsHold = 45.0f;
constexpr float kSubListHold = 75.0f;
constexpr float kSubListBack = 105.0f;
constexpr float kChosen = 106.0f;
constexpr float kListBack = 119.0f;
constexpr float kSettingsBack = 120.0f;
constexpr float kClosingEnd = 150.0f;
constexpr float kPageEnd = 165.0f;
// A page turn lasts 10 units and swaps the rows at its middle.
constexpr float kTurnPage = 5.0f;
constexpr float kTurnEnd = 10.0f;
constexpr uint8_t kEditorMusic = 255;

// The settings rows whose confirm opens the colour picker or the animation list.
bool OpensSubList(uint8_t page, int row) {
    // Row 0 is the switch. On the fog and video-wall pages the rows named here hold colours; on an
    // animated light page row 1 is the colour and row 2 the animation, while the speed in row 3
    // opens nothing.
    if (page == kFogPage) return row == 1;
    if (page == kVideoWallPage) return row >= 1 && row <= 3;
    if (EntrancePageOf(page).animation) return row == 1 || row == 2;
    return false;
}

}  // namespace

// Input comes after drawing, so a clock value it sets is first drawn on the next frame.
void EntranceCategory::UpdateEntrance() {
    if (editor.EntrancePage() == 0) return;
    RunEntrancePage();
    EntrancePageInput();
    EntrancePageTurn();
}

// Closing the timeline makes the new page start from its beginning, whatever the last one left
// there.
void EntranceCategory::OpenEntrancePage(uint8_t page) {
    editor.EntrancePage() = page;
    editor.entrancePageTimeline.Close();
}

// Draws the windows for the current phase, then advances the clock and applies its stops and
// jumps. The drawing uses the time read at the start, while the checks after the advance see the
// new time.
void EntranceCategory::RunEntrancePage() {
    EditorClock& clock = editor.entrancePageTimeline;
    const uint8_t page = editor.EntrancePage();
    MenuWindowFrame* list = editor.panelWindows[kEntranceListWindow].get();
    MenuWindowFrame* settings = editor.panelWindows[kEntranceSettingsWindow].get();
    const float t = clock.now;
    if (IsEntranceSettingsPage(page)) {
        if (t < kWindowsOpen) {
        } else if (t < kSettingsHold) {
            // Runs once per opening. The colour column and list page are shared by the pages, so
            // values from the last page must not carry over.
            if (clock.Crossed(kWindowsOpen)) {
                if (settings) settings->Reset();
                colourColumn = 0;
                editor.listPage = 0;
            }
            if (settings) settings->DrawOpening();
            DrawEntranceSettings();
        } else if (clock.HeldAt(kSettingsHold)) {
            if (settings) settings->Draw();
            DrawEntranceSettings();
            EntranceRowCursor();
        } else if (t < kSubListHold) {
            // Between the two holds both windows move at once: the list opens over the closing
            // settings window, and the branch after 75 does the reverse.
            if (list) list->DrawOpening();
            DrawEntranceSubList();
            if (settings) settings->DrawClosing();
            DrawEntranceSettings();
        } else if (clock.HeldAt(kSubListHold)) {
            if (list) list->Draw();
            DrawEntranceSubList();
            EntranceListCursor();
        } else if (t < kSettingsBack) {
            if (settings) settings->DrawOpening();
            DrawEntranceSettings();
            if (list) list->DrawClosing();
            DrawEntranceSubList();
        } else if (t <= kClosingEnd) {
            if (settings) settings->DrawClosing();
            DrawEntranceSettings();
        }
    } else if (IsEntranceListPage(page)) {
        if (t < kWindowsOpen) {
        } else if (t < kSettingsHold) {
            if (clock.Crossed(kWindowsOpen)) {
                if (list) list->Reset();
                // The cursor must be placed before the list is first drawn, or it would show the
                // row cleared by DrawChosenEntrancePlate.
                PlaceListCursorOnValue();
            }
            if (list) list->DrawOpening();
            DrawEntranceSubList();
        } else if (clock.HeldAt(kSettingsHold)) {
            if (list) list->Draw();
            DrawEntranceSubList();
            EntranceListCursor();
        } else if (t >= kChosen - 1.0f && t < kSettingsBack) {
            // After a choice the list stays fully open from 106 to 120 before it closes; back
            // enters at 119 and passes through almost at once.
            if (list) list->Draw();
            DrawEntranceSubList();
        } else if (t >= kSettingsBack && t <= kClosingEnd) {
            // Back and a choice both pass 121, so leaving the music page ends the item's preview
            // either way.
            if (page == kMusicPage && clock.Crossed(kSettingsBack + 1.0f))
                PreviewEntranceMusic(kEditorMusic);
            if (list) list->DrawClosing();
            DrawEntranceSubList();
        }
    }
    DrawEntrancePreview();
    // Once a frame, though both windows may draw a cursor.
    if (cursor_glide::Advance(editor.cursorGlideClock, Shell().frame.delta))
        editor.previousSlotCursor = editor.slotCursor;

    if (!clock.HeldAtAny(kHolds)) clock.Advance(Shell().frame.delta);
    // Starts the music under the cursor just before the hold. The item number is the row plus one
    // full list of rows for each list page passed.
    if (page == kMusicPage && clock.Crossed(kSettingsHold - 1.0f))
        PreviewEntranceMusic(
            static_cast<uint8_t>(editor.slotCursor + WrestlerEditor::kListRows * editor.listPage));
    // A frame step can overshoot, for example from 44.6 to 45.6. Setting the exact value lets
    // HeldAt match on the next frame and stops the clock there.
    if (clock.Crossed(kSettingsHold)) {
        clock.Set(kSettingsHold);
    } else if (clock.Crossed(kSubListHold)) {
        clock.Set(kSubListHold);
    }
    // The way back from a sub-list ends on the settings hold, so a settings page can open
    // sub-lists again and again without closing.
    if (clock.Crossed(kSubListBack)) clock.Set(kSettingsHold);
    // Clearing the page number hands control back: DrawEntrance sees page 0 and lets the menu take
    // input again.
    if (clock.Crossed(kPageEnd)) {
        clock.Close();
        editor.EntrancePage() = 0;
    }
}

// Takes input only while the clock rests on a hold and no page turn is running, so a press cannot
// cut into a window movement. Confirm is tested before back, and back before the directions; each
// ends the handling for the frame.
void EntranceCategory::EntrancePageInput() {
    EditorClock& clock = editor.entrancePageTimeline;
    const bool atSettings = clock.HeldAt(kSettingsHold);
    const bool atSubList = clock.HeldAt(kSubListHold);
    if ((!atSettings && !atSubList) || !editor.pageTurnClock.IsClosed()) return;
    const uint8_t page = editor.EntrancePage();
    const bool listPageOpen = IsEntranceListPage(page);
    auto resetWindows = [this] {
        if (MenuWindowFrame* list = editor.panelWindows[kEntranceListWindow].get()) list->Reset();
        if (MenuWindowFrame* settings = editor.panelWindows[kEntranceSettingsWindow].get())
            settings->Reset();
    };
    const uint32_t pressed = editor.PressedEdges();
    if (pressed & kConfirm) {
        if (atSettings && OpensSubList(page, editor.slotCursor)) {
            // The settings rows and the sub-list share slotCursor, so the row is kept here and
            // restored when the sub-list is left.
            subListRow = static_cast<uint8_t>(editor.slotCursor);
            editor.slotCursor = 0;
            clock.Set(clock.now + 1.0f);
            resetWindows();
            PlayMenuSound(kOpenCue);
        } else if (atSettings && listPageOpen) {
            // A choice that is not accepted leaves the clock on its hold and the list open.
            if (ApplyEntranceChoice()) {
                clock.Set(kChosen);
                resetWindows();
            }
        } else if (atSubList && ApplyEntranceChoice()) {
            // The choice is applied while the cursor still points into the sub-list; only then
            // does it return to the settings row.
            clock.Set(clock.now + 1.0f);
            resetWindows();
            editor.slotCursor = static_cast<int8_t>(subListRow);
            PlayMenuSound(kOpenCue);
        }
        return;
    }
    if (pressed & kBack) {
        if (atSettings) {
            // A list page closes from 119, so that it still crosses 120, where EntranceFrameHook
            // restarts the under-bar.
            clock.Set(listPageOpen ? kListBack : kSettingsBack);
        } else {
            clock.Set(clock.now + 1.0f);
            editor.slotCursor = static_cast<int8_t>(subListRow);
        }
        resetWindows();
        PlayMenuSound(kBackCue);
        return;
    }
    // Only a shown list turns: a settings page keeps the row of its last sub-list.
    if (CameraHeld(editor.controllingPad) || (!listPageOpen && !atSubList)) return;
    const int8_t direction = Direction(editor.controllingPad);
    // The sign of the turn clock carries the direction, and its distance from zero the progress.
    // Turning stops at the first and last list page without wrapping.
    if (direction == kLeft && editor.listPage != 0) {
        editor.pageTurnClock.Set(-1.0f);
    } else if (direction == kRight && editor.listPage + 1 < EntranceListPageCount()) {
        editor.pageTurnClock.Set(1.0f);
    }
}

// Counts away from zero in the direction of the turn. With a step of 1 a left turn goes -1, -2,
// -3, -4, then -5, where the list page drops by one, and it closes on reaching 10 units.
void EntranceCategory::EntrancePageTurn() {
    EditorClock& turn = editor.pageTurnClock;
    if (turn.IsClosed()) return;
    const float sign = turn.now > 0.0f ? 1.0f : -1.0f;
    const float before = std::fabs(turn.now);
    const float after = before + Shell().frame.delta;
    // Setting exactly 5 makes the next frame's test of before fail, so the list page changes once
    // per turn.
    if (before < kTurnPage && after >= kTurnPage) {
        turn.Set(sign * kTurnPage);
        editor.listPage = static_cast<uint8_t>(editor.listPage + (sign > 0.0f ? 1 : -1));
        const uint8_t page = editor.EntrancePage();
        // The cursor keeps its row across the turn but now stands on another item, so the previews
        // must be loaded again. Preset pages have no item and skip this.
        if (EntrancePageOf(page).kind != EntrancePageKind::kItemList) return;
        const auto item =
            static_cast<uint8_t>(editor.slotCursor + WrestlerEditor::kListRows * editor.listPage);
        LoadEntrancePreviewPicture();
        if (page == kVersusPage) LoadVersusPose(item);
        if (page == kMusicPage) PreviewEntranceMusic(item);
        return;
    }
    if (after >= kTurnEnd) {
        turn.Close();
        return;
    }
    turn.Advance(sign * Shell().frame.delta);
}

void EntranceCategory::EntranceRowCursor() {
    // A new step waits for the glide to finish, which sets the repeat rate while a direction is
    // held.
    if (!editor.cursorGlideClock.IsClosed()) return;
    const int8_t direction = Direction(editor.controllingPad);
    if (direction != kDown && direction != kUp) return;
    editor.previousSlotCursor = editor.slotCursor;
    // Adding 3 modulo 4 is one step up with wrap: row 0 goes to 3, and row 2 to 1.
    editor.slotCursor = static_cast<int8_t>((editor.slotCursor + (direction == kDown ? 1 : 3)) % 4);
    editor.cursorGlideClock.Set(1.0f);
    LoadEntranceSwitchPicture();
    LoadEntrancePreviewPicture();
    PlayMenuSound(kMoveCue);
}

void EntranceCategory::EntranceListCursor() {
    if (!editor.cursorGlideClock.IsClosed() || CameraHeld(editor.controllingPad)) return;
    const int8_t direction = Direction(editor.controllingPad);
    if (direction != kDown && direction != kUp) return;
    editor.previousSlotCursor = editor.slotCursor;
    // Wraps within the shown list page; it never turns the page. Adding one less than the row
    // count steps up without a negative remainder.
    editor.slotCursor = static_cast<int8_t>(
        (editor.slotCursor + (direction == kDown ? 1 : WrestlerEditor::kListRows - 1)) %
        WrestlerEditor::kListRows);
    editor.cursorGlideClock.Set(1.0f);
    PlayMenuSound(kMoveCue);
    const uint8_t page = editor.EntrancePage();
    if (EntrancePageOf(page).kind != EntrancePageKind::kItemList) return;
    const auto item =
        static_cast<uint8_t>(editor.slotCursor + WrestlerEditor::kListRows * editor.listPage);
    // The versus page loads a pose for the new item and leaves its picture alone.
    if (page == kVersusPage) {
        LoadVersusPose(item);
        return;
    }
    if (page == kMusicPage) PreviewEntranceMusic(item);
    LoadEntrancePreviewPicture();
}

}  // namespace bex
