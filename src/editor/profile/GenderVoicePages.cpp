// The gender page (three lines) and the voice page (ten voices on two list pages, each heard
// as the cursor reaches it).
#include <array>
#include <cstdio>

#include "editor/entrance/EntranceCategory.h"
#include "editor/profile/PageCursorPlace.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs two choice pages, each driven by its own clock: the window opens from 30, input is taken at
// the hold of 60, and the page closes at 110. In a frame the page draws its lines, then moves the
// cursor, then reads confirm and cancel, and steps the clock last. A choice is written to the
// working wrestler as its index plus one. Both pages share slotCursor, previousSlotCursor and the
// glide clock, so each page sets the cursor back to 0 when it ends.
constexpr size_t kChoiceWindow = 1;
constexpr size_t kListWindow = 7;
constexpr float kHolds[] = {60};
constexpr float kHold = 60.0f;
constexpr float kShown = 80.0f;
constexpr float kEnd = 110.0f;
// Both pages' windows open from 30, stand from their hold and close after 80.
constexpr ProfileCategory::PageWindowSpan kWindowSpan = {30.0f, kHold, kShown, kEnd};
constexpr int kLines = 3;
constexpr int kRowsPerPage = 8;
constexpr int kVoices = 10;
constexpr int kLastVoicePage = 1;
constexpr uint32_t kTurnBack = 0x8;
constexpr uint32_t kTurnOn = 0x10;
constexpr int kMoveCue = 17;
constexpr int kTakeCue = 19;
constexpr int kBackCue = 20;
constexpr std::array<const char*, kLines> kGenderLines = {"male", "female", "?????"};

// The cursor after a choice shows that it was taken.
WrestlerEditor::Texture ChoiceCursorTexture(const EditorClock& t) {
    return ProfileCategory::PageCursorTexture(t.now, kHold, 63.0f, true);
}

}  // namespace

void ProfileCategory::GenderPage() {
    EditorClock& t = ProfilePageClock(kGenderPage);
    // The cursor is reset as the window starts to open, before anything is drawn, so the page
    // begins on the first line without a glide.
    if (t.Crossed(30)) {
        editor.slotCursor = 0;
        editor.previousSlotCursor = 0;
    }
    RunPageWindow(kChoiceWindow, t, kWindowSpan);
    if (t.now > 30.0f && t.now < 100.0f) {
        const Matrix window = editor.PageWindowMatrix(kChoiceWindow);
        MessageText* text = Frontend().menu.messageText.get();
        if (text) {
            text->centred = 1;
            text->SetBoxSize(12.0f, 1.5f);
        }
        for (int line = 0; line < kLines; ++line) {
            // The lines stand at heights 3, 0 and -3 in the window's own space; multiplying by the
            // window matrix last makes them move with it as it opens and closes.
            const Matrix at =
                Matrix::Translation(0.0f, 3.0f - 3.0f * static_cast<float>(line), 0.0f) * window;
            editor.DrawColourBar(3, Matrix::Scaling(12.0f, 1.0f, 1.0f) * at);
            if (text) text->DrawString3D(kGenderLines[static_cast<size_t>(line)], at, 2.0f, 1.0f);
        }
    }
    if (t.now >= kHold && t.now <= kShown) {
        GenderCursor();
        // Input comes after the cursor's move, so a confirm in the same frame takes the line just
        // moved to.
        if (t.Crossed(kHold)) GenderInput();
    }
    t.Step(Shell().frame.delta, kHolds, kHolds);
    if (t.now >= kEnd) {
        t.Close();
        editor.slotCursor = 0;
    }
}

