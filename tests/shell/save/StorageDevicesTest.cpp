/*
 * Checks how the two saves, System.bin and Edit.bin, are found, loaded and written through
 * StorageDevices. A test builds a game, places or removes files under its root, then compares
 * bytes, presence flags and debug lines after a refresh, read or write. System save data travels
 * between the file, the settings image and the app's option words; edit save data travels between
 * the file and a block that has to be attached first. Presence is remembered per frame number, so
 * a test that changes files from outside raises the frame before it expects the flags to follow.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "DataWriter.h"
#include "common/OptionFlags.h"
#include "shell/SaveTestSupport.h"
#include "shell/save/SettingsTargets.h"
#include "shell/save/StorageDevices.h"
#include "support/HeadlessGame.h"
#include "support/HostileFiles.h"
#include "support/SaveLookups.h"

namespace bex::test {
namespace {

namespace fs = std::filesystem;

// A save whose every field differs from the defaults, within the ranges a load keeps.
datakit::SystemSaveDescription DistinctSave() {
    datakit::SystemSaveDescription save;
    // A load clamps option 0 to 2, options 2 to 4 to 15 and options 5 to 12 to 1. These values
    // stay inside those limits, so a loaded image can equal the file byte for byte.
    save.options = {2, 0, 7, 3, 11, 0, 1, 0, 1, 0, 1, 0, 1};
    save.SetUnlockCount(70);
    save.unlockBits[50] = 0x5A;
    save.reserved77 = {7, 8, 9};
    save.keptValues = {0xDEADBEEF, 12345};
    save.padMappings[1] = {64, 32, 256, 128, 1024, 512, 4096, 2048};
    save.autoSave = 1;
    save.rankWord = 0x8C03;
    // Distinct from the defaults, yet valid: button numbers stay within the 16 buttons.
    for (auto& record : save.keyRecords) {
        // Bytes 1 to 20 and bytes 21 to 36 are each reversed in place. Reversing only moves values
        // the defaults already held, so no new number can fall out of range.
        std::reverse(record.begin() + 1, record.begin() + 21);
        std::reverse(record.begin() + 21, record.begin() + 37);
    }
    save.gameOptions = 0x2418;
    save.featureOffOptions = 0x6;
    return save;
}

// Turns the image into a vector so that it compares directly with the bytes of a save file.
std::vector<uint8_t> ImageBytes(const SettingsRecord& settings) {
    const auto bytes = settings.Image().ToBytes();
    return {bytes.begin(), bytes.end()};
}

// Letters count up from 'A', so device 0 is A and device 8 is I, while the number text is padded
// to two digits.
TEST(StorageDevices, NineDevicesLetteredAndNumbered) {
    SaveGame game;
    for (int n = 0; n < StorageDevices::kDeviceCount; ++n) {
        const StorageDevice& device = game.Storage().Device(n);
        EXPECT_EQ(device.letter, 'A' + n);
        EXPECT_EQ(device.flags, 0x10010001u);
        EXPECT_EQ(device.freeBlocks, 0xFFFFFFFFu);
        EXPECT_EQ(device.name, "Hard Disk");
    }
    EXPECT_STREQ(game.Storage().DeviceNumberText(7), "07");
}

// The nine devices are views of one save folder: a file written once has to show up on each of
// them.
TEST(StorageDevices, EveryDeviceSeesTheSameTwoFiles) {
    SaveGame game;
    StorageDevices& storage = game.Storage();
    // Only the edit save exists at first, so a mix-up of the two presence flags would show.
    datakit::WriteEditSave(game.Root(), {});
    storage.RefreshAll();
    for (int n = 0; n < StorageDevices::kDeviceCount; ++n) {
        EXPECT_EQ(storage.Device(n).editSavePresent, 1) << n;
        EXPECT_EQ(storage.Device(n).systemSavePresent, 0) << n;
    }
    EXPECT_FALSE(storage.FindSystemSave());

    datakit::WriteSystemSave(game.Root(), {});
    // Without a new frame number, FindSystemSave would answer from the look RefreshAll took before
    // the file was written.
    ++game.Game().frame.number;
    EXPECT_TRUE(storage.FindSystemSave());
    EXPECT_EQ(storage.defaultDevice, 0);
    EXPECT_EQ(storage.Device(8).systemSavePresent, 1);
    // Valid devices run from 0 to 8. The numbers 9 and -1 lie just outside either end and must
    // give false, as must an unknown kind.
    EXPECT_FALSE(storage.SaveExists(0, 2)) << "no third kind";
    EXPECT_FALSE(storage.SaveExists(9, 0)) << "no tenth device";
    EXPECT_FALSE(storage.ReadSave(-1, 0));
}

TEST(StorageDevices, SavesAreLookedAtOnceAFrameAndAgainAfterTheGameWritesOne) {
    SaveGame game;
    StorageDevices& storage = game.Storage();
    uint32_t& frame = game.Game().frame.number;
    std::vector<uint8_t> block = datakit::EditSaveBytes({});
    // The settings work on this very buffer, not on a copy: a read fills it and a write takes its
    // bytes from it. It has to outlive those calls.
    game.Settings().AttachEditBuffer(block);
    // The first value stands for the system save, the second for the edit save. Both become int so
    // that the pair has the same type as std::pair(0, 0).
    const auto present = [&](int device) {
        return std::pair{int{storage.Device(device).systemSavePresent},
                         int{storage.Device(device).editSavePresent}};
    };
    SaveLookups lookups(game.Game().platform);

    // One look at each file serves the nine devices and every caller of the frame.
    storage.RefreshAll();
    storage.Refresh(4);
    storage.RefreshAll();
    EXPECT_FALSE(storage.FindSystemSave());
    // Four calls cost two lookups, one for each file name. The count is never reset, so the later
    // checks add to it.
    EXPECT_EQ(lookups.Count(), 2);
    EXPECT_EQ(present(8), std::pair(0, 0));

    // A file that appears between frames is seen in the next one.
    datakit::WriteSystemSave(game.Root(), {});
    ++frame;
    // Refreshing a single device already takes the look for the whole frame, so RefreshAll adds
    // nothing: 2 + 2 = 4.
    storage.Refresh(2);
    storage.RefreshAll();
    EXPECT_EQ(lookups.Count(), 4);
    for (int n = 0; n < StorageDevices::kDeviceCount; ++n)
        EXPECT_EQ(present(n), std::pair(1, 0)) << n;

    // The game's own write is seen by the next refresh of the same frame.
    ASSERT_TRUE(storage.WriteSave(0, kEditSave));
    // The write may look files up itself, so the count is taken anew here. The frame number stays
    // the same, yet the first refresh must look again (+2) and the second must not.
    const int afterWrite = lookups.Count();
    storage.RefreshAll();
    storage.RefreshAll();
    EXPECT_EQ(lookups.Count(), afterWrite + 2);
    EXPECT_EQ(present(6), std::pair(1, 1));

    // A save removed between frames is gone in the next one.
    fs::remove(game.SystemSave());
    // The remembered presence would still say the removed file exists until the frame number
    // changes.
    ++frame;
    storage.RefreshAll();
    EXPECT_EQ(lookups.Count(), afterWrite + 4);
    for (int n = 0; n < StorageDevices::kDeviceCount; ++n)
        EXPECT_EQ(present(n), std::pair(0, 1)) << n;
}

// The select screens refresh the devices every frame while no save exists: each frame looks for
// both saves, and the save folder is read through only when its entries changed.
TEST(StorageDevices, EveryFrameLooksForTheSavesWithoutReadingAnUnchangedFolderAgain) {
    SaveGame game;
    StorageDevices& storage = game.Storage();
    uint32_t& frame = game.Game().frame.number;
    const fs::path saveFolder = game.Root() / "SaveData";
    // Dates the folder's last change a minute back, so that it counts as settled. After each call
    // the next frames may read the folder once per save, then no more.
    const auto settle = [&] {
        fs::last_write_time(saveFolder, fs::file_time_type::clock::now() - std::chrono::minutes(1));
    };
    const auto frames = [&](int count) {
        for (int n = 0; n < count; ++n) {
            // Each round needs a new frame number, or RefreshAll would reuse the previous answer
            // and the lookup counts would stay at one.
            ++frame;
            storage.RefreshAll();
        }
    };
    settle();
    SaveLookups lookups(game.Game().platform);
    frames(40);
    EXPECT_EQ(lookups.Count("System.bin"), 40);
    EXPECT_EQ(lookups.Count("Edit.bin"), 40);
    // A name that is not found as spelled may still exist in other letters, and only reading the
    // folder can tell. Over 40 frames that makes 2 readings for 80 lookups.
    EXPECT_EQ(game.files.folderScans, 2) << "once for each missing save";

    // Another program writes a save, its name in other letters: the next frame has it.
    datakit::WriteText(saveFolder, "system.BIN", "x");
    frames(1);
    EXPECT_EQ(storage.Device(4).systemSavePresent, 1);
    settle();
    // The count is taken after settling, so readings made while the folder had just changed are
    // left out.
    const int scans = game.files.folderScans;
    frames(10);
    // The present save is spelled differently and the edit save is missing, so neither is found
    // under its own name. Each costs one reading in ten frames.
    EXPECT_EQ(game.files.folderScans, scans + 2) << "each save once the folder settled";
    EXPECT_EQ(storage.Device(4).editSavePresent, 0);
}

// Takes the save from file to settings and back to a new file. Reading on device 3 and writing on
// device 5 works because all devices share the same files.
TEST(StorageDevices, SystemSaveRoundTripIsByteIdentical) {
    SaveGame game;
    const std::vector<uint8_t> original = datakit::SystemSaveBytes(DistinctSave());
    WriteBytes(game.SystemSave(), original);
    ASSERT_TRUE(game.Storage().ReadSave(3, kSystemSave));
    EXPECT_EQ(ImageBytes(game.Settings()), original);
    // The two option words must reach the app's flags as well as the image, because the game works
    // with the flags.
    EXPECT_EQ(game.Game().app.flags.gameOptions, 0x2418u);
    EXPECT_EQ(game.Game().app.flags.featureOffOptions, 0x6u);

    // With the old file gone, the comparison below can only succeed on bytes the write produced.
    fs::remove(game.SystemSave());
    ASSERT_TRUE(game.Storage().WriteSave(5, kSystemSave));
    EXPECT_EQ(ReadBytes(game.SystemSave()), original);
}

// A write must collect the live key assignments and option words first. Storing the image as it
// was loaded would bring back the old keys.
TEST(StorageDevices, WriteStoresTheKeyAssignmentsCurrentNow) {
    SaveGame game;
    WriteBytes(game.SystemSave(), datakit::SystemSaveBytes(DistinctSave()));
    ASSERT_TRUE(game.Storage().ReadSave(0, kSystemSave));

    // The player reassigns keys and changes the option words after the load.
    SystemSaveImage changed = game.Settings().Image();
    for (auto& record : changed.keyRecords)
        record.fill(0x0C);
    // Changes the live controls only. The settings still hold the loaded image, so the written
    // file shows which of the two was used.
    LoadControlSetup(changed);
    game.Game().app.flags.gameOptions = 0x8000;
    game.Game().app.flags.featureOffOptions = 0x8;

    ASSERT_TRUE(game.Storage().WriteSave(0, kSystemSave));
    const std::vector<uint8_t> written = ReadBytes(game.SystemSave());
    // Stops the test on a wrong size, since the checks below index up to byte 376.
    ASSERT_EQ(written.size(), 380u);
    // The key records fill bytes 220 to 371, which is 152 bytes directly before the option words.
    EXPECT_TRUE(std::all_of(written.begin() + 220, written.begin() + 372,
                            [](uint8_t b) { return b == 0x0C; }));
    // The option words are stored low byte first: 0x8000 becomes 00 80 from byte 372, and 0x8 puts
    // 08 at byte 376.
    EXPECT_EQ(written[372], 0x00);
    EXPECT_EQ(written[373], 0x80);
    EXPECT_EQ(written[376], 0x08);
}

// Out-of-range options do not make a load fail; they are cut to the nearest limit. Here 9 becomes
// 2, then 16, 255 and 99 become 15, and 7, 2, 255 and 3 become 1. Option 1 keeps its 200, and an
// autoSave of 5 becomes 1.
TEST(StorageDevices, LoadedOptionsAreBroughtIntoRange) {
    SaveGame game;
    datakit::SystemSaveDescription save;
    save.options = {9, 200, 16, 255, 99, 7, 0, 2, 1, 0, 255, 3, 0};
    save.autoSave = 5;
    WriteBytes(game.SystemSave(), datakit::SystemSaveBytes(save));
    ASSERT_TRUE(game.Storage().ReadSave(0, kSystemSave));
    std::array<uint8_t, kOptionCount> options{};
    game.Settings().GetOptions(options);
    const std::array<uint8_t, kOptionCount> expected = {2, 200, 15, 15, 15, 1, 0, 1, 1, 0, 1, 1, 0};
    EXPECT_EQ(options, expected);
    EXPECT_EQ(game.Settings().Image().autoSave, 1);
}

TEST(StorageDevices, SpecialDataDebugOptionUnlocksEverythingAfterALoad) {
    SaveGame game;
    WriteBytes(game.SystemSave(), datakit::SystemSaveBytes({}));
    // Has to be set before the read, because the load itself applies it on top of what the file
    // holds.
    game.Game().app.flags.debugOptions = DebugOption::kLoadSpecialData;
    ASSERT_TRUE(game.Storage().ReadSave(0, kSystemSave));
    EXPECT_EQ(game.Settings().Image().rankWord, 0x7FFF);
    EXPECT_EQ(game.Settings().Image().unlockBits[63], 0xFF);
}

TEST(StorageDevices, EditSaveRoundTripAndFixUp) {
    SaveGame game;
    // The filler makes a byte that the read leaves out differ from the file.
    std::vector<uint8_t> block(SettingsRecord::kEditBlockSize, 0xEE);
    game.Settings().AttachEditBuffer(block);
    datakit::EditSaveDescription save;
    save.shaderRecords = {0, 15};
    const std::vector<uint8_t> file = datakit::EditSaveBytes(save);
    WriteBytes(game.EditSave(), file);

    // With shaders available the records that use them load unchanged; the second read below
    // repeats this without the capability.
    game.Game().app.flags.deviceCapsFlags = DeviceCaps::kShaders;
    ASSERT_TRUE(game.Storage().ReadSave(0, kEditSave));
    EXPECT_EQ(block, file);

    game.Game().app.flags.deviceCapsFlags = 0;
    ASSERT_TRUE(game.Storage().ReadSave(0, kEditSave));
    std::vector<uint8_t> fixed = file;
    // Records are 452 bytes apart and this byte lies at 881 in record 0, so record 15 has it at
    // 881 + 6780 = 7661. Only these two bytes may differ from the file.
    fixed[881] = 0;
    fixed[881 + 452 * 15] = 0;
    EXPECT_EQ(block, fixed);

    fs::remove(game.EditSave());
    // The write takes the block as the fix-up left it, so the cleared bytes reach the new file.
    ASSERT_TRUE(game.Storage().WriteSave(4, kEditSave));
    EXPECT_EQ(ReadBytes(game.EditSave()), fixed);
}

// No buffer is attached here, so a valid file must still be refused on reading, and a write has
// nothing to store.
TEST(StorageDevices, EditSaveNeedsAnAttachedBlock) {
    SaveGame game;
    WriteBytes(game.EditSave(), datakit::EditSaveBytes({}));
    DebugCapture lines;
    EXPECT_FALSE(game.Storage().ReadSave(0, kEditSave));
    // Removed first, so that a file found afterwards could only come from the failed write.
    fs::remove(game.EditSave());
    EXPECT_FALSE(game.Storage().WriteSave(0, kEditSave));
    EXPECT_FALSE(fs::exists(game.EditSave()));
    EXPECT_TRUE(lines.Mentions("Edit.bin"));
}

TEST(StorageDevices, MissingSavesReadAsAbsentWithoutAMessage) {
    SaveGame game;
    std::vector<uint8_t> block(SettingsRecord::kEditBlockSize);
    // With a block attached, the missing file is the only reason left for the edit read to fail.
    game.Settings().AttachEditBuffer(block);
    DebugCapture lines;
    EXPECT_FALSE(game.Storage().ReadSave(0, kSystemSave));
    EXPECT_FALSE(game.Storage().ReadSave(0, kEditSave));
    EXPECT_TRUE(lines.lines.empty());
}

// A read must check size and tag before it changes anything: after a refusal the image, the block
// and the file itself are as they were.
TEST(StorageDevices, DamagedSavesAreRefusedAndLeftAlone) {
    const std::vector<uint8_t> system = datakit::SystemSaveBytes(DistinctSave());
    const std::vector<uint8_t> edit = datakit::EditSaveBytes({});
    // Cuts the bytes or pads them with 0x33 to a given size. The exact sizes are 380 and 7696, and
    // the cases lie one byte to either side.
    auto resized = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size, 0x33);
        return bytes;
    };
    std::vector<uint8_t> wrongTag = edit;
    // The tag's eight characters occupy bytes 4 to 11, so this alters the last one.
    wrongTag[11] = '1';
    // The zero after the eight characters is part of the tag: the play modes test it too.
    std::vector<uint8_t> unendedTag = edit;
    unendedTag[12] = '!';
    datakit::EditSaveDescription untagged;
    untagged.tagged = false;
    const std::vector<uint8_t> noTag = datakit::EditSaveBytes(untagged);
    struct Case {
        const char* what;
        int kind;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"379-byte system save", kSystemSave, resized(system, 379)},
        {"381-byte system save", kSystemSave, resized(system, 381)},
        {"empty system save", kSystemSave, {}},
        {"edit save one byte short", kEditSave, resized(edit, 7695)},
        {"edit save one byte long", kEditSave, resized(edit, 7697)},
        {"edit save without its tag", kEditSave, noTag},
        {"edit save with another tag", kEditSave, wrongTag},
        {"edit save whose tag does not end", kEditSave, unendedTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame game;
        // Any edit bytes copied before the refusal would replace some of the 0x77.
        std::vector<uint8_t> block(SettingsRecord::kEditBlockSize, 0x77);
        game.Settings().AttachEditBuffer(block);
        const std::vector<uint8_t> imageBefore = ImageBytes(game.Settings());
        const fs::path path = c.kind == kSystemSave ? game.SystemSave() : game.EditSave();
        WriteBytes(path, c.file);

        DebugCapture lines;
        EXPECT_FALSE(game.Storage().ReadSave(0, c.kind));
        EXPECT_TRUE(lines.Mentions(path.filename().string()));
        EXPECT_EQ(ImageBytes(game.Settings()), imageBefore);
        EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](uint8_t b) { return b == 0x77; }));
        EXPECT_EQ(ReadBytes(path), c.file);
        game.Storage().RefreshAll();
        // Presence depends on the file being there, not on its contents, so a damaged save still
        // counts as existing.
        EXPECT_TRUE(game.Storage().SaveExists(0, c.kind)) << "the file is still there";
    }
}

// A pipe, link or the like is not a save at all, while an oversized regular file is a save that
// cannot be read. The expected report keeps the two apart.
TEST(StorageDevices, WhatIsNoRegularFileIsNoSaveAndAHugeSaveIsNotReadWhole) {
    struct Case {
        std::string what;
        int kind;
        std::optional<HostileFile> hostile;  // else a sparse file of 8 GiB
        std::string report;
    };
    std::vector<Case> cases;
    for (int kind : {kSystemSave, kEditSave}) {
        const std::string name = kind == kSystemSave ? "System.bin" : "Edit.bin";
        for (HostileFile hostile : kHostileFiles)
            cases.push_back({name + " is " + Describe(hostile), kind, hostile, "no save, refused"});
        cases.push_back({name + " of 8 GiB", kind, std::nullopt, "save, refused as too long"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame game;
        std::vector<uint8_t> block(SettingsRecord::kEditBlockSize);
        game.Settings().AttachEditBuffer(block);
        const fs::path path = c.kind == kSystemSave ? game.SystemSave() : game.EditSave();
        // The length the reader accepts for this kind; it appears in the message looked for below.
        const size_t size = c.kind == kSystemSave ? SystemSaveImage::kSize : block.size();
        if (c.hostile) {
            PlaceHostileFile(path, *c.hostile);
        } else {
            WriteBytes(path, {});
            // Growing an empty file leaves a hole, so hardly any disk space is used. The cast
            // matters: 8 << 30 does not fit a 32-bit int.
            fs::resize_file(path, uintmax_t{8} << 30);
        }
        // symlink_status looks at a link itself. Following it would report the type of the target
        // and miss a replaced link.
        const fs::file_type type = fs::symlink_status(path).type();

        // A call that blocks, as opening a pipe can, shows up as another ending instead of hanging
        // the test. The findings come back as one text.
        const ChildOutcome outcome = RunWatched([&] {
            DebugCapture lines;
            std::string report = game.Storage().SaveExists(0, c.kind) ? "save" : "no save";
            report += game.Storage().ReadSave(0, c.kind) ? ", read" : ", refused";
            if (lines.Mentions(path.filename().string() + ": more than " + std::to_string(size)))
                report += " as too long";
            return report;
        });
        EXPECT_EQ(outcome.ending, ChildOutcome::Ending::kFinished) << Describe(outcome.ending);
        EXPECT_EQ(outcome.report, c.report);
        EXPECT_EQ(fs::symlink_status(path).type(), type) << "left where it was";
    }
}

// Whatever goes wrong during a write, the previous file must stay complete and loadable, not half
// old and half new.
TEST(StorageDevices, FailedWritesKeepTheOldSave) {
    enum class Breakage { kWriteFails, kProcessDies, kFolderIsAFile };
    struct Case {
        const char* what;
        int kind;
        Breakage breakage;
    };
    const Case cases[] = {
        {"system save, write fails half-way", kSystemSave, Breakage::kWriteFails},
        {"edit save, write fails half-way", kEditSave, Breakage::kWriteFails},
        {"system save, killed half-way", kSystemSave, Breakage::kProcessDies},
        {"edit save, killed half-way", kEditSave, Breakage::kProcessDies},
        {"save folder is a plain file", kSystemSave, Breakage::kFolderIsAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame game;
        // The new contents must differ from the old file for damage to show. The block holds 0x55
        // throughout, and the system settings were not loaded from the old save.
        std::vector<uint8_t> block(SettingsRecord::kEditBlockSize, 0x55);
        game.Settings().AttachEditBuffer(block);
        const fs::path path = c.kind == kSystemSave ? game.SystemSave() : game.EditSave();
        const std::vector<uint8_t> old = c.kind == kSystemSave
                                             ? datakit::SystemSaveBytes(DistinctSave())
                                             : datakit::EditSaveBytes({});
        if (c.breakage == Breakage::kFolderIsAFile) {
            // With a plain file in the folder's place nothing can be created beneath it, and the
            // write must not delete that file to make room.
            fs::remove_all(game.Root() / "SaveData");
            WriteBytes(game.Root() / "SaveData", old);
        } else {
            WriteBytes(path, old);
        }

        DebugCapture lines;
        if (c.breakage == Breakage::kProcessDies) {
            // Set before the fork so that the child inherits it; the parent's own copy is cleared
            // further down.
            game.files.fault = FaultyFiles::Fault::kDieHalfway;
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                game.Storage().WriteSave(0, c.kind);
                // _exit skips destructors and exit handlers, so the child does not clean up the
                // game folder the parent still has to examine.
                _exit(1);  // the write should not have come back
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            // Status 0 comes from the fault inside the write, status 1 from the line after it.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "died inside the write";
        } else {
            if (c.breakage == Breakage::kWriteFails)
                game.files.fault = FaultyFiles::Fault::kFailHalfway;
            EXPECT_FALSE(game.Storage().WriteSave(0, c.kind));
            EXPECT_TRUE(lines.Mentions("Save Failed"));
        }
        // The reads below have to run without the fault.
        game.files.fault = FaultyFiles::Fault::kNone;

        if (c.breakage == Breakage::kFolderIsAFile) {
            EXPECT_EQ(ReadBytes(game.Root() / "SaveData"), old);
            continue;
        }
        EXPECT_EQ(ReadBytes(path), old);
        // Clears the block, so matching bytes must come from the file just read.
        std::fill(block.begin(), block.end(), 0);
        ASSERT_TRUE(game.Storage().ReadSave(0, c.kind)) << "the old save still loads";
        if (c.kind == kSystemSave) {
            EXPECT_EQ(ImageBytes(game.Settings()), old);
        } else {
            EXPECT_EQ(block, old);
        }
    }
}

TEST(StorageDevices, WritesCreateTheSaveFolderAndReuseAnExistingFile) {
    SaveGame game;
    fs::remove_all(game.Root() / "SaveData");
    ASSERT_TRUE(game.Storage().WriteSave(0, kSystemSave));
    EXPECT_EQ(fs::file_size(game.SystemSave()), 380u);

    // Names are matched whatever their case; the existing file is the one replaced.
    fs::remove_all(game.Root() / "SaveData");
    // Folder and file both differ from the usual spelling, so the write has to find each of them
    // by comparing names without case.
    fs::create_directories(game.Root() / "savedata");
    WriteBytes(game.Root() / "savedata" / "SYSTEM.BIN", {1, 2, 3});
    ASSERT_TRUE(game.Storage().WriteSave(0, kSystemSave));
    EXPECT_EQ(fs::file_size(game.Root() / "savedata" / "SYSTEM.BIN"), 380u);
    // One entry means that neither a second System.bin nor a temporary file was left beside the
    // existing one.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(game.Root() / "savedata"), fs::directory_iterator()),
        1);
}

TEST(StorageDevices, SavingOverAFileKeepsItsPermissions) {
    for (int kind : {kSystemSave, kEditSave}) {
        SCOPED_TRACE(kind);
        SaveGame game;
        std::vector<uint8_t> block = datakit::EditSaveBytes({});
        game.Settings().AttachEditBuffer(block);
        const fs::path path = kind == kSystemSave ? game.SystemSave() : game.EditSave();
        WriteBytes(path, {1, 2, 3});
        // Permissions a newly created file would not normally get, so they survive only if the
        // save carries them over.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(game.Storage().WriteSave(0, kind));
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Without this check, a write that left the file alone would pass the permission test.
        EXPECT_NE(ReadBytes(path).size(), 3u) << "the save was written";
    }
}

TEST(StorageDevices, SampleInstallCanCarryASystemSave) {
    {
        // A sample install without options has no system save, so the one found below comes from
        // the options.
        HeadlessGame plain;
        EXPECT_FALSE(plain.Game().storage.FindSystemSave());
    }
    datakit::SampleOptions sample;
    sample.systemSave.emplace();
    sample.systemSave->options[Option::kMusicVolume] = 7;
    sample.systemSave->SetUnlockCount(50);
    HeadlessGame game(sample);
    ASSERT_TRUE(game.Game().storage.FindSystemSave());
    ASSERT_TRUE(game.Game().storage.ReadSave(game.Game().storage.defaultDevice, kSystemSave));
    // The loaded settings are applied before the image is examined, in the order load, apply, use.
    game.Game().settings.Apply();
    EXPECT_EQ(game.Game().settings.Image().options[Option::kMusicVolume], 7);
    // The test sets no rank itself: the bit comes with the unlock count of 50.
    EXPECT_EQ(game.Game().settings.Image().rankWord, RankBit::k50Unlocks);
}

}  // namespace
}  // namespace bex::test
