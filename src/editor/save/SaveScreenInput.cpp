// The save menu's input at its holds, and the load of the slot directory with the answer to a
// failed load.
#include <algorithm>

#include "editor/PreviewSlots.h"
#include "editor/WrestlerEditor.h"
#include "editor/save/SaveScreen.h"
#include "engine/motion/EditMoves.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Every choice here is expressed as a new clock time, which the frame code then turns into windows
// and jumps. The usual path is 30, the directory load at 40, the slot grid at 60, an optional
// question at 90, the save, and the leave question at 120. The new-file flag set by the load
// decides whether an empty slot still needs a question, and later whether packing starts from a
// cleared block.
constexpr size_t kSaveScreenInputSaveWindow = 8;
constexpr size_t kSaveScreenInputQuestionWindow = 9;
constexpr uint32_t kConfirm = menu_keys::kConfirm | menu_keys::kStart;
constexpr uint32_t kDelete = PadBit::kButton3;
constexpr uint8_t kAnyPad = 15;
constexpr uint8_t kOverwriteMessage = 27;
constexpr uint8_t kNewFileMessage = 31;
constexpr uint8_t kNoSaveMessage = 32;
constexpr uint8_t kFirstStatusNotDeleted = 80;
constexpr uint32_t kDeviceNotReady = 0x04;
constexpr int kConfirmCue = 19;
constexpr int kBackCue = 20;
constexpr int kLeaveMovie = 0;
constexpr int kSaveScreenInputDevice = 0;

constexpr bool kWaiting(int32_t state) {
    return state == 1;
}

void ResetWindow(WrestlerEditor& editor, size_t window) {
    if (MenuWindowFrame* frame = editor.panelWindows[window].get()) frame->Reset();
}

}  // namespace

void SaveScreen::Input() {
    ShellObjects& shell = Shell();
    SystemMessages& messages = shell.systemMessages;
    // The message window is opening, closing or changing its text.
    if (messages.state == 0) return;
    // While the delete dialog's clock runs it takes all input, so the grid beneath cannot react to
    // the same press.
    if (!editor.deleteDialogTimeline.IsClosed()) {
        editor.DeleteSaveDialog();
        return;
    }
    EditorClock& clock = editor.saveMenuTimeline;
    const uint32_t pressed = editor.PressedEdges();
    if (clock.Crossed(30)) {
        shell.saveFlow.editDevice = kSaveScreenInputDevice;
        editor.slotCursor = 0;
        clock.Set(31);
    } else if (clock.Crossed(60)) {
        if (pressed & kConfirm) {
            editor.currentSlot = static_cast<uint8_t>(std::clamp<int>(editor.slotCursor, 0, 15));
            // The slot is now held in currentSlot, which frees the cursor for the rows of the
            // questions that follow.
            editor.slotCursor = 0;
            clock.Set(clock.now + 1.0f);
            PlayMenuSound(kConfirmCue);
            // A filled slot asks about overwriting even when the file is new; only one of the two
            // messages is shown.
            if (editor.slotDirectory.Status(editor.currentSlot) < SlotDirectoryMirror::kEmpty) {
                messages.ShowYesNo(kOverwriteMessage, kAnyPad, true);
            } else if (newSaveFile == 1) {
                messages.ShowYesNo(kNewFileMessage, kAnyPad, true);
            } else {
                // With nothing to ask, the clock skips the hold at 90 and goes on to the packing
                // at 94.
                clock.Set(91);
            }
        } else if (pressed & menu_keys::kCancel) {
            clock.Set(211);
            PlayMenuSound(kBackCue);
            ResetWindow(editor, kSaveScreenInputSaveWindow);
        } else if ((pressed & kDelete) &&
                   editor.slotDirectory.Status(editor.slotCursor) < kFirstStatusNotDeleted) {
            editor.currentSlot = static_cast<uint8_t>(editor.slotCursor);
            // Leaving zero starts the dialog; from the next frame Input hands over to
            // DeleteSaveDialog.
            editor.deleteDialogTimeline.Set(editor.deleteDialogTimeline.now + 1.0f);
            PlayMenuSound(kConfirmCue);
        }
    } else if (clock.Crossed(90)) {
        if (!kWaiting(messages.state)) return;
        if (messages.answer & MessageAnswer::kFirst) {
            // The cursor is put on row 1 for the question at 120. The message stays open here and
            // is closed by the answer there.
            editor.slotCursor = 1;
            clock.Set(clock.now + 1.0f);
        } else if (messages.answer & MessageAnswer::kSecond) {
            // From 151 the clock runs to 180, where a jump returns it to the slot grid at 60.
            clock.Set(151);
            messages.Close();
        }
    } else if (clock.Crossed(120)) {
        if (pressed & kConfirm) {
            ResetWindow(editor, kSaveScreenInputSaveWindow);
            ResetWindow(editor, kSaveScreenInputQuestionWindow);
            PlayMenuSound(kConfirmCue);
            messages.Close();
            // Row 1 runs from 121 to the jump at 150; row 0 leaves the editor, so the move headers
            // and preview wrestlers are released.
            if (editor.slotCursor == 1) {
                clock.Set(121);
            } else {
                clock.Set(301);
                Frontend().menuMovies.PlayEntry(kLeaveMovie);
                if (editor.moveHeaders) FreeEditMoveHeaders(editor.moveHeaders);
                // Cleared after the free so that a later test of the pointer does not release the
                // headers twice.
                editor.moveHeaders = nullptr;
                UnloadPreviewWrestlers();
            }
        } else if (pressed & menu_keys::kCancel) {
            ResetWindow(editor, kSaveScreenInputQuestionWindow);
            // The save window stays up while the question closes, and the jump at 270 leads back
            // to the slot grid.
            clock.Set(241);
            PlayMenuSound(kBackCue);
            messages.Close();
        }
    } else if (clock.Crossed(390)) {
        if (pressed & kConfirm) {
            messages.Close();
            clock.Set(121);
            ResetWindow(editor, kSaveScreenInputSaveWindow);
        }
    }
}