void ProfileCategory::GenderCursor() {
    const EditorClock& t = ProfilePageClock(kGenderPage);
    const int8_t direction = profile_page::FreeDirection(editor);
    if (t.Crossed(kHold) && editor.cursorGlideClock.IsClosed() &&
        (direction == 2 || direction == 8)) {
        // A cursor left outside the three lines steps back onto them.
        const int line =
            editor.slotCursor >= 0 && editor.slotCursor < kLines ? editor.slotCursor : 0;
        editor.slotCursor = static_cast<int8_t>(direction == 2 ? (line + 1) % kLines
                                                               : (line + kLines - 1) % kLines);
        editor.StartCursorGlide();
        PlayMenuSound(kMoveCue);
    }
    const float at =
        profile_page::GlideBetween(editor, editor.previousSlotCursor, editor.slotCursor);
    editor.StepCursorGlide();
    DrawPageCursorInWindow(kChoiceWindow, -4.0f, 2.6f - 3.0f * at, 0.1f, ChoiceCursorTexture(t));
}

void ProfileCategory::GenderInput() {
    EditorClock& t = ProfilePageClock(kGenderPage);
    // Read before TakePageConfirm, which may use up the pending confirm; a cancel pressed while
    // one is pending is ignored.
    const bool pending = pendingConfirms[kGenderScreen] != 0;
    const uint32_t pressed = editor.PressedEdges();
    if (TakePageConfirm(kGenderScreen) != PageConfirm::kNone) {
        if (editor.slotCursor >= 0 && editor.slotCursor < kLines)
            editor.wrestler.gender = static_cast<uint8_t>(editor.slotCursor + 1);
        ClosePageToMenu();
        // A choice moves the clock just past the hold, leaving the cursor in view for a while; a
        // cancel goes straight to 80, where the window starts to close.
        t.Set(kHold + 1.0f);
        editor.ResetPageWindow(kChoiceWindow);
        PlayMenuSound(kTakeCue);
    } else if (!pending && (pressed & menu_keys::kCancel)) {
        ClosePageToMenu();
        t.Set(kShown);
        editor.ResetPageWindow(kChoiceWindow);
        editor.slotCursor = 0;
        PlayMenuSound(kBackCue);
    }
}

void ProfileCategory::VoicePage() {
    EditorClock& t = ProfilePageClock(kVoicePage);
    // The cursor row is kept from whoever opened the page; matching the previous row to it avoids
    // a glide on entry.
    if (t.Crossed(1)) editor.previousSlotCursor = editor.slotCursor;
    RunPageWindow(kListWindow, t, kWindowSpan);
    if (t.now > 30.0f && t.now < 100.0f) DrawVoiceList();
    if (t.Crossed(59)) {
        // The voice under the cursor is heard just before the hold, without a move. Row 1 of page
        // 1 is voice 9; row 2 would be 10, past the last, and plays nothing.
        const int voice = editor.slotCursor + kRowsPerPage * editor.listPage;
        if (voice < kVoices) editor.Entrances().PlayVoiceSample(static_cast<uint8_t>(voice));
    }
    if (t.now >= kHold && t.now <= kShown) {
        VoiceCursor();
        if (t.Crossed(kHold)) VoiceInput();
    }
    t.Step(Shell().frame.delta, kHolds, kHolds);
    if (t.now >= kEnd) {
        t.Close();
        editor.slotCursor = 0;
    }
}

void ProfileCategory::DrawVoiceList() {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return;
    const Matrix window = editor.PageWindowMatrix(kListWindow);
    const float alpha = editor.PageTurnAlpha();
    text->centred = 1;
    text->SetBoxSize(12.0f, 1.5f);
    for (int r = 0; r < kRowsPerPage; ++r) {
        const int voice = r + kRowsPerPage * editor.listPage;
        if (voice >= kVoices) break;
        const auto& label = editor.lists.voiceLabels[static_cast<size_t>(voice)];
        // One char longer than the label and zeroed, so the text ends properly even when the label
        // fills its whole field.
        std::array<char, sizeof label + 1> line{};
        std::copy(label.begin(), label.end(), line.begin());
        text->DrawString3D(
            line.data(),
            Matrix::Translation(0.0f, 5.5f - 1.5f * static_cast<float>(r), 0.0f) * window, 1.5f,
            alpha);
    }
    char number[8];
    std::snprintf(number, sizeof number, "%d", editor.listPage + 1);
    text->DrawString3D(number, Matrix::Translation(3.5f, -6.25f, -0.01f) * window, 1.2f, alpha);
    text->DrawString3D(" / ", Matrix::Translation(4.7f, -6.25f, -0.01f) * window, 1.2f, alpha);
    // The page total is fixed text: ten voices at eight rows need two pages. A change to either
    // count must also reach this and kLastVoicePage.
    text->DrawString3D("2", Matrix::Translation(5.9f, -6.25f, -0.01f) * window, 1.2f, alpha);
}

