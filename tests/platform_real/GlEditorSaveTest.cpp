#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The editor's save screen on the sample install with the background movies off.
class GlEditorSave : public GlFrontEnd {
protected:
    void Press(uint32_t bit) {
        g_.pads.Pad(0).pressed[0] = bit;
        g_.menu.Frame();
        g_.pads.Pad(0).pressed[0] = 0;
    }
};

TEST_F(GlEditorSave, QuestionAfterASaveAtItsHold) {
    WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
    HoldClock(editor.mainTimeline.now, 120.0f);
    Confirm();
    ASSERT_TRUE(
        RunUntil([&] { return editor.CategoryClock(EditorCategory::kProfile).Crossed(20.0f); }));
    Press(PadBit::kStart);
    ASSERT_TRUE(RunUntil([&] { return editor.saveMenuTimeline.now == 60.0f; }));
    // The write is the save screen tests' business: the picture starts where a save into the
    // first slot of a new file, asked about and answered Yes, leaves the screen.
    editor.currentSlot = 0;
    editor.slotCursor = 1;
    editor.slotDirectory.bytes[SlotDirectoryMirror::kStatuses] = editor.wrestler.pictureId;
    editor.saveMenuTimeline.Set(96.0f);
    editor.panelWindows[9]->Reset();
    HoldClock(editor.saveMenuTimeline.now, 120.0f);
    ExpectGolden("editor_save_leave_question", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
