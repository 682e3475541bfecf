/*
 * Runs the superstar profiles as a state machine on profileClock. Each frame draws first, then
 * takes input at the stops at 50 (the grid) and 100 (the detail), then advances the clock and
 * catches it at the next stop. Input opens or leaves a view by setting the clock just past a stop,
 * and the clock's range decides which windows open, stand or close. Stepping between superstars is
 * separate: it changes page and slot while the clock stays at 100.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr float kStops[] = {50.0f, 100.0f, 200.0f};
constexpr int kLastProfilePage = 2;
constexpr int kMuseumProfilesOpenCue = 13;
constexpr int kMuseumProfilesFirstVideo = 16;

}  // namespace

// Adding kEntries before the remainder keeps it from going negative: stepping back from 0 gives
// 46. The last of the 47 turns tests the starting entry itself, so the loop ends even when nothing
// is unlocked.
int MuseumScreen::NextUnlockedEntry(int entry, int direction) {
    int next = entry;
    for (int k = 0; k < kEntries; ++k) {
        next = (next + direction + kEntries) % kEntries;
        if (GameMenu::IsSuperstarUnlocked(FrontEndLists::MuseumOrder(next))) return next;
    }
    return entry;
}

void MuseumScreen::RunProfiles() {
    DrawProfiles();
    auto atStop = [&] {
        for (float stop : kStops) {
            if (profileClock == stop && profileTimeline.Crossed(stop)) return true;
        }
        return false;
    };
    // At 200 neither input nor advance runs, so the section waits there until the clock is set
    // from elsewhere.
    if (atStop() && profileClock != 200.0f) ProfileInput();
    // The stop is tested again because ProfileInput may have moved the clock; if so, it starts
    // running in this same frame.
    if (!atStop()) profileTimeline.Advance(Shell().frame.delta);
    // A long frame can overshoot a stop: 48 to 53 is pulled back to 50. The exact comparisons with
    // 50, 100 and 200 rely on these assignments.
    if (profileTimeline.Crossed(50.0f) && profileClock < 100.0f) profileClock = 50.0f;
    if (profileTimeline.Crossed(100.0f) && profileClock < 160.0f) profileClock = 100.0f;
    // Crossing 160 jumps straight to 200, as the detail's windows have closed by then.
    if (profileTimeline.Crossed(160.0f) || profileTimeline.Crossed(200.0f)) {
        if (profileClock < 230.0f) profileClock = 200.0f;
    }
    // The detail has opened again after the video, so the clock returns to its stop.
    if (profileTimeline.Crossed(265.0f)) profileTimeline.Set(100.0f);
    // Must come before the test for 1050: if one frame crosses both, the Set there would move the
    // clock away and the preview would stay loaded.
    if (profileTimeline.Crossed(1049.0f)) UnloadPreview();
    if (profileTimeline.Crossed(1050.0f)) profileTimeline.Set(50.0f);
    if (profileTimeline.Crossed(1100.0f)) {
        profileTimeline.Set(0.0f);
        page = 0;
        slot = previousSlot = 0;
    }
}

// Called at 50 and 100 alone, so each else branch on the clock below means 100. Presses are
// ignored while the page or the cursor is still moving.
void MuseumScreen::ProfileInput() {
    if (!PageMoveAtRest() || cursorMoveClock != 0.0f) return;
    const uint32_t pressed = Shell().pads.Pressed(activePad & 3) & kEdges;
    const int entry = Entry();
    if (pressed & (kConfirm | kStart)) {
        // The range test comes first because the last page has more cells than entries: page 2,
        // slot 10 would be entry 50.
        if (entry >= kEntries || !GameMenu::IsSuperstarUnlocked(FrontEndLists::MuseumOrder(entry)))
            return;
        if (profileClock == 50.0f) {
            profileTimeline.Set(51.0f);
            PlayMenuSound(kMuseumProfilesOpenCue);
            previewPending = 1;
        } else {
            profileTimeline.Set(101.0f);
            // Videos are numbered by museum entry, not roster id: entry 3 plays 19.
            Frontend().menuMovies.PlayEntry(kMuseumProfilesFirstVideo + entry);
        }
    } else if (pressed & kCancel) {
        if (profileClock == 50.0f) {
            // The section changes at once, while the profile clock still has 1051 to 1100 to run
            // for the closing windows.
            profileTimeline.Set(1051.0f);
            section = kMenu;
            backOutTimeline.Set(1.0f);
            turnClock = 1.0f;
        } else {
            profileTimeline.Set(1001.0f);
        }
    }
}

// DetailStep gives a direction in the frame the page move reaches 10, and 0 otherwise. The new
// entry is split back into page and slot: 19 stepped forwards is 20, so page 1, slot 0, unless
// that one is locked.
void MuseumScreen::StepProfile() {
    const int direction = DetailStep();
    if (direction == 0) return;
    const int entry = NextUnlockedEntry(Entry(), direction);
    page = static_cast<int8_t>(entry / kPageCells);
    slot = previousSlot = static_cast<int8_t>(entry % kPageCells);
    textScroll = 0.0f;
    // With the depth cleared, the message is not hidden behind what this frame has already drawn.
    ClearMenuDepth();
    DrawLoadingMessage(Matrix::Translation(15.0f, -5.0f, -60.0f));
}

// The list and grid windows belong to the grid view, the text and detail windows to the detail,
// and changing views closes one pair while opening the other. Reset runs once near the start of a
// range, to begin the animation afresh.
void MuseumScreen::DrawProfileWindows() {
    const float c = profileClock;
    MenuWindowFrame* list = windows[kListWindow].get();
    MenuWindowFrame* grid = windows[kGridWindow].get();
    MenuWindowFrame* text = windows[kTextWindow].get();
    MenuWindowFrame* detail = windows[kDetailWindow].get();
    // The helper below calls through all four windows without testing them.
    if (!list || !grid || !text || !detail) return;
    auto all = [&](void (MenuWindowFrame::*step)()) {
        for (auto& window : windows)
            (window.get()->*step)();
    };
    auto pair = [](MenuWindowFrame* a, MenuWindowFrame* b, void (MenuWindowFrame::*step)()) {
        (a->*step)();
        (b->*step)();
    };
    const bool atFifty = c == 50.0f;
    if (c >= 1.0f && c < 50.0f) {
        if (profileTimeline.Crossed(1.0f)) pair(list, grid, &MenuWindowFrame::Reset);
        pair(list, grid, &MenuWindowFrame::DrawOpening);
    } else if (atFifty) {
        pair(list, grid, &MenuWindowFrame::Draw);
    } else if (c > 50.0f && c < 100.0f) {
        if (profileTimeline.Crossed(52.0f)) {
            all(&MenuWindowFrame::Reset);
            textScroll = 0.0f;
        }
        pair(list, grid, &MenuWindowFrame::DrawClosing);
        pair(text, detail, &MenuWindowFrame::DrawOpening);
    } else if (c == 100.0f) {
        pair(text, detail, &MenuWindowFrame::Draw);
    } else if (c > 100.0f && c < 160.0f) {
        if (profileTimeline.Crossed(102.0f)) pair(text, detail, &MenuWindowFrame::Reset);
        pair(text, detail, &MenuWindowFrame::DrawClosing);
    } else if (c >= 230.0f && c < 265.0f) {
        if (profileTimeline.Crossed(230.0f)) pair(text, detail, &MenuWindowFrame::Reset);
        pair(text, detail, &MenuWindowFrame::DrawOpening);
    } else if (c >= 1000.0f && c < 1050.0f) {
        if (profileTimeline.Crossed(1002.0f)) all(&MenuWindowFrame::Reset);
        pair(list, grid, &MenuWindowFrame::DrawOpening);
        pair(text, detail, &MenuWindowFrame::DrawClosing);
    } else if (c > 1050.0f && c < 1100.0f) {
        if (profileTimeline.Crossed(1052.0f)) pair(list, grid, &MenuWindowFrame::Reset);
        pair(list, grid, &MenuWindowFrame::DrawClosing);
    }
}

void MuseumScreen::DrawProfiles() {
    DrawProfileWindows();
    const float c = profileClock;
    const bool grid = (c >= 1.0f && c < 100.0f) || (c >= 1000.0f && c < 1100.0f);
    const bool card = (c > 50.0f && c < 100.0f) || (c >= 1000.0f && c < 1100.0f);
    const bool bio = (c > 50.0f && c < 160.0f && c != 200.0f) || (c >= 230.0f && c < 265.0f) ||
                     (c >= 1000.0f && c < 1050.0f);
    if (grid) {
        DrawPictureGrid(page);
        DrawPageNumber(kLastProfilePage + 1);
    }
    if (c == 50.0f) DrawGridCursor(kLastProfilePage);
    if (card && Entry() < kEntries) DrawProfileCard(WindowMatrix(kListWindow), false, 1.0f);
    // Comes before DrawBioText, so the biography and its scroll change in the frame where the fade
    // is at its lowest.
    if (c == 100.0f) StepProfile();
    if (bio) {
        DrawBioText();
        DrawViewerKeys(true);
    }
}

}  // namespace bex
