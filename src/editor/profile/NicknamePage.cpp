// The nickname page: a choice between picking the nickname from its list and typing it, the
// list with its pages, and the way back to the choice after either.
#include <algorithm>
#include <array>
#include <cstdio>

#include "editor/profile/PageCursorPlace.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the nickname page from a single clock. The choice window opens from 30 to 60 and holds
// there; then the list or the keyboard, depending on nicknameMode, opens until 90 and holds for
// input. Leaving it closes that window, reopens the choice from 120 to 150, and jumps the clock
// back to 60. Cancelling at the choice goes to 151 instead, past that jump, and the page ends at
// 200. Both holds share slotCursor, so it is set to 0 on the way from one to the other.
constexpr int kPage = 3;
constexpr size_t kNicknamePageKeyboardWindow = 0;
constexpr size_t kNicknamePageChoiceWindow = 1;
constexpr size_t kNicknamePageListWindow = 7;
constexpr float kNicknamePageHolds[] = {60, 90};
constexpr float kChoiceHold = 60.0f;
constexpr float kListHold = 90.0f;
constexpr float kBackToChoice = 150.0f;
constexpr float kNicknamePageEnd = 200.0f;
constexpr uint8_t kListMode = 1;
constexpr int kNicknamePageRowsPerPage = 8;
constexpr int kNicknamePageMoveCue = 17;
constexpr int kNicknamePageTakeCue = 19;
constexpr int kNicknamePageBackCue = 20;

// A list row that stays hidden until one superstar is unlocked.
struct LockedRow {
    int row;
    uint8_t rosterId;
};
// Rows count through the whole list, not within a page: row 134 is the seventh line of page index
// 16. If the class's count grew without a new entry here, the extra one would be zero and tie row
// 0 to roster id 0.
constexpr std::array<LockedRow, ProfileCategory::kNicknameLockedRows> kLockedRows = {
    {{134, 11}, {152, 40}, {154, 39}, {164, 21}}};

}  // namespace

bool ProfileCategory::IsNicknameRowLocked(int row) {
    for (const LockedRow& locked : kLockedRows)
        if (locked.row == row) return !GameMenu::IsSuperstarUnlocked(locked.rosterId);
    return false;
}

void ProfileCategory::NicknamePage() {
    EditorClock& t = ProfilePageClock(kPage);
    // Done before anything is drawn, so the rest of the call already works with the choice at its
    // hold.
    if (t.Crossed(kBackToChoice)) t.Set(kChoiceHold);
    const bool listMode = nicknameMode == kListMode;

    MenuWindowFrame* choice = editor.panelWindows[kNicknamePageChoiceWindow].get();
    MenuWindowFrame* list = editor.panelWindows[kNicknamePageListWindow].get();
    if (choice) {
        if (t.now >= 30.0f && t.now < kChoiceHold) {
            if (t.Crossed(30)) choice->Reset();
            // The choice window is shown twice in a visit: it opens at 30 to 60 and closes by 90,
            // then opens again at 120 to 150. From 151 it is drawn steadily until 170 and then
            // closes for good.
            choice->DrawOpening();
        } else if (t.now == kChoiceHold || (t.now > kBackToChoice && t.now < 170.0f)) {
            choice->Draw();
        } else if ((t.now > kChoiceHold && t.now < kListHold) || t.now >= 170.0f) {
            choice->DrawClosing();
        } else if (t.now > 120.0f && t.now <= kBackToChoice) {
            if (t.Crossed(121)) choice->Reset();
            choice->DrawOpening();
        }
    }
    // The list starts closing after 120, in step with the choice opening again, so both are reset
    // at the same tick.
    if (t.Crossed(121) && list) list->Reset();
    if (listMode && list && t.now > kChoiceHold && t.now <= kBackToChoice) {
        if (t.now < kListHold)
            list->DrawOpening();
        else if (t.now <= 120.0f)
            list->Draw();
        else
            list->DrawClosing();
    }
    // The headings are left out from 90 to 120, when the choice window is away.
    if ((t.now > 30.0f && t.now < kListHold) || (t.now > 120.0f && t.now < kNicknamePageEnd))
        DrawNicknameHeadings();
    if (listMode && t.now > kChoiceHold && t.now <= kBackToChoice) DrawNicknameList();
    // The keyboard reads this page's clock less 30, so it opens from 60 to 90 here and is closed
    // by 120.
    if (!listMode && t.now > kChoiceHold && t.now <= kBackToChoice) NameEntry();

    // At 90 this handles the list alone. In typing mode slotCursor is a keyboard cell, and
    // NameEntry has already dealt with it.
    if (t.Crossed(kChoiceHold) || (t.Crossed(kListHold) && listMode)) {
        NicknameCursor();
        NicknameInput();
    }

    // The one regular step of this clock, taken after drawing and input; NameEntry leaves it alone
    // for the nickname.
    t.Step(Shell().frame.delta, kNicknamePageHolds, kNicknamePageHolds);
    if (t.now >= kNicknamePageEnd) {
        t.Close();
        editor.slotCursor = 0;
    }
}

