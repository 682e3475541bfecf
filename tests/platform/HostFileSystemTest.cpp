/*
 * Runs the host file system against real files in a temp folder: paths in any letter case, atomic
 * saves, capped reads and folder creation; a last test feeds memory figures to a parser as text.
 * Subclasses override one step each, the folder scan, the chunk write or the folder sync, to count
 * it, make it fail or look at the disk at that moment. A save is first written under the target's
 * name with .tmp added and then takes the target's place, so several tests put something at one of
 * these two names.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "DataWriter.h"
#include "platform/host/HostFileSystem.h"
#include "platform/host/ProcMemoryStatus.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

TEST(HostFileSystem, ResolvesGamePathsCaseInsensitively) {
    test::TempFolder folder;
    datakit::WriteText(folder.Path(), "Movie/System/Zaq.bik", "x");
    HostFileSystem files(folder.Folder());
    // The spelling on disk is the one that has to come back, with forward slashes, whatever case
    // and slashes were asked for.
    const std::string expected = folder.Folder() + "Movie/System/Zaq.bik";
    for (const char* path :
         {"Movie\\system\\zaq.bik", "MOVIE/SYSTEM/ZAQ.BIK", "movie\\System/zaq.BIK"}) {
        auto resolved = files.Resolve(folder.Folder() + path);
        ASSERT_TRUE(resolved.has_value()) << path;
        EXPECT_EQ(*resolved, expected) << path;
    }
    EXPECT_FALSE(files.Resolve(folder.Folder() + "Movie\\missing.bik").has_value());
    EXPECT_FALSE(files.Resolve(folder.Folder() + "Nope\\zaq.bik").has_value());
    // For a write the last part may be missing: the folder takes its spelling from the disk, the
    // new name stays as given.
    EXPECT_EQ(files.ResolveForWrite(folder.Folder() + "movie\\new.bin").value_or(""),
              folder.Folder() + "Movie/new.bin");
}

// Counts how often a folder is really read, which the result of Resolve alone does not show.
class CountedScans : public HostFileSystem {
public:
    using HostFileSystem::HostFileSystem;
    int scans = 0;

protected:
    bool ScanFolder(const std::string& folder, const std::string& name,
                    std::optional<std::string>& found) override {
        ++scans;
        return HostFileSystem::ScanFolder(folder, name, found);
    }
};

TEST(HostFileSystem, AFolderIsReadForAMissingNameAgainOnlyOnceItsEntriesChanged) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    CountedScans files(folder.Folder());
    const fs::path saves = folder.Path() / "SaveData";
    fs::create_directory(saves);
    const std::string wanted = folder.Folder() + "SaveData\\system.bin";
    const auto look = [&](int times) {
        for (int n = 0; n < times; ++n)
            EXPECT_FALSE(files.Resolve(wanted)) << files.scans;
    };
    // A negative age puts the folder's time into the future.
    const auto setBack = [&](std::chrono::seconds age) {
        fs::last_write_time(saves, fs::file_time_type::clock::now() - age);
    };

    // Changed just now: its time may not move with the next change yet, so every look reads it.
    look(2);
    EXPECT_EQ(files.scans, 2);
    setBack(std::chrono::seconds(-60));
    look(2);
    EXPECT_EQ(files.scans, 4) << "changed in the future";

    setBack(std::chrono::seconds(60));
    look(3);
    // Only the first of the three looks reads the folder, 4 + 1 = 5; the other two are answered
    // from what was remembered.
    EXPECT_EQ(files.scans, 5) << "settled: read once for the name";
    EXPECT_FALSE(files.Resolve(folder.Folder() + "SaveData\\edit.bin"));
    // A miss is remembered for one name, so edit.bin needs a read of its own.
    EXPECT_EQ(files.scans, 6) << "another name";

    // Adding the entry moves the folder's time to now, so the remembered miss no longer holds.
    datakit::WriteText(saves, "SYSTEM.BIN", "x");
    EXPECT_EQ(files.Resolve(wanted).value_or(""), folder.Folder() + "SaveData/SYSTEM.BIN")
        << "an entry added is found at once";
    fs::remove(saves / "SYSTEM.BIN");
    setBack(std::chrono::seconds(30));
    // The count is taken afresh because the lookup since the last check may have read the folder
    // too.
    const int before = files.scans;
    look(3);
    EXPECT_EQ(files.scans, before + 1) << "settled again after the change";

    // The same name in a folder put in place of the old one, with the very same time.
    const fs::file_time_type time = fs::last_write_time(saves);
    // A new folder under the old name with the old time looks unchanged by name and time alone, so
    // a remembered miss must also be tied to the folder itself.
    fs::rename(saves, folder.Path() / "Old");
    fs::create_directory(saves);
    datakit::WriteText(saves, "System.BIN", "x");
    // Set last, since writing the file moves the folder's time.
    fs::last_write_time(saves, time);
    EXPECT_EQ(files.Resolve(wanted).value_or(""), folder.Folder() + "SaveData/System.BIN");
}

class FailingWrites : public HostFileSystem {
public:
    using HostFileSystem::HostFileSystem;

protected:
    bool WriteChunk(int fd, const uint8_t* data, size_t size) override {
        // Half the file reaches the disk, then the write dies.
        HostFileSystem::WriteChunk(fd, data, size / 2);
        return false;
    }
};

TEST(HostFileSystem, AtomicWriteLeavesTheOldFileOnFailure) {
    test::TempFolder folder;
    const std::string path = folder.Folder() + "save.bin";
    HostFileSystem files(folder.Folder());
    const std::vector<uint8_t> first = {1, 2, 3, 4};
    ASSERT_TRUE(files.WriteFileAtomic(path, first));

    FailingWrites failing(folder.Folder());
    // If all 100 bytes come as one chunk, 50 of them are on disk when the write fails. They may
    // reach only the temporary file, so the four old bytes must still read back.
    const std::vector<uint8_t> second(100, 9);
    EXPECT_FALSE(failing.WriteFileAtomic(path, second));
    std::vector<uint8_t> read;
    ASSERT_TRUE(files.ReadFile(path, read));
    EXPECT_EQ(read, first);
    // A failed save also takes its half-written temporary file away.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    EXPECT_TRUE(files.WriteFileAtomic(path, second));
    ASSERT_TRUE(files.ReadFile(path, read));
    EXPECT_EQ(read, second);
}

// Records what the target holds each time the folder is synced.
class RecordingSyncs : public HostFileSystem {
public:
    using HostFileSystem::HostFileSystem;
    std::string target;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> syncs;

protected:
    // Reads the target before passing the call on, so the record shows what was in place at the
    // moment of the sync.
    bool SyncFolder(const std::string& folder) override {
        std::vector<uint8_t> now;
        ReadFile(target, now);
        syncs.emplace_back(folder, now);
        return HostFileSystem::SyncFolder(folder);
    }
};

TEST(HostFileSystem, AtomicWriteSyncsTheFolderOnceTheNewFileIsInPlace) {
    test::TempFolder folder;
    RecordingSyncs files(folder.Folder());
    files.target = folder.Folder() + "save.bin";
    ASSERT_TRUE(files.WriteFileAtomic(files.target, std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(files.WriteFileAtomic(files.target, std::vector<uint8_t>{4, 5}));
    ASSERT_EQ(files.syncs.size(), 2u);
    EXPECT_EQ(files.syncs[1].first, folder.Folder());
    // A sync made before the new file took over the name would have recorded 1, 2, 3, the bytes of
    // the first save.
    EXPECT_EQ(files.syncs[1].second, (std::vector<uint8_t>{4, 5}));
}

TEST(HostFileSystem, ReadsOnlyRegularFilesAndNoMoreThanAsked) {
    test::TempFolder folder;
    HostFileSystem files(folder.Folder());
    datakit::WriteText(folder.Path(), "ten.bin", "0123456789");
    const std::string ten = folder.Folder() + "ten.bin";
    EXPECT_TRUE(files.IsRegularFile(ten));
    std::vector<uint8_t> read;
    // The limit is inclusive: ten bytes pass with 10 and are refused with 9, and the refusal
    // leaves nothing in the buffer.
    EXPECT_EQ(files.ReadFileCapped(ten, 9, read), CappedRead::kTooLarge);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(files.ReadFileCapped(ten, 10, read), CappedRead::kRead);
    EXPECT_EQ(std::string(read.begin(), read.end()), "0123456789");
    ASSERT_TRUE(files.ReadFile(ten, read));
    EXPECT_EQ(read.size(), 10u);

    for (test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::Describe(kind));
        const std::string path = folder.Folder() + "hostile";
        std::filesystem::remove_all(path);
        test::PlaceHostileFile(path, kind);
        // A read that waits on the pipe or reads the device forever is stopped from outside.
        const test::ChildOutcome outcome = test::RunWatched([&] {
            std::vector<uint8_t> bytes;
            // Collects a word for each call that accepted the path; an empty string means that all
            // three refused it.
            std::string taken;
            if (files.IsRegularFile(path)) taken += "regular ";
            if (files.ReadFile(path, bytes)) taken += "read ";
            // Too large would count as taken as well: anything but unreadable means that the read
            // got past the kind of file.
            if (files.ReadFileCapped(path, 16, bytes) != CappedRead::kUnreadable)
                taken += "read-capped ";
            return taken;
        });
        EXPECT_EQ(outcome.ending, test::ChildOutcome::Ending::kFinished)
            << test::Describe(outcome.ending);
        EXPECT_EQ(outcome.report, "") << "taken for a file";
    }
}

// What a broken save left under the temporary name neither blocks the next save (a pipe) nor
// lets it write through to another file (a link).
TEST(HostFileSystem, AtomicWriteGetsPastWhateverHoldsTheTemporaryName) {
    enum class Left { kPipe, kLinkToAnotherFile, kLinkToNothing };
    const struct {
        const char* what;
        Left left;
    } cases[] = {{"a pipe", Left::kPipe},
                 {"a link to another file", Left::kLinkToAnotherFile},
                 {"a link to nothing", Left::kLinkToNothing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        HostFileSystem files(folder.Folder());
        const std::string path = folder.Folder() + "save.bin";
        const std::string other = folder.Folder() + "other.bin";
        datakit::WriteText(folder.Path(), "other.bin", "untouched");
        // This is the name WriteFileAtomic writes to first, so the obstacle is put exactly there.
        if (c.left == Left::kPipe) {
            test::PlaceHostileFile(path + ".tmp", test::HostileFile::kPipe);
        } else {
            std::filesystem::create_symlink(
                c.left == Left::kLinkToAnotherFile ? other : folder.Folder() + "nowhere.bin",
                path + ".tmp");
        }
        const std::vector<uint8_t> bytes = {1, 2, 3};
        // A save that opens the pipe and waits for a reader would never end, so the watch gives it
        // ten seconds.
        const test::ChildOutcome outcome = test::RunWatched(
            [&] { return std::string(files.WriteFileAtomic(path, bytes) ? "saved" : "failed"); },
            std::chrono::seconds(10));
        ASSERT_EQ(outcome.ending, test::ChildOutcome::Ending::kFinished)
            << test::Describe(outcome.ending);
        EXPECT_EQ(outcome.report, "saved");
        std::vector<uint8_t> read;
        ASSERT_TRUE(files.ReadFile(path, read));
        EXPECT_EQ(read, bytes);
        ASSERT_TRUE(files.ReadFile(other, read));
        EXPECT_EQ(std::string(read.begin(), read.end()), "untouched");
        // Writing through the link to nothing would have created this file.
        EXPECT_FALSE(std::filesystem::exists(folder.Folder() + "nowhere.bin"));
        EXPECT_FALSE(std::filesystem::is_symlink(path + ".tmp"));
    }
}

// A save is the player's own: a new one is 0600 whatever the umask, a replaced regular file
// keeps its mode, and a link lends none of its target's, which stays as it was.
TEST(HostFileSystem, AtomicWriteKeepsAFixedMode) {
    namespace fs = std::filesystem;
    enum class Old { kNone, kFile, kLink };
    const struct {
        const char* what;
        Old old;
        fs::perms before;
        fs::perms after;
    } cases[] = {
        {"a new file", Old::kNone, fs::perms::none, fs::perms(0600)},
        {"a file of 0640", Old::kFile, fs::perms(0640), fs::perms(0640)},
        {"a link to a file of 0666", Old::kLink, fs::perms(0666), fs::perms(0600)},
    };
    // With no mask, the mode of a new file is exactly what the code asked for, so 0600 cannot come
    // from the environment.
    const mode_t savedMask = ::umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        HostFileSystem files(folder.Folder());
        const std::string path = folder.Folder() + "System.bin";
        const fs::path target = folder.Path() / "elsewhere.bin";
        // The old file is made and given its mode under another name, then moved to the save's
        // path or linked from it, so both cases share these steps.
        if (c.old != Old::kNone) {
            datakit::WriteText(folder.Path(), "elsewhere.bin", "old");
            fs::permissions(target, c.before);
            if (c.old == Old::kLink)
                fs::create_symlink(target, path);
            else
                fs::rename(target, path);
        }
        ASSERT_TRUE(files.WriteFileAtomic(path, std::vector<uint8_t>{1, 2, 3}));
        EXPECT_FALSE(fs::is_symlink(path));
        // status follows links, which is why a link is ruled out first.
        EXPECT_EQ(fs::status(path).permissions(), c.after);
        if (c.old == Old::kLink) EXPECT_EQ(fs::status(target).permissions(), c.before);
    }
    ::umask(savedMask);
}

TEST(HostFileSystem, CreateFolderAcceptsAnExistingFolder) {
    test::TempFolder folder;
    HostFileSystem files(folder.Folder());
    EXPECT_TRUE(files.CreateFolder(folder.Folder() + "SaveData"));
    // The second call finds the folder already there and still succeeds; a plain file of that
    // name, as below, makes it fail.
    EXPECT_TRUE(files.CreateFolder(folder.Folder() + "SaveData"));
    datakit::WriteText(folder.Path(), "plain", "x");
    EXPECT_FALSE(files.CreateFolder(folder.Folder() + "plain"));
}

// Free memory is what the kernel can hand out now, whatever the commit accounting says: with the
// default overcommit heuristic Committed_AS runs past CommitLimit on a healthy machine.
TEST(ProcMemoryStatus, FreeMemoryIsWhatIsAvailableWithinTheProcessLimits) {
    // A kB in the text stands for 1024 bytes.
    constexpr uint64_t KiB = 1024, MiB = 1024 * KiB;
    struct Case {
        const char* what;
        const char* meminfo;
        uint64_t processRoom;
        uint64_t totalPageFile, freePageFile, freePhysical;
    };
    constexpr uint64_t kNoLimit = ~0ull;
    // The page file total is MemTotal + SwapTotal, its free part MemAvailable + SwapFree. In the
    // second case that is 4000000 + 2000000 = 6000000 and 1000000 + 500000 = 1500000. The process
    // room caps the two free figures but not the total, so 3000000 KiB become 50 MiB in the third.
    // In the first, CommitLimit less Committed_AS would fall below zero; the expected values leave
    // both out.
    const Case cases[] = {
        {"overcommitted, 14 GB available",
         "MemTotal:       16000000 kB\nMemAvailable:   14000000 kB\nSwapTotal:  0 kB\n"
         "SwapFree:  0 kB\nCommitLimit:     8000000 kB\nCommitted_AS:   20000000 kB\n",
         kNoLimit, 16000000 * KiB, 14000000 * KiB, 14000000 * KiB},
        {"free swap counts for the page file",
         "MemTotal:  4000000 kB\nMemAvailable:  1000000 kB\nSwapTotal:  2000000 kB\n"
         "SwapFree:  500000 kB\n",
         kNoLimit, 6000000 * KiB, 1500000 * KiB, 1000000 * KiB},
        {"a process limit bounds both",
         "MemTotal:  4000000 kB\nMemAvailable:  3000000 kB\nSwapTotal:  0 kB\nSwapFree:  0 kB\n",
         50 * MiB, 4000000 * KiB, 50 * MiB, 50 * MiB},
        {"a short machine stays short",
         "MemTotal:  4000000 kB\nMemAvailable:  60000 kB\nSwapTotal:  0 kB\nSwapFree:  0 kB\n",
         kNoLimit, 4000000 * KiB, 60000 * KiB, 60000 * KiB},
    };
    for (const Case& c : cases) {
        const MemoryStatus status = ParseMemInfo(c.meminfo, c.processRoom);
        EXPECT_EQ(status.totalPageFile, c.totalPageFile) << c.what;
        EXPECT_EQ(status.availablePageFile, c.freePageFile) << c.what;
        EXPECT_EQ(status.availablePhysical, c.freePhysical) << c.what;
    }
}

}  // namespace
}  // namespace bex
