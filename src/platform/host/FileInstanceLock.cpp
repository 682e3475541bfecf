#include "platform/host/FileInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "common/DebugText.h"

namespace bex {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FileInstanceLock::~FileInstanceLock() {
    Release();
}

std::string FileInstanceLock::Folder() {
    // A folder only the player may write comes first: in the shared temp folder another user
    // could place the lock file before the game does.
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (IsFolder(runtime)) return runtime;
    std::string cache = Variable("XDG_CACHE_HOME");
    if (cache.empty() && !Variable("HOME").empty()) cache = Variable("HOME") + "/.cache";
    if (!cache.empty() && !IsFolder(cache)) ::mkdir(cache.c_str(), 0700);
    if (IsFolder(cache)) return cache;
    const std::string temp = Variable("TMPDIR");
    return IsFolder(temp) ? temp : "/tmp";
}

bool FileInstanceLock::Acquire(const std::string& name) {
    Release();
    const std::string path = Folder() + "/" + name;
    // A link there is not followed and a file that is not the player's own is not locked: either
    // would let another user make the game create a file elsewhere or keep it from starting. The
    // game then starts without a lock.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        if (errno == ELOOP)
            DebugLine("%s: a link, not the game's lock; no lock is taken", path.c_str());
        return true;
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != player_) {
        DebugLine("%s: not a file of the player's own, not the game's lock; no lock is taken",
                  path.c_str());
        Release();
        return true;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        Release();
        return false;
    }
    return true;
}

void FileInstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace bex