// Runs at 40 and picks one of four ways on: 41 with a loaded directory, 400 after a failed load,
// 362 with a message when no save can be used, or 41 with a new directory.
void SaveScreen::LoadSlotDirectoryStep() {
    EditorClock& clock = editor.saveMenuTimeline;
    if (!clock.Crossed(40)) return;
    ShellObjects& shell = Shell();
    const StorageDevice& device = shell.storage.Device(kSaveScreenInputDevice);
    if (device.editSavePresent) {
        newSaveFile = 0;
        if (!shell.saveFlow.LoadEditData()) return;
        if (shell.saveFlow.result == 1) {
            editor.slotDirectory.Clear();
            const std::span<const uint8_t> block = shell.settings.EditBuffer();
            // A block of another size is not copied, which leaves the directory as Clear made it.
            if (block.size() == edit_block::kBytes) {
                std::copy_n(block.begin() + edit_block::kDirectory, SlotDirectoryMirror::kBytes,
                            editor.slotDirectory.bytes.begin());
            }
            clock.Set(41);
        } else {
            shell.systemMessages.ShowYesNo(kNewFileMessage, kAnyPad, true);
            clock.Set(400);
        }
    } else if (shell.systemMessages.state != -1 || (device.flags & kDeviceNotReady)) {
        shell.systemMessages.Show(kNoSaveMessage, kAnyPad);
        clock.Set(362);
    } else {
        StartNewDirectory();
    }
}

void SaveScreen::StartNewDirectory() {
    editor.slotDirectory.Clear();
    // The flag makes SaveEditedSuperstar clear the block where it would otherwise read the save
    // again.
    newSaveFile = 1;
    editor.saveMenuTimeline.Set(41);
}

// Works in two stages: the answer is stored and the message closed, then nothing happens until the
// message state is -1. Only then is the clock moved, so the next screen does not start under a
// closing message.
void SaveScreen::AnswerLoadFailure() {
    SystemMessages& messages = Shell().systemMessages;
    if (messages.state == 1 && messages.Top() && messages.Top()->number == kNewFileMessage) {
        if (messages.answer & (MessageAnswer::kFirst | MessageAnswer::kSecond)) {
            loadFailureAnswer = (messages.answer & MessageAnswer::kFirst) ? 1 : 0;
            messages.Close();
        }
        return;
    }
    if (messages.state != -1) return;
    if (loadFailureAnswer == 1) {
        StartNewDirectory();
    } else {
        editor.saveMenuTimeline.Set(211);
        ResetWindow(editor, kSaveScreenInputSaveWindow);
    }
    // Back to No, so an answer from this failure cannot decide the next one.
    loadFailureAnswer = 0;
}

}  // namespace bex
