// The slot menu of the edit path: its window opens, the edit save's directory is loaded, the
// player opens or deletes a saved superstar on the grid, and the window closes towards editing
// or back to the create/edit choice.
#include <algorithm>

#include "editor/WrestlerEditor.h"
#include "editor/save/SaveScreen.h"
#include "editor/slots/SlotDirectory.h"
#include "editor/superstar/UnpackEditedSuperstar.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr size_t kSlotMenuSlotWindow = 8;
constexpr uint32_t kDeleteBit = PadBit::kButton3;
constexpr uint8_t kFirstEmptyStatus = 80;
constexpr int kOpenCue = 19;
constexpr int kSlotMenuBackCue = 20;

bool Within(float t, float from, float to) {
    return t >= from && t < to;
}

}  // namespace

void WrestlerEditor::SlotMenu() {
    const float t = mainTimeline.now;
    if (Within(t, 180.0f, 360.0f)) Shell().storage.RefreshAll();
    MenuWindowFrame* window = panelWindows[kSlotMenuSlotWindow].get();
    if (Within(t, 180.0f, 210.0f)) {
        if (mainTimeline.Crossed(180)) {
            if (window) window->Reset();
            slotCursor = 0;
            ClearSlotDirectory(slotDirectory.bytes);
        }
        if (window) window->DrawOpening();
        saveScreen->DrawSaveModel();
        saveScreen->DrawSlotList();
    } else if (Within(t, 210.0f, 281.0f)) {
        if (window) window->Draw();
        if (MainHeldAt(220)) LoadSlotDirectory();
        saveScreen->DrawSaveModel();
        saveScreen->DrawSlotList();
        if (MainHeldAt(240)) DrawSlotGrid();
    } else if (Within(t, 281.0f, 310.0f) || Within(t, 311.0f, 360.0f)) {
        if (window && mainTimeline.Crossed(312)) window->Reset();
        if (window) window->DrawClosing();
    }
    SlotMenuInput();
    Shell().systemMessages.Draw();
}

void WrestlerEditor::LoadSlotDirectory() {
    if (!RunEditLoad()) return;
    if (Shell().saveFlow.result == 1) {
        const auto& block = Frontend().menu.editBuffer;
        std::copy_n(block.begin() + edit_block::kDirectory, slotDirectory.bytes.size(),
                    slotDirectory.bytes.begin());
        mainTimeline.Set(221);
        slotCursor = 0;
    } else {
        mainTimeline.Set(311);
    }
}

bool WrestlerEditor::RunEditLoad() {
    SaveFlow& flow = Shell().saveFlow;
    // The flow keeps the result of its last dialogue until a load succeeds: a load that fails
    // must not read as the success of an earlier one.
    if (flow.state == SaveFlow::kIdle) flow.result = 0;
    return flow.LoadEditData();
}

void WrestlerEditor::SlotMenuInput() {
    if (!deleteDialogTimeline.IsClosed()) {
        DeleteSaveDialog();
        DrawDeleteCursor();
        return;
    }
    if (mainTimeline.Crossed(210)) {
        Shell().saveFlow.editDevice = 0;
        mainTimeline.Set(211);
    }
    if (!MainHeldAt(240)) return;
    const uint32_t pressed = PressedEdges();
    const uint8_t status = slotDirectory.Status(slotCursor);
    if (pressed & (menu_keys::kConfirm | menu_keys::kStart)) {
        if (status >= kFirstEmptyStatus) return;
        currentSlot = static_cast<uint8_t>(slotCursor);
        if (MenuWindowFrame* window = panelWindows[kSlotMenuSlotWindow].get()) window->Reset();
        UnpackEditedSuperstar(wrestler, Frontend().menu.EditBlock(), currentSlot, moveHeaders);
        mainTimeline.Set(281);
        PlayMenuSound(kOpenCue);
    } else if (pressed & menu_keys::kCancel) {
        mainTimeline.Set(311);
        PlayMenuSound(kSlotMenuBackCue);
    } else if ((pressed & kDeleteBit) && status < kFirstEmptyStatus) {
        currentSlot = static_cast<uint8_t>(slotCursor);
        deleteDialogTimeline.Set(1);
        PlayMenuSound(kOpenCue);
    }
}

}  // namespace bex