void ProfileCategory::DrawNicknameHeadings() {
    MessageText* text = Frontend().menu.messageText.get();
    const Matrix window = editor.PageWindowMatrix(kNicknamePageChoiceWindow);
    // These heights match the two cursor places in NicknameCursor, which are also 4 apart.
    for (float y : {2.0f, -2.0f})
        editor.DrawColourBar(
            2, Matrix::Scaling(12.0f, 1.0f, 1.0f) * Matrix::Translation(0, y, 0) * window);
    if (!text) return;
    text->centred = 1;
    text->SetBoxSize(12.0f, 1.5f);
    text->DrawString3D("SELECT YOUR NICKNAME", Matrix::Translation(0, 2, 0) * window, 1.5f, 1.0f);
    text->DrawString3D("ENTER YOUR NICKNAME", Matrix::Translation(0, -2, 0) * window, 1.5f, 1.0f);
}

// Serves both holds, telling them apart by the clock: two lines at the choice, eight at the list.
// The cursor may rest on a blank line of a short last page, which NicknameInput then refuses.
void ProfileCategory::NicknameCursor() {
    const EditorClock& t = ProfilePageClock(kPage);
    const bool atChoice = t.Crossed(kChoiceHold);
    const int8_t direction = profile_page::FreeDirection(editor);
    if (editor.cursorGlideClock.IsClosed() && (direction == 2 || direction == 8)) {
        // With two lines, up and down both mean the other one.
        if (atChoice)
            editor.slotCursor = editor.slotCursor == 0 ? 1 : 0;
        else if (direction == 2)
            editor.slotCursor =
                static_cast<int8_t>((editor.slotCursor + 1) % kNicknamePageRowsPerPage);
        else
            editor.slotCursor = static_cast<int8_t>(
                (editor.slotCursor + kNicknamePageRowsPerPage - 1) % kNicknamePageRowsPerPage);
        editor.StartCursorGlide();
        PlayMenuSound(kNicknamePageMoveCue);
    }
    // Page indexes start at 0: 20 names give 20 / 8 = 2, and that page shows rows 16 to 19.
    const int lastPage = editor.lists.nicknameCount / kNicknamePageRowsPerPage;
    // Pages don't wrap as the lines do. A turn also waits until neither a glide nor another turn
    // is running, so the page number can't change under a moving cursor.
    if (!atChoice && editor.cursorGlideClock.IsClosed() && editor.pageTurnClock.IsClosed()) {
        if (direction == 4 && editor.listPage > 0) editor.StartPageTurn(-1);
        if (direction == 6 && editor.listPage != lastPage) editor.StartPageTurn(1);
    }

    const float from = static_cast<float>(editor.previousSlotCursor);
    const float to = static_cast<float>(editor.slotCursor);
    const float at = profile_page::GlideBetween(editor, from, to);
    const Matrix place = atChoice ? Matrix::Translation(-7.0f, 1.75f - 4.0f * at, 0.1f) *
                                        editor.PageWindowMatrix(kNicknamePageChoiceWindow)
                                  : Matrix::Translation(-7.0f, 5.1f - 1.5f * at, 0.1f) *
                                        editor.PageWindowMatrix(kNicknamePageListWindow);
    editor.StepCursorGlide();
    DrawPageCursor(place, WrestlerEditor::kCursor1);
}

