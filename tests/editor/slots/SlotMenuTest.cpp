/*
 * Drives the editor's edit-slot menu through its fixture, frame by frame, and checks where the
 * main timeline went. Each test first writes or removes the save file, because the load runs on
 * the way to the grid and takes whatever is on disk then. Button presses then move the slot
 * cursor, open a slot or go back, and the results are read from the editor state, the sound
 * requests and the list of timeline positions the driver has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/preview/PreviewWrestler.h"
#include "editor/slots/SlotMenuFixture.h"
#include "frontend/menu/MenuSounds.h"
#include "match/MatchObjects.h"

namespace bex::test {
namespace {

class SlotMenuTest : public SlotMenuFixture {};

// The range is half open: from counts, to does not. So the checks for 220 to 221 and 221 to 310
// never claim the same position. An empty list gives false.
bool VisitedWithin(const std::vector<float>& visited, float from, float to) {
    return std::any_of(visited.begin(), visited.end(),
                       [&](float t) { return t >= from && t < to; });
}

TEST_F(SlotMenuTest, WithoutAnEditSaveTheEditPathReturnsToTheChoice) {
    std::filesystem::remove(SavePath());
    ASSERT_TRUE(ChooseEdit());
    ASSERT_TRUE(RunConfirmingTo(120.0f));
    EXPECT_TRUE(VisitedWithin(driver.visited, 220.0f, 221.0f)) << "the load was tried";
    EXPECT_TRUE(VisitedWithin(driver.visited, 311.0f, 360.0f)) << "the cancel path";
    EXPECT_FALSE(VisitedWithin(driver.visited, 221.0f, 310.0f)) << "no grid, no editing";
    EXPECT_EQ(E().createOrEditChoice, 0);
    EXPECT_TRUE(Clock(EditorCategory::kProfile).IsClosed());
    // 100 is the status of an empty slot, so a failed load must leave all sixteen at it.
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(E().slotDirectory.Status(slot), 100) << slot;
}

TEST_F(SlotMenuTest, TheLoadedDirectoryFillsTheMirrorAndTheGridHolds) {
    WriteSave(TwoUsedSlots());
    ASSERT_TRUE(ToGrid());
    EXPECT_EQ(E().slotCursor, 0);
    EXPECT_EQ(E().slotDirectory.Status(3), 5);
    EXPECT_EQ(E().slotDirectory.Status(kNinth), 30);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(E().slotDirectory.Name(kNinth).data())),
              "Ninth");
    EXPECT_EQ(E().slotDirectory.Date(3)[1], 10);
    EXPECT_EQ(E().slotDirectory.Status(4), 100);
    EXPECT_EQ(Shell().saveFlow.editDevice, 0);
    // Thirty frames without a button leave the clock at exactly 240, so the plain float comparison
    // is enough.
    W().RunFrames(30);
    EXPECT_EQ(E().mainTimeline.now, 240.0f) << "held for the player";
}

TEST_F(SlotMenuTest, TheCursorWrapsWithinItsRowAndSwitchesRowsWithAGlide) {
    WriteSave(TwoUsedSlots());
    ASSERT_TRUE(ToGrid());
    struct Move {
        int8_t from;
        MenuButton button;
        int8_t to;
    };
    // The grid is two rows of eight, cells 0 to 7 and 8 to 15. Left from 8 wraps to 15 and right
    // from 7 to 0, inside the row. Up and down both go to the other row, eight cells away, so 2
    // and 10 swap whichever of the two is pressed.
    const Move moves[] = {
        {8, MenuButton::kLeft, 15}, {7, MenuButton::kRight, 0},  {2, MenuButton::kUp, 10},
        {10, MenuButton::kDown, 2}, {2, MenuButton::kDown, 10},  {10, MenuButton::kUp, 2},
        {4, MenuButton::kRight, 5}, {12, MenuButton::kLeft, 11},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " -> " + std::to_string(m.to));
        E().slotCursor = m.from;
        E().previousSlotCursor = m.from;
        // Drops the sounds queued so far, so that the check below sees the cue of this press
        // alone.
        W().TakeSoundRequests();
        W().Press(m.button);
        W().Frame();
        EXPECT_EQ(E().slotCursor, m.to);
        EXPECT_EQ(E().previousSlotCursor, m.from) << "glides from the old place";
        EXPECT_FALSE(E().cursorGlideClock.IsClosed());
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({17}));

        // A direction during the glide is not taken; the glide ends within six ticks.
        W().Press(m.button);
        W().Frame();
        EXPECT_EQ(E().slotCursor, m.to);
        ASSERT_TRUE(W().RunUntil([&] { return E().cursorGlideClock.IsClosed(); }, 5));
        // slotCursor takes the new cell at once, while previousSlotCursor catches up only when the
        // glide clock closes.
        EXPECT_EQ(E().previousSlotCursor, m.to);
        W().Frame();
    }
}

TEST_F(SlotMenuTest, ConfirmOpensOnlyAUsedSlotAndEditingStartsWithTheSuperstar) {
    WriteSave(TwoUsedSlots());
    ASSERT_TRUE(ToGrid());
    for (int8_t emptySlot : {int8_t{4}, int8_t{12}}) {
        SCOPED_TRACE(emptySlot);
        // The cursor is set directly because direction presses would queue cue row 17 and spoil
        // the check that nothing sounds.
        E().slotCursor = emptySlot;
        E().previousSlotCursor = emptySlot;
        W().Press(MenuButton::kConfirm);
        W().RunFrames(3);
        EXPECT_EQ(E().mainTimeline.now, 240.0f) << "an empty slot (status 80 too) does nothing";
        EXPECT_TRUE(W().TakeEffectRows().empty());
    }

    E().slotCursor = kNinth;
    E().previousSlotCursor = kNinth;
    WrestlerSlots& wrestlers = Match().wrestlers;
    // Both must be false beforehand, or the matching checks after the confirm would prove nothing.
    ASSERT_FALSE(E().Preview().Loaded());
    ASSERT_FALSE(wrestlers.slots[PreviewWrestler::kPartnerSlot].InUse());
    W().Press(MenuButton::kConfirm);
    driver.Step();
    EXPECT_EQ(E().currentSlot, kNinth);
    EXPECT_EQ(std::string(E().wrestler.profile.name.data()), "Ninth");
    EXPECT_EQ(E().wrestler.heightInches, 4) << "the record unpacked";
    // A stored move id beyond the count in its move header is read as 0.
    EXPECT_EQ(E().wrestler.moveIds[0], 0) << "through the checked read with the move headers";
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({19}));
    // One step takes the timeline from its hold at 240 to past 280.
    EXPECT_GT(E().mainTimeline.now, 281.0f - 1.0f);
    // 150 lies below the 309 to 310 stretch, so the timeline runs through that stretch first and
    // is then set back to where editing starts.
    ASSERT_TRUE(driver.RunTo(150.0f));
    EXPECT_TRUE(VisitedWithin(driver.visited, 309.0f, 310.0f));
    EXPECT_TRUE(E().Preview().Loaded()) << "both rebuilds ran";
    EXPECT_TRUE(wrestlers.slots[PreviewWrestler::kPartnerSlot].InUse());
    ASSERT_TRUE(CategoryTo(EditorCategory::kProfile, 20.0f)) << "editing starts";
    EXPECT_EQ(E().mainTimeline.now, 150.0f);
}

TEST_F(SlotMenuTest, BackFromTheGridReturnsToTheChoice) {
    WriteSave(TwoUsedSlots());
    ASSERT_TRUE(ToGrid());
    W().Press(MenuButton::kCancel);
    driver.Step();
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({20}));
    ASSERT_TRUE(driver.RunTo(120.0f));
    EXPECT_EQ(E().createOrEditChoice, 0);
    EXPECT_TRUE(Clock(EditorCategory::kProfile).IsClosed());

    // The save flow still holds the success of that load; a load that fails now cancels all
    // the same.
    std::filesystem::remove(SavePath());
    // The first half of the test held at 240. Unless the list is emptied, that visit would fail
    // the last check, which wants nothing between 221 and 310.
    driver.visited.clear();
    ASSERT_TRUE(ChooseEdit());
    ASSERT_TRUE(RunConfirmingTo(120.0f));
    EXPECT_TRUE(VisitedWithin(driver.visited, 311.0f, 360.0f));
    EXPECT_FALSE(VisitedWithin(driver.visited, 221.0f, 310.0f)) << "no grid from the old load";
}

}  // namespace
}  // namespace bex::test
