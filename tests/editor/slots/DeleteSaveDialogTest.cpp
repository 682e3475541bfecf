/*
 * Deletes an edited superstar through the slot grid's dialog and compares the save file byte for
 * byte with its earlier contents. Each dialog case loads a save with two used slots, goes to the
 * grid, presses delete and waits for the question, which holds its clock at 40 until answered.
 * Cancel, No, Yes and a refused write are then told apart by file bytes, in-memory directory,
 * drawn lines and sound rows. The last case clears a slot directory on its own, without the
 * editor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/slots/SlotDirectory.h"
#include "editor/slots/SlotMenuFixture.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MenuTextRenderer.h"
#include "shell/input/KeyNames.h"

namespace bex::test {
namespace {

// Offset of the first slot's record in the file. Slot 9 starts at 462 + 9 * 452 = 4530.
constexpr size_t kRecords = 462;
// Sixteen records end at 462 + 16 * 452 = 7694, within the file's 7696 bytes.
constexpr size_t kRecordBytes = 452;

class DeleteSaveDialogTest : public SlotMenuFixture {
protected:
    void SetUp() override {
        // The base comes first because the save is written into the install it sets up. The bytes
        // are then read back as the reference for later comparisons.
        SlotMenuFixture::SetUp();
        WriteSave(TwoUsedSlots());
        before = SaveBytes();
        W().Menu().textRenderer->log = &texts;
    }
    void TearDown() override {
        // Both pointers lead to members of this fixture, so they are taken back before those
        // members are destroyed. A null realFiles means that the files were not swapped.
        W().Menu().textRenderer->log = nullptr;
        if (realFiles) Shell().platform.files = realFiles;
    }

    // The grid with the cursor on the slot and the delete button pressed.
    ::testing::AssertionResult DeleteOn(int8_t slot) {
        if (auto r = ToGrid(); !r) return r;
        E().slotCursor = slot;
        E().previousSlotCursor = slot;
        // The key press takes effect in the frame that follows.
        PressDelete();
        W().Frame();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult ToQuestion() {
        for (int n = 0; n < 100; ++n) {
            // An exact comparison works because the dialog stops at 40 rather than running past
            // it.
            if (E().deleteDialogTimeline.now == 40.0f) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure() << "delete dialog at " << E().deleteDialogTimeline.now;
    }
    // Yes chosen and confirmed; frames until the dialog has closed.
    ::testing::AssertionResult AnswerYes() {
        if (auto r = ToQuestion(); !r) return r;
        // The dialog opens on No, answer 0, and one step up selects Yes, answer 1.
        W().Press(MenuButton::kUp);
        W().Frame();
        if (E().requests[WrestlerEditor::kDeleteAnswer] != 1)
            return ::testing::AssertionFailure() << "the cursor did not move to Yes";
        // The confirm waits until the cursor has stopped gliding. Sounds and texts gathered so far
        // are then dropped, so what remains belongs to the answer.
        W().RunUntil([&] { return E().cursorGlideClock.IsClosed(); }, 10);
        W().TakeSoundRequests();
        texts.clear();
        W().Press(MenuButton::kConfirm);
        if (!W().RunUntil([&] { return E().deleteDialogTimeline.IsClosed(); }, 200))
            return ::testing::AssertionFailure() << "the dialog did not close";
        return ::testing::AssertionSuccess();
    }
    bool Shown(const std::string& line) const {
        // Looks through everything logged since texts was last cleared, not just the latest frame.
        return std::any_of(texts.begin(), texts.end(),
                           [&](const TextDraw& d) { return d.text == line; });
    }
    void RefuseWrites() {
        // The real files are kept first, since the wrapper reads through them and TearDown puts
        // them back.
        realFiles = Shell().platform.files;
        refusedFiles =
            std::make_unique<RefusedWrites>(*realFiles, [] { return static_cast<uint8_t>(0); });
        Shell().platform.files = refusedFiles.get();
    }
    // The sound-effect rows of the dialog itself, without the window's and menus' cues.
    std::vector<int> DialogEffects() {
        std::vector<int> rows = W().TakeEffectRows();
        // Row 69 goes with a confirmed answer, 67 with a finished delete and 48 with a failed one.
        std::erase_if(rows, [](int row) { return row != 69 && row != 67 && row != 48; });
        return rows;
    }

    // Not owned, and null until RefuseWrites has run.
    FileSystem* realFiles = nullptr;
    // Owns the wrapper the shell points at, so it must live until TearDown has restored the
    // pointer.
    std::unique_ptr<RefusedWrites> refusedFiles;
    std::vector<uint8_t> before;
    std::vector<TextDraw> texts;
};

TEST_F(DeleteSaveDialogTest, TheQuestionOpensOnNoAndBackLeavesTheSaveAlone) {
    ASSERT_TRUE(DeleteOn(kNinth));
    EXPECT_EQ(E().currentSlot, kNinth);
    EXPECT_FALSE(E().deleteDialogTimeline.IsClosed());
    EXPECT_EQ(E().requests[WrestlerEditor::kDeleteAnswer], 0) << "No chosen";
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({19}));
    ASSERT_TRUE(ToQuestion());
    EXPECT_TRUE(Shown("delete this save?"));
    W().RunFrames(10);
    EXPECT_EQ(E().deleteDialogTimeline.now, 40.0f) << "held for the answer";
    EXPECT_EQ(E().mainTimeline.now, 240.0f);

    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return E().deleteDialogTimeline.IsClosed(); }, 100));
    EXPECT_EQ(SaveBytes(), before) << "nothing written";
    // Slot 9 was written with status 30, so 30 means it is still in use.
    EXPECT_EQ(E().slotDirectory.Status(kNinth), 30);
    EXPECT_FALSE(Shown("Delete complete."));
    EXPECT_EQ(E().mainTimeline.now, 240.0f) << "back on the grid";
}

TEST_F(DeleteSaveDialogTest, NoConfirmedClosesWithoutWriting) {
    ASSERT_TRUE(DeleteOn(kNinth));
    ASSERT_TRUE(ToQuestion());
    // Clears the opening cue, leaving just the answer's sounds to check.
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return E().deleteDialogTimeline.IsClosed(); }, 200));
    EXPECT_EQ(DialogEffects(), (std::vector<int>{69}));
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_EQ(E().slotDirectory.Status(kNinth), 30);
}

TEST_F(DeleteSaveDialogTest, YesEmptiesTheSlotAndRewritesOnlyItInTheFile) {
    ASSERT_TRUE(DeleteOn(kNinth));
    ASSERT_TRUE(AnswerYes());
    EXPECT_EQ(DialogEffects(), (std::vector<int>{69, 67}));
    EXPECT_TRUE(Shown("Delete complete."));
    EXPECT_FALSE(Shown("Delete failed."));

    const std::vector<uint8_t> after = SaveBytes();
    ASSERT_EQ(after.size(), 7696u);
    std::vector<uint8_t> expected = before;
    // For slot 9 the status is byte 13 + 9 = 22, the name starts at 29 + 21 * 9 = 218, the date at
    // 365 + 6 * 9 = 419 and the record at 4530. Status 100 marks an empty slot; the rest becomes
    // zero.
    expected[13 + kNinth] = 100;
    std::fill_n(expected.begin() + 29 + 21 * kNinth, 21, uint8_t{0});
    std::fill_n(expected.begin() + 365 + 6 * kNinth, 6, uint8_t{0});
    std::fill_n(expected.begin() + static_cast<long>(kRecords + kRecordBytes * kNinth),
                kRecordBytes, uint8_t{0});
    EXPECT_EQ(after, expected) << "the other slots byte for byte as they were";
    // The block in memory must match what was written, or a later save from it would differ from
    // the file.
    EXPECT_TRUE(std::equal(after.begin(), after.end(), W().Menu().editBuffer.begin()));
    EXPECT_EQ(E().slotDirectory.Status(kNinth), 100) << "the grid shows it empty";
    EXPECT_EQ(E().slotDirectory.Name(kNinth)[0], 0);
    // The other used slot keeps its status of 5.
    EXPECT_EQ(E().slotDirectory.Status(3), 5);
    EXPECT_EQ(E().requests[WrestlerEditor::kDeleteAnswer], 0);
    EXPECT_EQ(E().deleteResult, 0) << "cleared as the dialog closes";
    EXPECT_EQ(E().mainTimeline.now, 240.0f);

    // The emptied slot no longer opens the dialog.
    W().TakeSoundRequests();
    PressDelete();
    W().RunFrames(2);
    EXPECT_TRUE(E().deleteDialogTimeline.IsClosed());
}

TEST_F(DeleteSaveDialogTest, AFailedWriteKeepsTheSlotInMemoryAndTheFile) {
    ASSERT_TRUE(DeleteOn(kNinth));
    // The files are swapped before the answer, because confirming Yes is what writes.
    RefuseWrites();
    ASSERT_TRUE(AnswerYes());
    EXPECT_EQ(DialogEffects(), (std::vector<int>{69, 48}));
    EXPECT_TRUE(Shown("Delete failed."));
    EXPECT_FALSE(Shown("Delete complete."));
    EXPECT_EQ(SaveBytes(), before) << "the old file intact";
    EXPECT_TRUE(std::equal(before.begin(), before.end(), W().Menu().editBuffer.begin()))
        << "the block holds the slot again";
    EXPECT_EQ(E().slotDirectory.Status(kNinth), 30) << "still shown used";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(E().slotDirectory.Name(kNinth).data())),
              "Ninth");
}

TEST_F(DeleteSaveDialogTest, FramesOfFourTicksStillStopAtTheQuestion) {
    ASSERT_TRUE(ToGrid());
    // The larger step is set once the grid is reached, so the way there still runs at the usual
    // one.
    W().frameDelta = 4.0f;
    E().slotCursor = kNinth;
    E().previousSlotCursor = kNinth;
    PressDelete();
    W().Frame();
    ASSERT_TRUE(ToQuestion());
    W().RunFrames(3);
    EXPECT_EQ(E().deleteDialogTimeline.now, 40.0f);
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return E().deleteDialogTimeline.IsClosed(); }, 30));
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(DeleteSaveDialogTest, DeleteOnAnEmptySlotOrOneOfStatus80DoesNothing) {
    ASSERT_TRUE(ToGrid());
    // Slot 4 was never placed in the save, and slot 12 has a status of 80.
    for (int8_t slot : {int8_t{4}, int8_t{12}}) {
        SCOPED_TRACE(slot);
        E().slotCursor = slot;
        E().previousSlotCursor = slot;
        PressDelete();
        W().RunFrames(3);
        EXPECT_TRUE(E().deleteDialogTimeline.IsClosed());
        EXPECT_TRUE(W().TakeEffectRows().empty());
    }
    EXPECT_EQ(SaveBytes(), before);
}

TEST(ClearSlotDirectory, EmptiesStatusesNamesAndDatesAndKeepsTheTag) {
    SlotDirectoryMirror mirror;
    // A non-zero fill makes the clearing visible and gives the tag a value to keep.
    mirror.bytes.fill(0x41);
    ClearSlotDirectory(mirror.bytes);
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(mirror.Status(slot), 100);
        EXPECT_EQ(mirror.Name(slot)[0], 0);
        EXPECT_EQ(mirror.Date(slot)[0], 0);
    }
    EXPECT_EQ(mirror.bytes[0], 0x41) << "the tag";
}

}  // namespace
}  // namespace bex::test
