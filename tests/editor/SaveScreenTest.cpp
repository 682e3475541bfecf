/*
 * Drives the editor's save screen through button presses and checks both the path its clock takes
 * and the bytes left on disk. The clock's values act as states: 60 is the slot grid, 120 the final
 * question, and the values between and beyond them mark the load, the write, the questions and the
 * ways out. The fixture collects the values passed in visited, so a test clears that list just
 * before the stretch it wants to judge. Expected files are built by running the editor's own
 * packing on a known block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "editor/SaveScreenFixture.h"
#include "editor/save/SaveScreen.h"
#include "editor/superstar/SaveEditedSuperstar.h"
#include "frontend/menu/MenuSounds.h"
#include "shell/input/KeyNames.h"
#include "support/DebugCapture.h"
#include "support/EditedSlots.h"
#include "support/SaveLookups.h"
#include "support/TextLog.h"

namespace bex::test {
namespace {

using Category = EditorCategory;
// Offsets into the save file. There are 16 one-byte statuses from 13 and 16 records from 462, so
// slot 1's record starts at 462 + 452 = 914 and the last one ends at 7694, inside the 7696 bytes
// of the file.
constexpr size_t kStatuses = 13;
constexpr size_t kRecords = 462;
constexpr size_t kRecordBytes = 452;

class SaveScreenTest : public SaveScreenFixture {
protected:
    // Slots 3 and 9 used.
    static datakit::EditSaveDescription TwoSlots() {
        // Both statuses, 12 and 50, are below 80 and so count as used; slots not placed here read
        // 100, which means empty.
        datakit::EditSaveDescription save;
        save.Place(3, EditedSuperstar("FOURTH", 12));
        save.Place(9, EditedSuperstar("TENTH", 50));
        save.slotDates[9] = {2, 10, 5, 9, 7, 3};
        return save;
    }

    // What the packing makes of the working wrestler in `slot` of `block`, dated as the file.
    std::vector<uint8_t> Packed(std::vector<uint8_t> block, int slot,
                                const std::vector<uint8_t>& file) {
        // Works on a copy, so packing the expected block cannot alter the wrestler the editor is
        // holding.
        WorkingWrestler wrestler = E().wrestler;
        SlotDirectoryMirror mirror;
        // The slot directory sits 4 bytes into the block; the mirror must start from the block's
        // own directory, or the other slots' entries would be lost in the result.
        std::copy_n(block.begin() + 4, SlotDirectoryMirror::kBytes, mirror.bytes.begin());
        std::array<uint8_t, 6> date{};
        // The date is taken from the written file because the test cannot know the moment of
        // saving. A comparison with the result therefore does not check the date itself.
        std::copy_n(file.begin() + 365 + 6 * static_cast<size_t>(slot), 6, date.begin());
        SaveEditedSuperstar(wrestler, mirror, slot,
                            std::span<uint8_t, edit_block::kBytes>(block.data(), block.size()),
                            date);
        return block;
    }

    // From the grid: confirm on the cursor's slot, Yes to a question when one comes, and the
    // write, up to the final question.
    ::testing::AssertionResult SaveToFinalQuestion() {
        W().Press(MenuButton::kConfirm);
        // Runs exactly one frame, enough for a question to appear, and goes through Until so that
        // the clock values of that frame are recorded too.
        Until([] { return true; }, 1);
        // 27 asks about overwriting a used slot and 31 about making a new file; an empty slot in
        // an existing file raises neither.
        if (TopMessage() == 27 || TopMessage() == 31) {
            if (auto r = Answer(MenuButton::kConfirm); !r) return r;
        }
        return SaveTo(120.0f);
    }
};

TEST_F(SaveScreenTest, WithoutAFileTheFirstSlotAsksForANewFileAndWritesOneUsedSlot) {
    ASSERT_FALSE(std::filesystem::exists(EditSave()));
    ASSERT_TRUE(ToGrid());
    EXPECT_EQ(E().Save().NewSaveFile(), 1);
    EXPECT_EQ(E().returnCategory, Category::kProfile);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(TopMessage(), 31) << "a new file?";
    EXPECT_EQ(E().currentSlot, 0);
    ASSERT_TRUE(Answer(MenuButton::kConfirm));
    TextLog text(W().Menu());
    ASSERT_TRUE(SaveTo(120.0f));
    for (float t : {91.0f, 94.0f, 95.0f, 96.0f})
        EXPECT_TRUE(Visited(t)) << t;

    const std::vector<uint8_t> file = ReadBytes(EditSave());
    ASSERT_EQ(file.size(), 7696u);
    std::vector<uint8_t> cleared(7696, 0);
    // An empty block is all zero except for its 16 statuses, which are 100.
    std::fill_n(cleared.begin() + kStatuses, 16, uint8_t{100});
    EXPECT_EQ(file, Packed(cleared, 0, file)) << "a cleared block with slot 0 packed";
    EXPECT_LT(file[kStatuses], 80);
    for (int slot = 1; slot < 16; ++slot) {
        EXPECT_EQ(file[kStatuses + slot], 100) << slot;
        const auto record = file.begin() + static_cast<long>(kRecords + kRecordBytes * slot);
        EXPECT_TRUE(std::all_of(record, record + kRecordBytes, [](uint8_t b) { return b == 0; }))
            << "record " << slot;
    }
    EXPECT_FALSE(text.Messages(68).empty()) << "the final question";
    // The final question reuses slotCursor for its answers, 0 for Yes and 1 for No, so the grid
    // position is gone by now.
    EXPECT_EQ(E().slotCursor, 1) << "on No after a question answered Yes";
}

TEST_F(SaveScreenTest, AnEmptySlotOfAFileIsSavedWithoutAQuestionAndTheOthersStay) {
    WriteSave(TwoSlots());
    const std::vector<uint8_t> before = ReadBytes(EditSave());
    ASSERT_TRUE(ToGrid());
    EXPECT_EQ(E().Save().NewSaveFile(), 0);
    EXPECT_EQ(E().slotDirectory.Status(3), 12);
    // Slot 4 lies between the two used ones, so a write that strayed into slot 3 or 9 would show
    // in the comparison below.
    CursorTo(4);
    ASSERT_EQ(E().slotCursor, 4);
    visited.clear();
    ASSERT_TRUE(SaveToFinalQuestion());
    EXPECT_FALSE(Visited(90.0f)) << "60 -> 91, no question";
    EXPECT_TRUE(Visited(91.0f));
    EXPECT_EQ(E().slotCursor, 0) << "on Yes when no question was asked";
    const std::vector<uint8_t> file = ReadBytes(EditSave());
    ASSERT_EQ(file.size(), 7696u);
    // The expected file starts from the bytes read before the save, so every other slot is
    // compared byte for byte.
    EXPECT_EQ(file, Packed(before, 4, file)) << "only slot 4's directory entry and record";
}

TEST_F(SaveScreenTest, AUsedSlotAsksAndNoReturnsToTheGridOnThatSlot) {
    WriteSave(TwoSlots());
    const std::vector<uint8_t> before = ReadBytes(EditSave());
    ASSERT_TRUE(ToGrid());
    // Slot 9 is column 1 of the second row: one press right, then one down.
    CursorTo(9);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(TopMessage(), 27) << "overwrite?";
    ASSERT_TRUE(Answer(MenuButton::kCancel));
    visited.clear();
    ASSERT_TRUE(SaveTo(60.0f));
    EXPECT_TRUE(Visited(151.0f));
    EXPECT_TRUE(Visited(180.0f));
    EXPECT_FALSE(Visited(94.0f)) << "nothing packed";
    EXPECT_EQ(E().slotCursor, 9);
    EXPECT_EQ(ReadBytes(EditSave()), before);
}

TEST_F(SaveScreenTest, AnUnreadableFileOffersANewOneOrGoesBackWithoutTheGrid) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        datakit::EditSaveDescription foreign = TwoSlots();
        // Without the tag the file is refused as edit data although its slots are filled.
        foreign.tagged = false;
        WriteSave(foreign);
        const std::vector<uint8_t> refused = ReadBytes(EditSave());
        if (!yes) {
            ASSERT_TRUE(ToProfileMenu());
        } else {
            // The No pass has already left the editor in the profile category, so this pass only
            // waits for that category's clock instead of walking in from the start.
            ASSERT_TRUE(CategoryTo(Category::kProfile, 20.0f));
        }
        W().Press(MenuButton::kStart);
        visited.clear();
        // The storage layer's own "no edit data" prompt, then the editor's question.
        ASSERT_TRUE(Until([&] { return TopMessage() == 11 && Messages().state == 1; }));
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(SaveTo(400.0f));
        ASSERT_TRUE(W().RunUntil([&] { return TopMessage() == 31; }, 50));
        ASSERT_TRUE(Answer(yes ? MenuButton::kConfirm : MenuButton::kCancel));
        if (!yes) {
            ASSERT_TRUE(Until([&] { return Save().IsClosed(); }, 200));
            EXPECT_TRUE(Visited(211.0f));
            EXPECT_FALSE(Visited(60.0f)) << "no grid";
            EXPECT_EQ(E().activeCategory, Category::kProfile);
            EXPECT_EQ(ReadBytes(EditSave()), refused);
            continue;
        }
        ASSERT_TRUE(SaveTo(60.0f));
        EXPECT_EQ(E().Save().NewSaveFile(), 1);
        // The refused file had status 12 here, so 100 shows that its directory was not carried
        // over.
        EXPECT_EQ(E().slotDirectory.Status(3), 100) << "a new directory";
        ASSERT_TRUE(SaveToFinalQuestion());
        const std::vector<uint8_t> file = ReadBytes(EditSave());
        ASSERT_EQ(file.size(), 7696u);
        EXPECT_EQ(file[kStatuses + 3], 100) << "nothing of the refused file";
        EXPECT_EQ(ReadBytes(Install() / "SaveData" / "Edit.bin.refused"), refused)
            << "kept beside it";
    }
}

TEST_F(SaveScreenTest, WhenNoSaveCanBeMadeTheScreenSaysSoAndGoesBack) {
    ASSERT_TRUE(ToProfileMenu());
    // Set before the screen opens, this flag on device 0 sends the clock to the refusal at 362 to
    // 390 instead of the grid.
    W().Game().storage.Device(0).flags |= 0x04;
    W().Press(MenuButton::kStart);
    ASSERT_TRUE(SaveTo(390.0f));
    EXPECT_TRUE(Visited(362.0f));
    EXPECT_EQ(TopMessage(), 32);
    ASSERT_TRUE(W().RunUntil([&] { return Messages().state == 1; }, 100));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(Until([&] { return Save().IsClosed(); }, 100));
    EXPECT_TRUE(Visited(121.0f));
    EXPECT_FALSE(Visited(60.0f)) << "no grid";
    EXPECT_EQ(E().activeCategory, Category::kProfile);
    EXPECT_FALSE(std::filesystem::exists(EditSave()));
}

TEST_F(SaveScreenTest, TheFinalQuestionLeavesTheEditorOrGoesBackToTheGrid) {
    ASSERT_TRUE(ToGrid());
    ASSERT_TRUE(SaveToFinalQuestion());
    // Back: the question closes and the grid comes back on the slot saved.
    W().Press(MenuButton::kCancel);
    visited.clear();
    ASSERT_TRUE(SaveTo(60.0f));
    EXPECT_TRUE(Visited(241.0f));
    EXPECT_TRUE(Visited(270.0f));
    EXPECT_EQ(E().slotCursor, 0);

    // Yes: the editor quits.
    ASSERT_TRUE(SaveToFinalQuestion());
    // The second save found slot 0 used and asked about overwriting, so the final question opened
    // on No; one press up reaches Yes.
    W().Press(MenuButton::kUp);
    W().RunFrames(8);
    ASSERT_EQ(E().slotCursor, 0);
    std::vector<MenuMovieList::Call> movies;
    // The log points at a local vector, so it is detached again right after the one frame of
    // interest.
    W().Game().menuMovies.log = &movies;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    W().Game().menuMovies.log = nullptr;
    EXPECT_EQ(E().moveHeaders, nullptr);
    EXPECT_TRUE(std::any_of(movies.begin(), movies.end(), [](const MenuMovieList::Call& c) {
        return c.kind == MenuMovieList::Call::Kind::kPlayEntry && c.entry == 0;
    }));
    ASSERT_TRUE(W().RunUntil([&] { return Save().IsClosed(); }, 60));
    EXPECT_EQ(E().mainTimeline.now, 1170.0f);
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_FALSE(W().Game().wrestlers.slots[static_cast<size_t>(slot)].InUse());
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 60));
}

TEST_F(SaveScreenTest, AFailedWriteClosesTheScreenWithoutTheQuestionAndKeepsTheOldFile) {
    WriteSave(TwoSlots());
    const std::vector<uint8_t> before = ReadBytes(EditSave());
    ASSERT_TRUE(ToGrid());
    // Set only once the grid is up, so the load succeeds and just the write fails.
    files.failWrites = true;
    W().Press(MenuButton::kConfirm);
    visited.clear();
    // The storage layer's "could not be saved" prompt.
    ASSERT_TRUE(Until([&] { return TopMessage() == 10 && Messages().state == 1; }));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(Until([&] { return Save().IsClosed(); }, 200));
    EXPECT_TRUE(Visited(211.0f));
    EXPECT_FALSE(Visited(120.0f)) << "no final question";
    EXPECT_EQ(E().activeCategory, Category::kProfile);
    EXPECT_EQ(ReadBytes(EditSave()), before);
}

TEST_F(SaveScreenTest, AFileThatCannotBeReadAgainIsNotWrittenFromStaleMemory) {
    WriteSave(TwoSlots());
    ASSERT_TRUE(ToGrid());
    // A 100-byte file replaces the good one after the grid has loaded it. The directory in memory
    // is still valid, so only reading the file again before the write can reveal the change.
    const std::vector<uint8_t> damaged(100, 0x5A);
    WriteRaw(damaged);
    // Takes the sounds made so far, so the rows checked later belong to the save attempt.
    W().TakeEffectRows();
    W().Press(MenuButton::kConfirm);
    visited.clear();
    ASSERT_TRUE(Until([&] { return Save().IsClosed(); }, 300));
    EXPECT_TRUE(Visited(211.0f));
    EXPECT_FALSE(Visited(95.0f)) << "no write";
    const std::vector<int> rows = W().TakeEffectRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), 48), rows.end()) << "the failure sound";
    EXPECT_EQ(ReadBytes(EditSave()), damaged);
}

TEST_F(SaveScreenTest, DeleteIsOfferedOnlyBelowStatus80) {
    datakit::EditSaveDescription save = TwoSlots();
    // 85 is neither a used status, below 80, nor the empty 100, so it tests the limit itself.
    save.statuses[3] = 85;
    WriteSave(save);
    ASSERT_TRUE(ToGrid());
    struct Case {
        int slot;
        bool offered;
    };
    // Nothing here closes the dialog once it opens, so the slot that offers it comes last.
    for (const Case& c : {Case{3, false}, Case{4, false}, Case{9, true}}) {
        SCOPED_TRACE(c.slot);
        CursorTo(c.slot);
        W().TakeEffectRows();
        // The delete button of the keyboard's menu keys.
        W().PressKey(Key::kC);
        W().Frame();
        EXPECT_EQ(!E().deleteDialogTimeline.IsClosed(), c.offered);
        EXPECT_EQ(W().TakeEffectRows(), c.offered ? MenuCueRows({19}) : std::vector<int>{});
        W().RunFrames(3);
        EXPECT_EQ(Save().now, 60.0f);
    }
}

TEST_F(SaveScreenTest, TheSavesAreLookedAtOnceAFrameThroughTheLoadAndTheWrite) {
    WriteSave(TwoSlots());
    ASSERT_TRUE(ToProfileMenu());
    SaveLookups lookups(W().Game().platform);
    W().Press(MenuButton::kStart);
    W().Frame();
    ASSERT_FALSE(E().CategoryClock(Category::kProfile).Crossed(20)) << "the save screen runs";
    // Every frame from here on runs the save screen, whose devices, save flow and message
    // window each ask for the storage devices to be refreshed.
    int frames = 0;
    int looked = 0;
    const auto run = [&](float t) {
        // The baseline is read anew for each run, so lookups made by the button press between two
        // runs count in neither total, just as its frames do not.
        const int before = lookups.Count("System.bin");
        // The limit of 600 covers both runs together; a clock that never arrives ends the loop and
        // fails the check on 120 below.
        while (Save().now != t && frames < 600) {
            W().Frame();
            ++frames;
        }
        looked += lookups.Count("System.bin") - before;
    };
    run(60.0f);
    // Slot 0 is empty: no question, straight to the write.
    W().Press(MenuButton::kConfirm);
    const int before = frames;
    run(120.0f);
    ASSERT_EQ(Save().now, 120.0f);
    ASSERT_GT(frames - before, 100) << "through the load and the write";
    // Equal totals mean one lookup a frame on average; a lookup for each request would make looked
    // larger than frames.
    EXPECT_EQ(looked, frames);
}

}  // namespace
}  // namespace bex::test
