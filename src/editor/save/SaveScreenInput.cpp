// The save menu's input at its holds, and the load of the slot directory with the answer to a
// failed load.
#include <algorithm>

#include "editor/PreviewSlots.h"
#include "editor/WrestlerEditor.h"
#include "engine/motion/EditMoves.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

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

// A new directory: every slot empty.
void StartNewDirectory(WrestlerEditor& editor) {
    editor.slotDirectory.Clear();
    editor.newSaveFile = 1;
    editor.saveMenuTimeline.Set(41);
}

}  // namespace

void WrestlerEditor::SaveScreenInput() {
    ShellObjects& shell = Shell();
    SystemMessages& messages = shell.systemMessages;
    // The message window is opening, closing or changing its text.
    if (messages.state == 0) return;
    if (!deleteDialogTimeline.IsClosed()) {
        DeleteSaveDialog();
        return;
    }
    EditorClock& clock = saveMenuTimeline;
    const uint32_t pressed = PressedEdges();
    if (clock.Crossed(30)) {
        shell.saveFlow.editDevice = kSaveScreenInputDevice;
        slotCursor = 0;
        clock.Set(31);
    } else if (clock.Crossed(60)) {
        if (pressed & kConfirm) {
            currentSlot = static_cast<uint8_t>(std::clamp<int>(slotCursor, 0, 15));
            slotCursor = 0;
            clock.Set(clock.now + 1.0f);
            PlayMenuSound(kConfirmCue);
            if (slotDirectory.Status(currentSlot) < SlotDirectoryMirror::kEmpty) {
                messages.ShowYesNo(kOverwriteMessage, kAnyPad, true);
            } else if (newSaveFile == 1) {
                messages.ShowYesNo(kNewFileMessage, kAnyPad, true);
            } else {
                clock.Set(91);
            }
        } else if (pressed & menu_keys::kCancel) {
            clock.Set(211);
            PlayMenuSound(kBackCue);
            ResetWindow(*this, kSaveScreenInputSaveWindow);
        } else if ((pressed & kDelete) &&
                   slotDirectory.Status(slotCursor) < kFirstStatusNotDeleted) {
            currentSlot = static_cast<uint8_t>(slotCursor);
            deleteDialogTimeline.Set(deleteDialogTimeline.now + 1.0f);
            PlayMenuSound(kConfirmCue);
        }
    } else if (clock.Crossed(90)) {
        if (!kWaiting(messages.state)) return;
        if (messages.answer & MessageAnswer::kFirst) {
            slotCursor = 1;
            clock.Set(clock.now + 1.0f);
        } else if (messages.answer & MessageAnswer::kSecond) {
            clock.Set(151);
            messages.Close();
        }
    } else if (clock.Crossed(120)) {
        if (pressed & kConfirm) {
            ResetWindow(*this, kSaveScreenInputSaveWindow);
            ResetWindow(*this, kSaveScreenInputQuestionWindow);
            PlayMenuSound(kConfirmCue);
            messages.Close();
            if (slotCursor == 1) {
                clock.Set(121);
            } else {
                clock.Set(301);
                Frontend().menuMovies.PlayEntry(kLeaveMovie);
                if (moveHeaders) FreeEditMoveHeaders(moveHeaders);
                moveHeaders = nullptr;
                UnloadPreviewWrestlers();
            }
        } else if (pressed & menu_keys::kCancel) {
            ResetWindow(*this, kSaveScreenInputQuestionWindow);
            clock.Set(241);
            PlayMenuSound(kBackCue);
            messages.Close();
        }
    } else if (clock.Crossed(390)) {
        if (pressed & kConfirm) {
            messages.Close();
            clock.Set(121);
            ResetWindow(*this, kSaveScreenInputSaveWindow);
        }
    }
}

void WrestlerEditor::LoadSlotDirectoryStep() {
    EditorClock& clock = saveMenuTimeline;
    if (!clock.Crossed(40)) return;
    ShellObjects& shell = Shell();
    const StorageDevice& device = shell.storage.Device(kSaveScreenInputDevice);
    if (device.editSavePresent) {
        newSaveFile = 0;
        if (!shell.saveFlow.LoadEditData()) return;
        if (shell.saveFlow.result == 1) {
            slotDirectory.Clear();
            const std::span<const uint8_t> block = shell.settings.EditBuffer();
            if (block.size() == edit_block::kBytes) {
                std::copy_n(block.begin() + edit_block::kDirectory, SlotDirectoryMirror::kBytes,
                            slotDirectory.bytes.begin());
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
        StartNewDirectory(*this);
    }
}

void WrestlerEditor::AnswerLoadFailure() {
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
        StartNewDirectory(*this);
    } else {
        saveMenuTimeline.Set(211);
        ResetWindow(*this, kSaveScreenInputSaveWindow);
    }
    loadFailureAnswer = 0;
}

}  // namespace bex
