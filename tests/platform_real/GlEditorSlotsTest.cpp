/*
 * Shows the editor's slot grid and its delete question over an edit save written for the test.
 * SetUp writes the save before the editor is entered, ToGrid chooses the edit path and waits for
 * the grid, and the tests start from there. Every wait after the choice goes through RunTimed,
 * which moves the platform clock as well as the frames.
 */
#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "SaveWriter.h"
#include "editor/WrestlerEditor.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// 18 ms a frame, so the default limit of 600 frames in RunTimed covers 10.8 seconds of platform
// time.
constexpr int64_t kFrameNs = 18'000'000;

// The editor's edit path over an edit save with slots 3 and 9 used, named and dated.
class GlEditorSlots : public GlFrontEnd {
protected:
    void SetUp() override {
        // The base comes first, since the save is written into the install path of the game it
        // sets up.
        GlFrontEnd::SetUp();
        datakit::EditSaveDescription save;
        datakit::EditedSuperstarDescription third;
        third.name = "Box Brawler";
        third.pictureId = 12;
        save.Place(3, third);
        datakit::EditedSuperstarDescription ninth;
        ninth.name = "Crate Crusher";
        ninth.pictureId = 47;
        save.Place(9, ninth);
        save.slotDates[3] = {2, 10, 5, 9, 7, 3};
        save.slotDates[9] = {3, 1, 2, 12, 30, 0};
        datakit::WriteEditSave(game_.Install().Path(), save);
    }

    // Frames with the clock moving as the frame limiter would move it: the save flow's load
    // waits on it.
    template <class Done>
    bool RunTimed(Done done, int limit = 600) {
        return RunUntil(
            [&] {
                // The clock moves inside the condition, so it advances once each time RunUntil
                // asks whether it is done.
                game_.Platform().clock.Advance(kFrameNs);
                return done();
            },
            limit);
    }
    void Settle(int frames = 30) {
        // The condition is never true, so the run goes to its limit and the false result is
        // dropped on purpose.
        RunTimed([] { return false; }, frames);
    }

    // The grid held at 240 with the cursor resting on slot 9.
    WrestlerEditor& ToGrid() {
        WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
        HoldClock(editor.mainTimeline.now, 120.0f);
        editor.menus[WrestlerEditor::kCreateOrEditMenu]->current = 1;
        Confirm();
        EXPECT_EQ(editor.createOrEditChoice, 2);
        EXPECT_TRUE(RunTimed([&] { return editor.mainTimeline.now == 240.0f; }));
        editor.slotCursor = 9;
        editor.previousSlotCursor = 9;
        Settle();
        EXPECT_EQ(editor.mainTimeline.now, 240.0f);
        return editor;
    }
};

TEST_F(GlEditorSlots, SlotGridAtItsHold) {
    WrestlerEditor& editor = ToGrid();
    // The status of a used slot is its picture id, so 47 shows that the written save was loaded.
    ASSERT_EQ(editor.slotDirectory.Status(9), 47);
    ExpectGolden("editor_slot_grid", ReadBackBuffer(g_));
}

TEST_F(GlEditorSlots, DeleteQuestionAtItsHold) {
    WrestlerEditor& editor = ToGrid();
    g_.pads.Pad(0).pressed[0] = PadBit::kButton3;
    g_.menu.Frame();
    // Released after one frame, so the frames that follow don't see the press again.
    g_.pads.Pad(0).pressed[0] = 0;
    ASSERT_TRUE(RunTimed([&] { return editor.deleteDialogTimeline.now == 40.0f; }, 100));
    Settle(12);
    ASSERT_EQ(editor.deleteDialogTimeline.now, 40.0f);
    ExpectGolden("editor_delete_question", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