void ProfileCategory::VoiceCursor() {
    const EditorClock& t = ProfilePageClock(kVoicePage);
    const int8_t direction = profile_page::FreeDirection(editor);
    if (t.Crossed(kHold) && editor.cursorGlideClock.IsClosed() &&
        (direction == 2 || direction == 8)) {
        // The cursor wraps over all eight rows without turning the page, so on page 1 it can stand
        // on rows 2 to 7, which hold no voice.
        editor.slotCursor = static_cast<int8_t>(
            direction == 2 ? (editor.slotCursor + 1) % kRowsPerPage
                           : (editor.slotCursor + kRowsPerPage - 1) % kRowsPerPage);
        editor.StartCursorGlide();
        editor.requests[EntranceCategory::kVoiceSampleOffset] = 0;
        const int voice = editor.slotCursor + kRowsPerPage * editor.listPage;
        if (voice < kVoices) editor.Entrances().PlayVoiceSample(static_cast<uint8_t>(voice));
    }
    const float at =
        profile_page::GlideBetween(editor, editor.previousSlotCursor, editor.slotCursor);
    editor.StepCursorGlide();
    DrawPageCursorInWindow(kListWindow, -7.0f, 5.1f - 1.5f * at, 0.1f, ChoiceCursorTexture(t));
}

void ProfileCategory::VoiceInput() {
    EditorClock& t = ProfilePageClock(kVoicePage);
    const bool pending = pendingConfirms[kVoiceScreen] != 0;
    const uint32_t pressed = editor.PressedEdges();
    // While a page is turning, neither confirm nor cancel is looked at, so a choice cannot fall
    // between two lists.
    if (editor.pageTurnClock.IsClosed()) {
        if (TakePageConfirm(kVoiceScreen) != PageConfirm::kNone) {
            const int voice = editor.slotCursor + kRowsPerPage * editor.listPage;
            // A confirm on an empty row is used up without closing the page. Otherwise row 1 of
            // page 1, voice 9, is stored as 10.
            if (voice < kVoices) {
                editor.wrestler.voice = static_cast<uint8_t>(voice + 1);
                ClosePageToMenu();
                t.Set(t.now + 1.0f);
                editor.ResetPageWindow(kListWindow);
                PlayMenuSound(kTakeCue);
            }
        } else if (!pending && (pressed & menu_keys::kCancel)) {
            ClosePageToMenu();
            t.Set(kShown);
            editor.ResetPageWindow(kListWindow);
            editor.slotCursor = 0;
            PlayMenuSound(kBackCue);
        } else if (editor.PageDirectionsFree()) {
            if ((pressed & kTurnBack) && editor.listPage != 0) editor.StartPageTurn(-1);
            if ((pressed & kTurnOn) && editor.listPage != kLastVoicePage) editor.StartPageTurn(1);
        }
    }
    // listPage changes when the turn reports a direction, not when the turn starts. The row stays,
    // so turning on from voice 1 lands on voice 9 and plays it, while turning on from voice 5
    // gives 13 and plays nothing.
    const int turned = editor.StepPageTurn();
    if (turned == 0) return;
    if (turned > 0 && editor.listPage < kLastVoicePage) ++editor.listPage;
    if (turned < 0 && editor.listPage > 0) --editor.listPage;
    editor.requests[EntranceCategory::kVoiceSampleOffset] = 0;
    const int voice = editor.slotCursor + kRowsPerPage * editor.listPage;
    if (voice < kVoices) editor.Entrances().PlayVoiceSample(static_cast<uint8_t>(voice));
}

}  // namespace bex
