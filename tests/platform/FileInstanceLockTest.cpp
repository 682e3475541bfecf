/*
 * Tests the lock file that lets a second copy of the game notice the first, on real files and with
 * real environment variables. One test puts different things at the lock path and lets two copies
 * try for it; the other changes the variables and asks which folder is chosen. Variables belong to
 * the whole process, so each case puts them back when its scope ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "DataWriter.h"
#include "platform/host/FileInstanceLock.h"
#include "support/DebugCapture.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "KOF-BEX-PC";

// Sets an environment variable (nothing: unsets it) for the object's life.
class ScopedVariable {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv below. A value of nothing unsets the variable, which is not the same as setting it to
    // an empty string.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left empty.
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// What another local user can leave at the lock path: none of it may make the game write through
// a link or keep it from starting; the one line says why no lock is taken.
TEST(FileInstanceLock, StartsWithoutALockOverWhatIsNotThePlayersOwnFile) {
    enum class Placed { kNothing, kLinkToNothing, kLinkToAFile, kForeignFile, kChownedFile };
    const struct {
        const char* what;
        Placed placed;
        bool locks;  // a second copy is then told that one runs
    } cases[] = {
        {"nothing", Placed::kNothing, true},
        {"a link to a file not yet made", Placed::kLinkToNothing, false},
        {"a link to a file", Placed::kLinkToAFile, false},
        {"a file of another user's (as the lock sees it)", Placed::kForeignFile, false},
        {"a file given to another user", Placed::kChownedFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        // The lock goes into this folder, not into the real runtime folder of whoever runs the
        // test. Declared after the folder, so the variable is put back before the folder goes.
        const ScopedVariable runtime("XDG_RUNTIME_DIR", folder.Path().string());
        const fs::path path = folder.Path() / kName;
        const fs::path target = folder.Path() / "target";
        uid_t player = ::geteuid();
        switch (c.placed) {
            case Placed::kNothing:
                break;
            case Placed::kLinkToAFile:
                datakit::WriteText(folder.Path(), "target", "kept");
                [[fallthrough]];
            case Placed::kLinkToNothing:
                fs::create_symlink(target, path);
                break;
            case Placed::kForeignFile:
                datakit::WriteText(folder.Path(), kName, "");
                // The file is this user's own; the lock is told of a user id one higher, so it
                // sees a stranger's file without any special rights being needed.
                player += 1;
                break;
            case Placed::kChownedFile:
                datakit::WriteText(folder.Path(), kName, "");
                // Only the superuser gives a file away; the case above stands for it otherwise.
                if (::chown(path.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0) continue;
                break;
        }
        test::DebugCapture lines;
        FileInstanceLock first(player);
        EXPECT_TRUE(first.Acquire(kName)) << "the game starts";
        FileInstanceLock second(player);
        // The first lock is still alive here. Where it was really taken the second copy gets
        // false; where none was taken, both copies get true.
        EXPECT_EQ(second.Acquire(kName), !c.locks);
        if (c.locks) {
            EXPECT_TRUE(lines.lines.empty());
            struct stat st;
            // lstat does not follow links, so a link at the path would not pass as a regular file.
            ASSERT_EQ(::lstat(path.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        } else {
            // Each copy says once why it took no lock.
            EXPECT_EQ(lines.lines.size(), 2u);
            // The count above does not stop the test when it fails, so an empty list must not be
            // indexed.
            if (!lines.lines.empty())
                EXPECT_NE(lines.lines[0].find(path.string()), std::string::npos);
        }
        if (c.placed == Placed::kLinkToNothing) EXPECT_FALSE(fs::exists(target));
        // The four bytes are the text "kept": the linked file was neither emptied nor added to.
        if (c.placed == Placed::kLinkToAFile) EXPECT_EQ(fs::file_size(target), 4u);
    }
}

// The player's own folders come before the shared temp folder.
TEST(FileInstanceLock, TakesThePlayersOwnFolderFirst) {
    test::TempFolder folder;
    const std::string root = folder.Path().string();
    fs::create_directories(folder.Path() / "run");
    fs::create_directories(folder.Path() / "cache");
    fs::create_directories(folder.Path() / "home");
    const struct {
        const char* what;
        std::optional<std::string> runtime, cache, home;
        std::string folder;
    } cases[] = {
        {"the runtime folder", root + "/run", root + "/cache", root + "/home", root + "/run"},
        {"the cache folder without a runtime folder", std::nullopt, root + "/cache", root + "/home",
         root + "/cache"},
        {"a runtime folder that is missing", root + "/gone", root + "/cache", root + "/home",
         root + "/cache"},
        {"the home's cache folder, made", std::nullopt, std::nullopt, root + "/home",
         root + "/home/.cache"},
        {"the temp folder without a home", std::nullopt, std::nullopt, std::nullopt, root},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        const ScopedVariable cache("XDG_CACHE_HOME", c.cache);
        const ScopedVariable home("HOME", c.home);
        // TMPDIR points at the test's root in every case, so even the last choice stays inside it.
        const ScopedVariable temp("TMPDIR", root);
        EXPECT_EQ(FileInstanceLock::Folder(), c.folder);
    }
}

}  // namespace
}  // namespace bex
