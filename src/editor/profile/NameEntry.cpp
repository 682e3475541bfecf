// The name keyboard's window: the character grid, its four keys and their labels, the heading
// bar of the field and the gliding cursor.
#include "editor/profile/KeyboardField.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"

namespace bex {

namespace {

// Shows and runs the on-screen keyboard for the field whose page clock is running. NameEntry is
// the entry point: it opens the window from tick 30 to 60, holds at 60 for input, and closes it by
// 90. During the hold KeyboardCursor moves first and KeyboardInput acts on the cell it left in
// slotCursor. Cells 0 to 64 are characters in five rows of thirteen, and four consecutive codes
// from kCaseKey stand for the keys beneath them. The nickname uses the same steps 30 ticks later,
// on a clock that its own page advances.
constexpr size_t kNameEntryKeyboardWindow = 0;
constexpr int kNameEntryColumns = 13;
constexpr int kCells = 65;
constexpr int kLastRowStart = 52;
constexpr char kUpperLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kLowerLetters[] = "abcdefghijklmnopqrstuvwxyz";
// Must hold 39 characters, for cells 26 to 64; a shorter string would make KeyboardCharacterAt
// read past its end.
constexpr char kOtherCells[] = "0123456789___,./()=-#:!?&\"'$%*;<>@[]^`_";
constexpr int kLetters = 26;
constexpr float kNameEntryHold = 60.0f;
constexpr float kKeyY = -4.85f;
// Cursor positions, 2.4 to 2.7 to the left of the matching label in kKeyLabels; move the two
// together.
constexpr float kKeyX[] = {-12.625f, -5.875f, 0.775f, 7.425f};
constexpr float kCursorZ = 0.1f;
constexpr int kNameEntryMoveCue = 17;
constexpr int8_t kUp = 8;
constexpr int8_t kDown = 2;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;

struct KeyLabel {
    const char* text;
    float x;
};
constexpr KeyLabel kKeyLabels[] = {
    {"{", -9.925f}, {"Delete", -3.175f}, {"Cancel", 3.175f}, {"Decision", 9.925f}};

// Relies on the four key codes being consecutive, as does each index made by subtracting kCaseKey.
bool IsKey(int cell) {
    return cell >= ProfileCategory::kCaseKey && cell <= ProfileCategory::kDecisionKey;
}

// The cursor after a move in a direction; unchanged for another direction.
int MovedCell(int cell, int8_t direction) {
    // Means something only when the cell is a key, so each use is behind IsKey.
    const int key = cell - ProfileCategory::kCaseKey;
    // The keys sit under columns 0, 3, 6 and 9; the last row's cells fall onto them.
    constexpr int kKeyColumn[] = {0, 3, 6, 9};
    // Gives the key for a grid column: 0-2 the first, 3-5 the second, 6-8 the third, 9-12 the
    // fourth. The cap is needed because 12 / 3 would be 4, one past the last key.
    auto keyAbove = [](int column) {
        return ProfileCategory::kCaseKey + (column >= 9 ? 3 : column / 3);
    };
    switch (direction) {
        case kDown:
            // Down from a key wraps to the first row. Cell 56, column 4, goes down to the second
            // key, and up from there returns to 55, since a key remembers just its own column.
            if (IsKey(cell)) return kKeyColumn[key];
            if (cell < kLastRowStart) return cell + kNameEntryColumns;
            return keyAbove(cell - kLastRowStart);
        case kUp:
            if (IsKey(cell)) return kLastRowStart + kKeyColumn[key];
            if (cell < kNameEntryColumns) return keyAbove(cell);
            return cell - kNameEntryColumns;
        case kLeft:
            if (IsKey(cell)) return key == 0 ? ProfileCategory::kDecisionKey : cell - 1;
            // Wraps within the row: left from 26 goes to 38, and right from 38 goes back to 26.
            return cell % kNameEntryColumns == 0 ? cell + kNameEntryColumns - 1 : cell - 1;
        case kRight:
            if (IsKey(cell)) return key == 3 ? ProfileCategory::kCaseKey : cell + 1;
            return cell % kNameEntryColumns == kNameEntryColumns - 1 ? cell - kNameEntryColumns + 1
                                                                     : cell + 1;
        default:
            return cell;
    }
}

}  // namespace

// Case matters for the 26 letters alone; cell 30 is '4' either way. A cell off the grid gives a
// zero character, which CarryOut treats as nothing to type.
char ProfileCategory::KeyboardCharacterAt(int cell, bool upper) {
    if (cell < 0 || cell >= kCells) return '\0';
    if (cell < kLetters) return upper ? kUpperLetters[cell] : kLowerLetters[cell];
    return kOtherCells[cell - kLetters];
}

char ProfileCategory::KeyboardCharacter() const {
    return KeyboardCharacterAt(static_cast<uint8_t>(editor.slotCursor), keyboardCase == 1);
}

// Positions are in the keyboard window's units. Cell 30 is column 4, row 2, so x = -6 and y =
// 0.65. A cell that is neither character nor key goes to the window's origin.
void ProfileCategory::KeyboardCellPosition(int cell, float& x, float& y) {
    if (IsKey(cell)) {
        x = kKeyX[cell - kCaseKey];
        y = kKeyY;
    } else if (cell >= 0 && cell < kCells) {
        x = static_cast<float>(cell % kNameEntryColumns) * 2.25f - 15.0f;
        y = 4.25f - static_cast<float>(cell / kNameEntryColumns) * 1.8f;
    } else {
        x = 0.0f;
        y = 0.0f;
    }
}

bool RunningKeyboardField(WrestlerEditor& editor, KeyboardField& out) {
    ProfileTexts& p = editor.wrestler.profile;
    // Values follow the member order of KeyboardField. The text spans point into the live profile,
    // so typing changes it at once. The nickname is the one row whose typeStop (23) differs from
    // its pendingTypeStop (24).
    const KeyboardField fields[] = {
        {ProfileCategory::kNamePage, p.name, 19, 20, 0, 19, 19, 19},
        {ProfileCategory::kShortNamePage, p.shortName, 9, 10, 1, 9, 9, 9},
        {ProfileCategory::kNicknamePage, p.nickname, 24, 25, 2, 23, 24, 24},
        {ProfileCategory::kFactionPage, p.faction, 4, 5, 6, 4, 4, 4},
    };
    for (const KeyboardField& field : fields) {
        if (editor.Profile().ProfilePageClock(field.page).IsClosed()) continue;
        out = field;
        return true;
    }
    return false;
}

void ProfileCategory::NameEntry() {
    KeyboardField field;
    if (!RunningKeyboardField(editor, field)) return;
    EditorClock& pageClockOfField = ProfilePageClock(field.page);
    // The nickname's keyboard runs 30 ticks later on its page's clock.
    const float shift = field.page == kNicknamePage ? 30.0f : 0.0f;
    // A shifted copy: the nickname's 90 reads as 60 here, so one set of times fits every field.
    // Changes to the copy don't reach the page, which is why CloseKeyboard sets the real clock.
    EditorClock c{pageClockOfField.now - shift, pageClockOfField.previous - shift};

    // Opening ends and closing begins at the same tick, so the window is fully open just at the
    // hold.
    RunPageWindow(kNameEntryKeyboardWindow, c, {30, kNameEntryHold, kNameEntryHold, 90});
    if (c.now > 30.0f && c.now < 90.0f) {
        const Matrix window = editor.PageWindowMatrix(kNameEntryKeyboardWindow);
        editor.DrawColourBar(field.barKind, Matrix::Scaling(28.0f, 1.0f, 1.0f) *
                                                Matrix::Translation(0.0f, -4.4f, 0.0f) * window);
        if (MessageText* text = Frontend().menu.messageText.get())
            text->DrawKeyboard3D(
                Matrix::Scaling(1.5f, 1.5f, 1.0f) * Matrix::Translation(0.0f, 1.0f, 0.0f) * window,
                keyboardCase == 1);
        if (MenuTextRenderer* labels = Frontend().menu.textRenderer.get()) {
            for (const KeyLabel& label : kKeyLabels)
                labels->AddString(label.text,
                                  Matrix::Scaling(1.5f, 1.5f, 1.0f) *
                                      Matrix::Translation(label.x, -4.5f, 0.0f) * window,
                                  1.0f, 0xFFFFFFFFu, MenuTextRenderer::kCentre);
            labels->Flush();
            labels->Clear();
        }
    }
    if (c.HeldAt(kNameEntryHold)) {
        // The cursor goes before the input, so a confirm pressed together with a move is
        // remembered until the glide to the new cell ends.
        KeyboardCursor();
        KeyboardInput();
    }
    // NicknamePage steps this clock itself; stepping it here as well would run it at double speed.
    if (field.page == kNicknamePage) return;
    constexpr float kHolds[] = {kNameEntryHold};
    // When the page ends, the keyboard goes back to capitals for the next field.
    if (StepPageClock(pageClockOfField, kHolds, 90.0f)) keyboardCase = 1;
}

void ProfileCategory::KeyboardCursor() {
    // A cursor left by another screen off the grid starts on the first cell.
    if (!IsKey(static_cast<uint8_t>(editor.slotCursor)) &&
        static_cast<uint8_t>(editor.slotCursor) >= kCells)
        editor.slotCursor = 0;
    // A new move waits for the last glide to finish, so the cursor can't skip ahead of its
    // picture.
    if (editor.cursorGlideClock.IsClosed() && editor.PageDirectionsFree()) {
        const int moved =
            MovedCell(static_cast<uint8_t>(editor.slotCursor), editor.PageDirection());
        // A direction that leads nowhere returns the same cell, which starts no glide and makes no
        // sound.
        if (moved != static_cast<uint8_t>(editor.slotCursor)) {
            editor.slotCursor = static_cast<int8_t>(moved);
            editor.StartCursorGlide();
            PlayMenuSound(kNameEntryMoveCue);
        }
    }
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    KeyboardCellPosition(static_cast<uint8_t>(editor.previousSlotCursor), fromX, fromY);
    KeyboardCellPosition(static_cast<uint8_t>(editor.slotCursor), toX, toY);
    // The fraction blends the two cell positions: halfway from cell 0 to cell 1, x is -13.875,
    // between -15 and -12.75.
    const float g = editor.CursorGlideFraction();
    DrawPageCursorInWindow(kNameEntryKeyboardWindow, fromX + (toX - fromX) * g,
                           fromY + (toY - fromY) * g, kCursorZ, WrestlerEditor::kCursor1);
    editor.StepCursorGlide();
}

}  // namespace bex
