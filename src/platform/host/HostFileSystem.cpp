#include "platform/host/HostFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <string_view>

namespace bex {

namespace {

bool EqualsFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// File times on some file systems move in steps of up to two seconds: a folder whose stamp is
// younger than this may still change without its stamp changing.
constexpr int64_t kSettledStampNs = int64_t{3} * 1000000000;

// The folder's identity and the time its entries last changed, once that time is settled.
std::optional<HostFileSystem::FolderStamp> SettledStamp(const std::string& folder) {
    struct stat st;
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return std::nullopt;
    }
    const int64_t modified = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int64_t nowNs = int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    if (nowNs - modified < kSettledStampNs) return std::nullopt;
    return HostFileSystem::FolderStamp{static_cast<uint64_t>(st.st_dev),
                                       static_cast<uint64_t>(st.st_ino), modified};
}

}  // namespace

std::vector<std::string> SplitGamePath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

HostFileSystem::HostFileSystem(std::string executableFolder)
    : executableFolder_(std::move(executableFolder)) {
    if (executableFolder_.empty()) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n > 0) {
            std::string exe(buffer, static_cast<size_t>(n));
            executableFolder_ = exe.substr(0, exe.rfind('/') + 1);
        } else {
            executableFolder_ = "./";
        }
    }
    if (executableFolder_.back() != '/') executableFolder_ += '/';
}

std::string HostFileSystem::ExecutableFolder() {
    return executableFolder_;
}

std::optional<std::string> HostFileSystem::ResolveComponents(const std::string& path,
                                                             size_t keepLast) {
    std::vector<std::string> parts = SplitGamePath(path);
    std::string current = (!path.empty() && (path[0] == '/' || path[0] == '\\')) ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part == "." || part == "..") {
            current += part;
        } else if (last && keepLast) {
            current += part;
        } else {
            std::optional<std::string> next = FindEntry(current, part);
            if (!next) return std::nullopt;
            current = *next;
        }
        if (!last) current += '/';
    }
    return current;
}

std::optional<std::string> HostFileSystem::Resolve(const std::string& path) {
    return ResolveComponents(path, 0);
}

std::optional<std::string> HostFileSystem::ResolveForWrite(const std::string& path) {
    return ResolveComponents(path, 1);
}

// The exact name first, else the first case-folded match. A folder read through for a name is not
// read again for it while its settled stamp stands: the screens that look for a missing save every
// frame would otherwise read the save folder every frame.
std::optional<std::string> HostFileSystem::FindEntry(const std::string& folder,
                                                     const std::string& name) {
    std::string exact = folder + name;
    if (Exists(exact)) return exact;
    // Taken before the read, so that an entry added during it gives the next look a new stamp.
    const std::optional<FolderStamp> stamp = SettledStamp(folder);
    if (stamp) {
        std::lock_guard lock(looksLock_);
        for (const FolderLook& look : looks_) {
            if (look.stamp == *stamp && look.folder == folder && look.name == name)
                return look.found;
        }
    }
    std::optional<std::string> found;
    if (!ScanFolder(folder, name, found)) return std::nullopt;
    if (stamp) {
        std::lock_guard lock(looksLock_);
        // A handful of names are looked for again and again; anything more is not worth keeping.
        if (looks_.size() >= kMaxFolderLooks) looks_.clear();
        looks_.push_back({folder, name, *stamp, found});
    }
    return found;
}

bool HostFileSystem::ScanFolder(const std::string& folder, const std::string& name,
                                std::optional<std::string>& found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    while (dirent* entry = ::readdir(dir)) {
        if (EqualsFolded(entry->d_name, name)) {
            found = folder + entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return true;
}

bool HostFileSystem::IsRegularFile(const std::string& hostPath) {
    struct stat st;
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HostFileSystem::ReadFile(const std::string& hostPath, std::vector<uint8_t>& out) {
    return ReadRegularFileCapped(hostPath, SIZE_MAX, out) == CappedRead::kRead;
}

CappedRead HostFileSystem::ReadFileCapped(const std::string& hostPath, size_t cap,
                                          std::vector<uint8_t>& out) {
    return ReadRegularFileCapped(hostPath, cap, out);
}

int OpenRegularFile(const std::string& hostPath) {
    // Non-blocking, so that opening a pipe with no writer returns at once; the type is checked
    // on the open file, so that a swap after a check cannot slip a pipe or device in.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

CappedRead ReadRegularFileCapped(const std::string& hostPath, size_t cap,
                                 std::vector<uint8_t>& out) {
    out.clear();
    const int fd = OpenRegularFile(hostPath);
    if (fd < 0) return CappedRead::kUnreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return CappedRead::kUnreadable;
    }
    if (static_cast<uint64_t>(st.st_size) > cap) {
        ::close(fd);
        return CappedRead::kTooLarge;
    }
    out.reserve(static_cast<size_t>(st.st_size));
    // A file that grows while it is read is still cut one byte past the cap.
    const size_t limit = cap == SIZE_MAX ? cap : cap + 1;
    CappedRead result = CappedRead::kRead;
    uint8_t chunk[65536];
    while (out.size() < limit) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) result = CappedRead::kUnreadable;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (result == CappedRead::kRead && out.size() > cap) result = CappedRead::kTooLarge;
    if (result != CappedRead::kRead) out.clear();
    return result;
}

bool HostFileSystem::WriteChunk(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool HostFileSystem::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that cannot sync folders answers EINVAL; the rename stands as it is.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

bool HostFileSystem::WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) {
    const std::string temp = hostPath + ".tmp";
    // Whatever a broken save left under the temporary name goes first: a pipe there would block
    // the open, and a link would be written through to its target.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The player's own file, set before any byte lands. A replaced regular file keeps its
    // permissions; a link's target lends none, or a link to a file anyone may write would make
    // the save writable by anyone.
    mode_t mode = 0600;
    struct stat old;
    if (::lstat(hostPath.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
    bool ok = ::fchmod(fd, mode) == 0;
    ok = ok && WriteChunk(fd, bytes.data(), bytes.size());
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), hostPath.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    const size_t slash = hostPath.rfind('/');
    return SyncFolder(slash == std::string::npos ? "." : hostPath.substr(0, slash + 1));
}

bool HostFileSystem::RenameFile(const std::string& fromHostPath, const std::string& toHostPath) {
    struct stat st;
    if (::lstat(toHostPath.c_str(), &st) == 0 || errno != ENOENT) return false;
    return ::rename(fromHostPath.c_str(), toHostPath.c_str()) == 0;
}

bool HostFileSystem::CreateFolder(const std::string& hostPath) {
    if (::mkdir(hostPath.c_str(), 0755) == 0) return true;
    struct stat st;
    return errno == EEXIST && ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace bex
