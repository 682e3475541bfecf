#include <gtest/gtest.h>

#include <sys/stat.h>

#include "DataWriter.h"
#include "platform/host/HostFileSystem.h"
#include "platform/host/ProcMemoryStatus.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

TEST(HostFileSystem, ResolvesGamePathsCaseInsensitively) {
    test::TempFolder folder;
    datakit::WriteText(folder.Path(), "Movie/System/Zaq.bik", "x");
    HostFileSystem files(folder.Folder());
    const std::string expected = folder.Folder() + "Movie/System/Zaq.bik";
    for (const char* path :
         {"Movie\\system\\zaq.bik", "MOVIE/SYSTEM/ZAQ.BIK", "movie\\System/zaq.BIK"}) {
        auto resolved = files.Resolve(folder.Folder() + path);
        ASSERT_TRUE(resolved.has_value()) << path;
        EXPECT_EQ(*resolved, expected) << path;
    }
    EXPECT_FALSE(files.Resolve(folder.Folder() + "Movie\\missing.bik").has_value());
    EXPECT_FALSE(files.Resolve(folder.Folder() + "Nope\\zaq.bik").has_value());
    EXPECT_EQ(files.ResolveForWrite(folder.Folder() + "movie\\new.bin").value_or(""),
              folder.Folder() + "Movie/new.bin");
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
    const std::vector<uint8_t> second(100, 9);
    EXPECT_FALSE(failing.WriteFileAtomic(path, second));
    std::vector<uint8_t> read;
    ASSERT_TRUE(files.ReadFile(path, read));
    EXPECT_EQ(read, first);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    EXPECT_TRUE(files.WriteFileAtomic(path, second));
    ASSERT_TRUE(files.ReadFile(path, read));
    EXPECT_EQ(read, second);
}

TEST(HostFileSystem, CreateFolderAcceptsAnExistingFolder) {
    test::TempFolder folder;
    HostFileSystem files(folder.Folder());
    EXPECT_TRUE(files.CreateFolder(folder.Folder() + "SaveData"));
    EXPECT_TRUE(files.CreateFolder(folder.Folder() + "SaveData"));
    datakit::WriteText(folder.Path(), "plain", "x");
    EXPECT_FALSE(files.CreateFolder(folder.Folder() + "plain"));
}

TEST(ProcMemoryStatus, CommitLimitStandsInForThePageFile) {
    const char* text =
        "MemTotal:       65849120 kB\nMemAvailable:   60000000 kB\n"
        "CommitLimit:    32924560 kB\nCommitted_AS:   40000000 kB\n";
    const MemoryStatus status = ParseMemInfo(text);
    EXPECT_EQ(status.totalPhysical, 65849120ull * 1024);
    EXPECT_EQ(status.availablePhysical, 60000000ull * 1024);
    EXPECT_EQ(status.totalPageFile, 32924560ull * 1024);
    EXPECT_EQ(status.availablePageFile, 0u) << "overcommitted: nothing free, not a wrapped count";
}

}  // namespace
}  // namespace bex
