// The save itself: the packing, the write through the save flow, and the question that follows
// a save (whether to leave the editor).
#include "editor/WrestlerEditor.h"
#include "editor/save/ReadAndPack.h"
#include "editor/save/SaveScreen.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/YesNoDialogText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The save is spread over the save menu's clock: the wrestler is packed at 94, written at 95, and
// the question's text is drawn once its window has opened far enough. Each outcome moves the
// clock, which is how the screen's frame code learns which windows to draw next.
constexpr size_t kSaveWindow = 8;
constexpr size_t kQuestionWindow = 9;
constexpr int kLeaveQuestion = 68;
constexpr float kQuestionY = 2.5f;
constexpr int kFailureEffect = 48;

}  // namespace

void SaveScreen::ConfirmStep() {
    EditorClock& clock = editor.saveMenuTimeline;
    const float t = clock.now;
    if (t < 94.0f || (t > 150.0f && t <= 180.0f)) return;
    ShellObjects& shell = Shell();
    const auto fail = [&] {
        // From 211 the frame code draws the save window closing, so it is reset to start that from
        // the beginning.
        clock.Set(211);
        if (MenuWindowFrame* save = editor.panelWindows[kSaveWindow].get()) save->Reset();
    };
    if (clock.Crossed(94)) {
        // Packing returns without writing, so a failed pack never reaches the write at 95.
        if (!SaveEditedSuperstar(editor)) {
            shell.sound.PlaySe(kFailureEffect, 0, false);
            shell.systemMessages.Close();
            fail();
        }
        return;
    }
    if (clock.Crossed(95)) {
        // While this returns false the step leaves the clock alone and asks again on a later
        // frame.
        if (!Shell().saveFlow.SaveEditData()) return;
        if (shell.saveFlow.result == 1) {
            clock.Set(t + 1.0f);
            if (MenuWindowFrame* question = editor.panelWindows[kQuestionWindow].get())
                question->Reset();
        } else {
            fail();
        }
        return;
    }
    if ((t > 115.0f && t <= 150.0f) || t > 210.0f) {
        if (const MenuWindowFrame* question = editor.panelWindows[kQuestionWindow].get())
            DrawYesNoDialogText(kLeaveQuestion, *question, kQuestionY);
    }
}

}  // namespace bex
