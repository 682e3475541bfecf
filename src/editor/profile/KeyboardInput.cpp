// The name keyboard's buttons: typing, the case key, Delete, Cancel and Decision, backspace and
// the edit position's steps. The field stays terminated inside its buffer whatever is typed.
#include <algorithm>

#include "editor/profile/KeyboardField.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"

namespace bex {

namespace {

// Turns pad presses into edits of whichever name field is open. KeyboardInput asks
// RunningKeyboardField for the field, makes its buffer and edit position valid, then handles one
// kind of press in a fixed order: confirm, back, left, right. A confirm goes through
// TakePageConfirm and may be carried out in a later call, on the cell that slotCursor then holds.
// The edits change the profile's own text, so closing the keyboard has to either commit or restore
// it.
constexpr size_t kKeyboardWindow = 0;
constexpr uint32_t kBack = menu_keys::kCancel;
constexpr uint32_t kStepLeft = PadBit::kButton6;
constexpr uint32_t kStepRight = PadBit::kButton7;
constexpr int kTypedCue = 19;
constexpr int kCancelCue = 20;

void Terminate(const KeyboardField& field) {
    field.text.back() = '\0';
}

// The nickname keyboard was entered from that page's own choice, so it skips the return to the
// menu and its clock leads back to the choice.
void CloseKeyboard(WrestlerEditor& editor, const KeyboardField& field, bool keep) {
    if (field.page != ProfileCategory::kNicknamePage) editor.Profile().ClosePageToMenu();
    EditorClock& clock = editor.Profile().ProfilePageClock(field.page);
    // The clock waits at its hold (60, or 90 for the nickname); one tick more takes it off the
    // hold so the closing can run.
    clock.Set(clock.now + 1.0f);
    editor.ResetPageWindow(kKeyboardWindow);
    editor.wrestler.editPosition = 0;
    if (keep) {
        editor.Profile().CommitProfileTexts();
        editor.wrestler.nicknameIndex = editor.Profile().FindNicknameIndex();
        PlayMenuSound(kTypedCue);
    } else {
        editor.Profile().RestoreProfileTexts();
        PlayMenuSound(kCancelCue);
    }
    editor.slotCursor = 0;
}

// Overwrites instead of inserting: "ABC" with X typed at position 1 becomes "AXC". With "AB" and
// position 5, the position drops to 2, the character lands there and a new terminator goes to 3.
// At the stop the position stays put, so the next character replaces the last one.
void TypeCharacter(WrestlerEditor& editor, const KeyboardField& field, char c, bool late) {
    uint8_t& position = editor.wrestler.editPosition;
    // A position past the end of the text types at its end, not after a gap.
    const auto length = static_cast<uint8_t>(std::find(field.text.begin(), field.text.end(), '\0') -
                                             field.text.begin());
    position = std::min(position, length);
    // Has to be read before the character is stored, as the store destroys the terminator it looks
    // for.
    const bool overTerminator = field.text[position] == '\0';
    field.text[position] = c;
    // Typed at the end: the bytes after it may be anything a record held.
    if (overTerminator) field.text[position + 1u] = '\0';
    if (position < (late ? field.pendingTypeStop : field.typeStop)) ++position;
    if (!late) PlayMenuSound(kTypedCue);
}

// Removes the character under the position, which stays where it is: "ABCD" at 1 becomes "ACD". At
// lastPosition nothing happens.
void DeleteAtPosition(const KeyboardField& field, uint8_t position) {
    if (position >= field.lastPosition) return;
    for (size_t k = position; k < field.lastPosition; ++k)
        field.text[k] = field.text[k + 1];
    field.text[field.lastPosition] = '\0';
}

// Steps back first, then closes the gap: "ABC" at 3 becomes "AB" at 2. At position 0 there is
// nothing to step over, so the first character itself goes.
void Backspace(const KeyboardField& field, uint8_t& position) {
    if (position > 0) --position;
    for (size_t k = position; k < field.backspaceSpan; ++k) {
        field.text[k] = field.text[k + 1];
        // Once the terminator has moved, the bytes behind it don't matter.
        if (field.text[k] == '\0') break;
    }
    Terminate(field);
}

void CarryOut(WrestlerEditor& editor, const KeyboardField& field, bool late) {
    const auto key = static_cast<uint8_t>(editor.slotCursor);
    switch (key) {
        case ProfileCategory::kCaseKey:
            editor.Profile().SetKeyboardCase(editor.Profile().KeyboardCase() == 1 ? 0 : 1);
            break;
        case ProfileCategory::kDeleteKey:
            DeleteAtPosition(field, editor.wrestler.editPosition);
            break;
        case ProfileCategory::kCancelKey:
            CloseKeyboard(editor, field, false);
            break;
        case ProfileCategory::kDecisionKey:
            CloseKeyboard(editor, field, true);
            break;
        default:
            if (const char c = editor.Profile().KeyboardCharacter(); c != '\0')
                TypeCharacter(editor, field, c, late);
            break;
    }
}

}  // namespace

void ProfileCategory::KeyboardInput() {
    KeyboardField field;
    if (!RunningKeyboardField(editor, field)) return;
    // Comes before any edit, because the search for the text's end and the step right rely on a
    // terminator in the buffer.
    Terminate(field);
    uint8_t& position = editor.wrestler.editPosition;
    position = std::min(position, field.lastPosition);

    const uint32_t pressed = editor.PressedEdges();
    // A remembered confirm enters this branch without a new press. While the cursor still glides
    // nothing is carried out, and back and the steps are ignored too.
    if ((pressed & (menu_keys::kConfirm | menu_keys::kStart)) || pendingConfirms[kKeyboardScreen]) {
        const PageConfirm how = TakePageConfirm(kKeyboardScreen);
        if (how != PageConfirm::kNone) CarryOut(editor, field, how == PageConfirm::kPending);
    } else if (pressed & kBack) {
        // Back erases while there is text; on an empty field at position 0 it cancels the keyboard
        // instead.
        if (field.text[0] != '\0') {
            Backspace(field, position);
        } else if (position == 0) {
            CloseKeyboard(editor, field, false);
        }
    } else if (pressed & kStepLeft) {
        if (position > 0) --position;
    } else if (pressed & kStepRight) {
        // The position can rest on the terminator, to type at the end, but not go beyond it.
        if (field.text[position] != '\0' && position < field.stepStop) ++position;
    }
}

}  // namespace bex