void ProfileCategory::NicknameInput() {
    EditorClock& t = ProfilePageClock(kPage);
    // Read first, because TakePageConfirm may change it. While a confirm is remembered, a cancel
    // is ignored.
    const bool pending = pendingConfirms[kNicknameScreen] != 0;
    const uint32_t pressed = editor.PressedEdges();
    const bool atChoice = t.Crossed(kChoiceHold);
    // During a page turn neither button is taken, as listPage may be about to change and with it
    // the row under the cursor.
    if (editor.pageTurnClock.IsClosed()) {
        if (TakePageConfirm(kNicknameScreen) != PageConfirm::kNone) {
            bool accepted = true;
            if (atChoice) {
                nicknameMode = editor.slotCursor == 0 ? kListMode : 0;
            } else {
                const int row = editor.slotCursor + kNicknamePageRowsPerPage * editor.listPage;
                accepted = row < editor.lists.nicknameCount && !IsNicknameRowLocked(row);
                if (accepted) {
                    const auto& text = editor.lists.nicknames[static_cast<size_t>(row)];
                    auto& nickname = editor.wrestler.profile.nickname;
                    auto& backup = editor.wrestler.profileBackup.nickname;
                    // The field keeps its terminator whatever the row holds.
                    const size_t copy = std::min(text.size(), nickname.size() - 1);
                    // Clearing the field first removes the tail of a longer old name and leaves
                    // zeros after the new one.
                    std::fill(nickname.begin(), nickname.end(), '\0');
                    std::copy_n(text.begin(), copy, nickname.begin());
                    // The backup gets the same text, so the picked name and its backup agree from
                    // here on.
                    backup = nickname;
                    // Stored in one byte, so row numbers must stay below 256.
                    editor.wrestler.nicknameIndex = static_cast<uint8_t>(row);
                }
            }
            if (accepted) {
                // Takes the clock off its hold: 60 to 61 opens the list or the keyboard, 90 to 91
                // leads on to the list's closing.
                t.Set(t.now + 1.0f);
                for (size_t window : {kNicknamePageKeyboardWindow, kNicknamePageChoiceWindow,
                                      kNicknamePageListWindow})
                    editor.ResetPageWindow(window);
                editor.slotCursor = 0;
                editor.previousSlotCursor = 0;
                PlayMenuSound(kNicknamePageTakeCue);
            }
        } else if (!pending && (pressed & menu_keys::kCancel)) {
            if (atChoice) {
                ClosePageToMenu();
                // Lands beyond 150 so that the page runs out to 200 instead of returning to the
                // choice.
                t.Set(kBackToChoice + 1.0f);
                editor.ResetPageWindow(kNicknamePageChoiceWindow);
                editor.ResetPageWindow(kNicknamePageListWindow);
            } else {
                // From 90 to 110, which shortens the wait before the list starts to close at 120.
                t.Set(t.now + 20.0f);
                for (size_t window : {kNicknamePageKeyboardWindow, kNicknamePageChoiceWindow,
                                      kNicknamePageListWindow})
                    editor.ResetPageWindow(window);
            }
            editor.slotCursor = 0;
            editor.previousSlotCursor = 0;
            PlayMenuSound(kNicknamePageBackCue);
        }
    }
    // Stepped on every call, outside the test above, or a turn once begun would never finish. The
    // upper limit isn't checked here; NicknameCursor refuses to start a turn past the last page.
    const int turned = editor.StepPageTurn();
    if (turned > 0) ++editor.listPage;
    if (turned < 0 && editor.listPage > 0) --editor.listPage;
}

void ProfileCategory::DrawNicknameList() {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return;
    const Matrix window = editor.PageWindowMatrix(kNicknamePageListWindow);
    const float alpha = editor.PageTurnAlpha();
    text->centred = 1;
    text->SetBoxSize(12.0f, 1.5f);
    for (int r = 0; r < kNicknamePageRowsPerPage; ++r) {
        const int row = r + kNicknamePageRowsPerPage * editor.listPage;
        // Bounded by both the loaded count and the size of the storage, so the index stays valid
        // if they differ.
        if (row >= editor.lists.nicknameCount ||
            row >= static_cast<int>(editor.lists.nicknames.size()))
            break;
        const Matrix at =
            Matrix::Translation(0.0f, 5.5f - 1.5f * static_cast<float>(r), 0.0f) * window;
        // A locked row keeps its line, at half strength, so the lines below still match the row
        // numbers that NicknameInput works out.
        if (IsNicknameRowLocked(row)) {
            text->DrawString3D("????", at, 1.4f, alpha * 0.5f);
            continue;
        }
        // A row that fills its width has no terminator.
        const auto& source = editor.lists.nicknames[static_cast<size_t>(row)];
        // One byte longer than a row and zeroed, so the copy ends in a terminator even when the
        // row is full.
        std::array<char, kNicknameWidth + 1> line{};
        std::copy(source.begin(), source.end(), line.begin());
        text->DrawString3D(line.data(), at, 1.4f, alpha);
    }
    char number[8];
    std::snprintf(number, sizeof number, "%d", editor.listPage + 1);
    text->DrawString3D(number, Matrix::Translation(3.5f, -6.25f, -0.01f) * window, 1.2f, alpha);
    text->DrawString3D(" / ", Matrix::Translation(4.7f, -6.25f, -0.01f) * window, 1.2f, alpha);
    // The last page index of NicknameCursor plus one: 20 names show 3 pages. Keep the two
    // divisions alike.
    std::snprintf(number, sizeof number, "%d",
                  editor.lists.nicknameCount / kNicknamePageRowsPerPage + 1);
    text->DrawString3D(number, Matrix::Translation(5.9f, -6.25f, -0.01f) * window, 1.2f, alpha);
}

}  // namespace bex
