/*
 * Drives the save and load dialogues frame by frame, as a caller in the game would, and checks the
 * messages shown, the flow's state and result, and the files written. Each frame first draws the
 * message window, which takes the pad presses, then runs one entry point of the flow, then moves
 * the fake clock. The fixture collects message numbers in shown and flow states in states. A
 * typical test runs until a message waits for input, answers it with a single frame, and then runs
 * until the dialogue is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "DataWriter.h"
#include "SaveWriter.h"
#include "platform/FileSystem.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

using test::BootedGame;
using Entry = bool (SaveFlow::*)();

// Rows looked for in what TakePlayedRows returns: 67 has to be there after a good save or load,
// and 48 must be absent after a good boot load.
constexpr int kRowSuccess = 67, kRowFailure = 48;
// 18 ms of fake time a frame, so the usual limit of 400 frames covers 7.2 seconds and a limit of
// 40 covers 720 ms.
constexpr int64_t kFrameNs = 18'000'000;

class SaveFlowTest : public ::testing::Test {
protected:
    GameContext& Game() { return booted.Game(); }
    SaveFlow& Flow() { return Game().saveFlow; }
    SystemMessages& Messages() { return Game().systemMessages; }
    std::filesystem::path SystemSaveFile() {
        return booted.headless.Install().Path() / "SaveData" / "System.bin";
    }
    uint32_t NowMs() { return booted.headless.Platform().clock.TickMs(); }

    // One frame of a caller: the message window is drawn (and answers the pads' presses),
    // then the entry point runs once. True when the dialogue has finished.
    bool Frame(Entry entry, uint32_t pressed = 0) {
        ++Game().frame.number;
        for (int pad = 0; pad < PadState::kPads; ++pad)
            Game().pads.Pad(pad).pressed[0] = pad == 0 ? pressed : 0;
        Messages().Draw();
        // The presses are wiped before the entry point runs, so the flow learns of an answer
        // through the message window alone, and a press lasts for one frame.
        for (int pad = 0; pad < PadState::kPads; ++pad)
            Game().pads.Pad(pad).pressed[0] = 0;
        const bool done = (Flow().*entry)();
        // A number is added when it differs from the last one recorded. Clearing shown does not
        // reset lastTop_, so a dialogue that opens with the message the previous one ended on
        // would not list it again.
        if (Messages().ShownCount() > 0 && Messages().Top()->number != lastTop_) {
            lastTop_ = Messages().Top()->number;
            shown.push_back(lastTop_);
        }
        // Taken after the entry point has run, so the frame that finishes a dialogue records the
        // state it ends in.
        states.push_back(Flow().state);
        booted.headless.Platform().clock.Advance(kFrameNs);
        return done;
    }
    // Frames until the dialogue finishes; false when it does not within the limit.
    bool RunUntilDone(Entry entry, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (Frame(entry)) return true;
        }
        return false;
    }
    // Frames until the flow reaches the state.
    bool RunUntilState(Entry entry, int32_t state, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            // The result of Frame is dropped here. A dialogue that finishes before it reaches the
            // state may be started again by the next frame, until the limit runs out.
            Frame(entry);
            if (Flow().state == state) return true;
        }
        return false;
    }
    // Frames until the top message is the number and waits for input.
    bool RunUntilShown(Entry entry, uint8_t number, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            Frame(entry);
            // The number alone is not enough: a press sent before the window waits for input could
            // be lost, so callers press in the frame after this returns.
            if (Messages().state == 1 && Messages().Top() && Messages().Top()->number == number)
                return true;
        }
        return false;
    }
    void WriteSave(const datakit::SystemSaveDescription& save) {
        datakit::WriteSystemSave(booted.headless.Install().Path(), save);
    }
    void TurnAutoSaveOn() {
        Game().settings.Image().autoSave = 1;
        Game().settings.Apply();
    }
    void ChangeAnOption() {
        std::array<uint8_t, kOptionCount> options{};
        Game().settings.GetOptions(options);
        // Picks a value that differs from the current one, since the setter marks a change only
        // for different bytes. From the default 1 the option goes to 2, and a second call takes it
        // to 0.
        options[0] = options[0] == 2 ? 0 : 2;
        Game().settings.SetOptions(options);
    }

    BootedGame booted;
    std::vector<int> shown;
    std::vector<int32_t> states;

private:
    int lastTop_ = -1;
};

TEST_F(SaveFlowTest, IdleAtConstruction) {
    EXPECT_EQ(Flow().state, SaveFlow::kIdle);
}

// With nothing to do the dialogue still takes two frames: the first call returns false and the
// second ends it. No window opens, so the messages stay at state -1.
TEST_F(SaveFlowTest, AutoSaveWithAutoSaveOffEndsWithoutAMessage) {
    ChangeAnOption();
    ASSERT_EQ(Game().settings.AutoSave(), 0);
    EXPECT_FALSE(Frame(&SaveFlow::AutoSave));
    EXPECT_TRUE(Frame(&SaveFlow::AutoSave));
    EXPECT_EQ(Flow().state, SaveFlow::kIdle);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Messages().state, -1);
    EXPECT_FALSE(std::filesystem::exists(SystemSaveFile()));

    // On, but nothing changed: the same.
    TurnAutoSaveOn();
    // With auto save on, the cleared change flag is now the one thing that keeps the flow from
    // saving.
    Game().settings.ClearChanged();
    EXPECT_FALSE(Frame(&SaveFlow::AutoSave));
    EXPECT_TRUE(Frame(&SaveFlow::AutoSave));
    EXPECT_TRUE(shown.empty());
}

TEST_F(SaveFlowTest, AutoSaveWithoutASaveShowsMessage21ThenTheDeviceQuestion) {
    TurnAutoSaveOn();
    ChangeAnOption();
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AutoSave, 21));
    EXPECT_EQ(Flow().state, 13);
    // Confirming the result leads to the device question, message 5.
    Frame(&SaveFlow::AutoSave, PadBit::kButton0);
    EXPECT_EQ(Flow().state, 7);
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AutoSave, 5));
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 2), (std::vector<int>{21, 5}));
}

TEST_F(SaveFlowTest, SaveToDeviceWritesTheImageAndNoToTheOverwriteQuestionReturnsToTheDevices) {
    ChangeAnOption();
    // No save yet: question 6; yes saves after the pause.
    ASSERT_TRUE(RunUntilShown(&SaveFlow::SaveSystemToDevice, 6));
    // The cursor starts on no, so it has to be moved before button 0 can mean yes.
    Frame(&SaveFlow::SaveSystemToDevice, PadBit::kUp);
    Frame(&SaveFlow::SaveSystemToDevice, PadBit::kButton0);
    ASSERT_TRUE(RunUntilShown(&SaveFlow::SaveSystemToDevice, 7));
    const uint32_t shownAt = NowMs();
    // Empties the list of rows, so the success row found later can only come from the save itself.
    booted.TakePlayedRows();
    // Measured on the fake clock that Frame moves, so a save that never comes ends the loop after
    // 5 seconds of game time and fails the next assertion.
    while (!std::filesystem::exists(SystemSaveFile()) && NowMs() - shownAt < 5000)
        Frame(&SaveFlow::SaveSystemToDevice);
    ASSERT_TRUE(std::filesystem::exists(SystemSaveFile()));
    // The file must not appear before the message has been up for the whole pause.
    EXPECT_GE(NowMs() - shownAt, SaveFlow::kPauseMs);
    EXPECT_EQ(std::filesystem::file_size(SystemSaveFile()), 380u);
    EXPECT_EQ(Flow().result, 1);
    EXPECT_FALSE(Game().settings.Changed());
    const std::vector<int> rows = booted.TakePlayedRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), kRowSuccess), rows.end());
    ASSERT_TRUE(RunUntilDone(&SaveFlow::SaveSystemToDevice));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 9), 1);

    // Now the save exists: question 27; no goes back to the device question beneath it,
    // which answers at once with the last answer (a no): the dialogue ends without a save.
    shown.clear();
    ASSERT_TRUE(RunUntilShown(&SaveFlow::SaveSystemToDevice, 27));
    Frame(&SaveFlow::SaveSystemToDevice, PadBit::kButton1);
    EXPECT_EQ(Flow().state, 7);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::SaveSystemToDevice, 40));
    EXPECT_EQ(shown, (std::vector<int>{5, 27, 5}));
    EXPECT_EQ(Flow().result, 0);
}

// A no steps back to the device notice, message 22, which then ends the dialogue by itself. That
// is why 22 is listed twice and the result is 0.
TEST_F(SaveFlowTest, NoToTheLoadQuestionReturnsToTheDeviceNoticeAndEnds) {
    WriteSave({});
    ASSERT_TRUE(RunUntilShown(&SaveFlow::LoadSystem, 23));
    Frame(&SaveFlow::LoadSystem, PadBit::kButton1);
    EXPECT_EQ(Flow().state, 4);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::LoadSystem, 40));
    EXPECT_EQ(shown, (std::vector<int>{22, 23, 22}));
    EXPECT_EQ(Flow().result, 0);
}

TEST_F(SaveFlowTest, AutoSaveWithASaveOnTheRememberedDeviceSavesWithoutAsking) {
    WriteSave({});
    TurnAutoSaveOn();
    ChangeAnOption();
    ASSERT_TRUE(RunUntilDone(&SaveFlow::AutoSave));
    EXPECT_EQ(shown, (std::vector<int>{7, 9}));
    EXPECT_EQ(Flow().result, 1);
    EXPECT_FALSE(Game().settings.Changed());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Game().platform.files->ReadFile(SystemSaveFile().string(), bytes));
    ASSERT_EQ(bytes.size(), 380u);
    EXPECT_EQ(bytes[0], Game().settings.Image().options[0]) << "the changed option was saved";
    // Byte 216 is the auto save switch. It follows the four pad mappings, which start at byte 88
    // and take 32 bytes each: 88 + 4 * 32 = 216.
    EXPECT_EQ(bytes[216], 1);
}

TEST_F(SaveFlowTest, LoadSystemWithoutASaveShows14AndEnds) {
    ASSERT_TRUE(RunUntilShown(&SaveFlow::LoadSystem, 14));
    EXPECT_EQ(Flow().state, 13);
    EXPECT_EQ(Flow().messageCode, 14);
    Frame(&SaveFlow::LoadSystem, PadBit::kStart);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::LoadSystem));
    EXPECT_EQ(Flow().result, 0);
    EXPECT_EQ(shown, (std::vector<int>{22, 14}));
}

// Follows the load through its stages: nothing is read during the pause, the image holds the
// file's bytes by state 14, and the rank bits that depend on the unlocks appear once the dialogue
// has finished.
TEST_F(SaveFlowTest, BootLoadShows0WaitsReadsShows2AndAppliesTheSettings) {
    datakit::SystemSaveDescription save;
    save.SetUnlockCount(50);
    save.autoSave = 1;
    save.options[2] = 7;
    WriteSave(save);
    ChangeAnOption();
    ASSERT_TRUE(Game().storage.FindSystemSave());
    booted.TakePlayedRows();

    ASSERT_TRUE(RunUntilShown(&SaveFlow::BootLoad, 0));
    const uint32_t shownAt = NowMs();
    // 15 is the default, and ChangeAnOption touched option 0, so this still shows the record as it
    // was before the read.
    EXPECT_EQ(Game().settings.Image().options[2], 15) << "not read before the pause";
    ASSERT_TRUE(RunUntilState(&SaveFlow::BootLoad, 14));
    EXPECT_GE(NowMs() - shownAt, SaveFlow::kPauseMs);
    EXPECT_EQ(Game().settings.Image().options[2], 7);
    EXPECT_EQ(Game().settings.Image().rankWord & RankBit::kAllCounted, 0) << "applied at the end";
    const std::vector<int> rows = booted.TakePlayedRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), kRowSuccess), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), kRowFailure), rows.end());

    ASSERT_TRUE(RunUntilDone(&SaveFlow::BootLoad));
    EXPECT_EQ(shown, (std::vector<int>{0, 2}));
    EXPECT_EQ(Flow().result, 1);
    EXPECT_EQ(Game().settings.Image().rankWord & RankBit::kAllCounted, RankBit::k50Unlocks);
    EXPECT_EQ(Game().settings.AutoSave(), 1);
    // The change made before the load was replaced by the file's contents, so nothing is left to
    // save.
    EXPECT_FALSE(Game().settings.Changed());
    EXPECT_EQ(Flow().state, SaveFlow::kIdle);
    // The dialogue has closed its window.
    for (int i = 0; i < 40 && Messages().state != -1; ++i)
        Messages().Draw();
    EXPECT_EQ(Messages().state, -1);
    EXPECT_EQ(Messages().ShownCount(), 0u);
}

// A save of the wrong size is refused whole, and told as damaged: it is there, not missing.
TEST_F(SaveFlowTest, AFailedBootLoadOfADamagedSaveSaysSoAndLeavesTheSettings) {
    ChangeAnOption();
    // One byte short, empty, and one byte too long: the size has to be exactly 380.
    for (const size_t size : {size_t{379}, size_t{0}, size_t{381}}) {
        SCOPED_TRACE(size);
        std::filesystem::create_directories(SystemSaveFile().parent_path());
        std::vector<uint8_t> bytes = datakit::SystemSaveBytes({});
        bytes.resize(size);
        datakit::WriteFile(booted.headless.Install().Path(), "SaveData\\System.bin", bytes);
        shown.clear();
        ASSERT_TRUE(RunUntilShown(&SaveFlow::BootLoad, SaveFlow::kDamagedSystemSave));
        Frame(&SaveFlow::BootLoad, PadBit::kButton0);
        ASSERT_TRUE(RunUntilDone(&SaveFlow::BootLoad));
        EXPECT_EQ(shown, (std::vector<int>{0, SaveFlow::kDamagedSystemSave}));
        EXPECT_EQ(Flow().result, 0);
        // The change made at the top of the test is still marked, and the damaged file keeps its
        // size, so a refused load alters neither side.
        EXPECT_TRUE(Game().settings.Changed());
        EXPECT_EQ(std::filesystem::file_size(SystemSaveFile()), size);
    }
}

TEST_F(SaveFlowTest, CheckSpaceEndsWithoutAMessage) {
    ASSERT_TRUE(RunUntilDone(&SaveFlow::CheckSpace, 3));
    EXPECT_TRUE(shown.empty());
    // A device without room does not hold the dialogue forever.
    Game().storage.Device(0).freeBlocks = 2;
    ASSERT_TRUE(RunUntilDone(&SaveFlow::CheckSpace, 3));
}

// Saves an attached block, changes the memory, and loads it back. The load writes into the
// caller's own vector, so the attachment must be dropped before that vector is destroyed at the
// end of the test.
TEST_F(SaveFlowTest, EditDataRoundTripsThroughTheEditDevice) {
    std::vector<uint8_t> block = datakit::EditSaveBytes({});
    Game().settings.AttachEditBuffer(block);
    Flow().editDevice = 3;
    ASSERT_TRUE(RunUntilDone(&SaveFlow::SaveEditData));
    EXPECT_EQ(shown, (std::vector<int>{36, 9}));
    EXPECT_EQ(Flow().result, 1);

    shown.clear();
    // Changes the memory but not the file, so the 0 expected after the load can only have come
    // from the disk.
    block[500] = 0x5A;
    ASSERT_TRUE(RunUntilDone(&SaveFlow::LoadEditData));
    EXPECT_EQ(shown, (std::vector<int>{34, 2}));
    EXPECT_EQ(block[500], 0) << "read back from the file";

    // Without the edit save: code 11.
    std::filesystem::remove(booted.headless.Install().Path() / "SaveData" / "Edit.bin");
    shown.clear();
    ASSERT_TRUE(RunUntilShown(&SaveFlow::LoadEditData, 11));
    Frame(&SaveFlow::LoadEditData, PadBit::kStart);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::LoadEditData));
    EXPECT_EQ(shown, (std::vector<int>{11}));
    Game().settings.DetachEditBuffer();
}

TEST_F(SaveFlowTest, AnUnusableDeviceEndsTheSaveWithCode30) {
    Game().storage.Device(0).flags |= DeviceFlag::kUnusable;
    // With edit device 0 the save opens with message 35, where device 3 in the round trip above
    // gave 36.
    Flow().editDevice = 0;
    ASSERT_TRUE(RunUntilShown(&SaveFlow::SaveEditData, 30));
    Frame(&SaveFlow::SaveEditData, PadBit::kButton0);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::SaveEditData));
    EXPECT_EQ(shown, (std::vector<int>{35, 30}));
    EXPECT_EQ(Flow().result, 0);
}

TEST_F(SaveFlowTest, YesToTheSaveQuestionSavesWithAutoSaveOffAndNothingChanged) {
    WriteSave({});
    Game().settings.ClearChanged();
    ASSERT_EQ(Game().settings.AutoSave(), 0);
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AskAutoSave, 26));
    // Moves the cursor from no, where it starts, to yes.
    Frame(&SaveFlow::AskAutoSave, PadBit::kLeft);
    Frame(&SaveFlow::AskAutoSave, PadBit::kButton0);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::AskAutoSave));
    EXPECT_EQ(shown, (std::vector<int>{26, 7, 9}));
    EXPECT_EQ(Flow().saveAnswer, 1);
    EXPECT_EQ(Flow().result, 1);
}

// A yes with no save on disk passes through three windows: the question 26, the result 21, and
// question 6, which again starts on no. The file is written once that last one is answered with
// yes.
TEST_F(SaveFlowTest, YesToTheSaveQuestionWithoutASaveAsksWhereToSave) {
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AskAutoSave, 26));
    Frame(&SaveFlow::AskAutoSave, PadBit::kLeft);
    Frame(&SaveFlow::AskAutoSave, PadBit::kButton0);
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AskAutoSave, 21));
    Frame(&SaveFlow::AskAutoSave, PadBit::kButton0);
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AskAutoSave, 6));
    Frame(&SaveFlow::AskAutoSave, PadBit::kUp);
    Frame(&SaveFlow::AskAutoSave, PadBit::kButton0);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::AskAutoSave));
    EXPECT_TRUE(std::filesystem::exists(SystemSaveFile()));
    EXPECT_EQ(Flow().result, 1);
}

// Both keys leave saveAnswer at 0, and saveCancelled tells them apart: button 0 confirms the no
// under the cursor and gives 0, button 1 cancels and gives 1.
TEST_F(SaveFlowTest, NoOrCancelToTheSaveQuestionSavesNothingAndTellsWhichItWas) {
    const struct {
        uint32_t key;
        uint8_t cancelled;
    } cases[] = {{PadBit::kButton0, 0}, {PadBit::kButton1, 1}};
    TurnAutoSaveOn();
    ChangeAnOption();
    for (const auto& c : cases) {
        // State 9 is counted for each case on its own, so the states of the case before must go.
        states.clear();
        ASSERT_TRUE(RunUntilShown(&SaveFlow::AskAutoSave, 26));
        Frame(&SaveFlow::AskAutoSave, c.key);  // the cursor starts on no
        ASSERT_TRUE(RunUntilDone(&SaveFlow::AskAutoSave));
        EXPECT_EQ(std::count(states.begin(), states.end(), 9), 0) << "no save began";
        EXPECT_EQ(Flow().saveAnswer, 0);
        EXPECT_EQ(Flow().saveCancelled, c.cancelled);
        EXPECT_FALSE(std::filesystem::exists(SystemSaveFile()));
    }
}

TEST_F(SaveFlowTest, TheSaveQuestionTakesOnlyThePadsOfTheMask) {
    TurnAutoSaveOn();
    // Bit 1 stands for pad 1, so pad 0 is left out of the question.
    Flow().savePadMask = 0x2;
    ASSERT_TRUE(RunUntilShown(&SaveFlow::AskAutoSave, 26));
    Frame(&SaveFlow::AskAutoSave, PadBit::kButton1);  // pad 0 is not asked
    EXPECT_EQ(Flow().state, 10);
    // Frame can press keys on pad 0 only, so this frame is written out by hand in the same order:
    // press, draw, release, then the entry point.
    Game().pads.Pad(1).pressed[0] = PadBit::kButton1;
    Messages().Draw();
    Game().pads.Pad(1).pressed[0] = 0;
    Flow().AskAutoSave();
    EXPECT_EQ(Flow().saveAnswer, 0);
    ASSERT_TRUE(RunUntilDone(&SaveFlow::AskAutoSave));
    EXPECT_EQ(shown, (std::vector<int>{26}));
}

}  // namespace
}  // namespace bex
