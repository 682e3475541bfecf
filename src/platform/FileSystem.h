#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bex {

// How a read with a size cap ended.
enum class CappedRead { kRead, kUnreadable, kTooLarge };

// Files outside the archive. Game paths use "\" or "/" between folders and are matched
// case-insensitively, one component at a time.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The folder of the executable, ending with "/".
    virtual std::string ExecutableFolder() = 0;
    // The host path of an existing file or folder, or nothing.
    virtual std::optional<std::string> Resolve(const std::string& path) = 0;
    // The host path for a file that may not exist yet: its folder resolved, its name kept.
    virtual std::optional<std::string> ResolveForWrite(const std::string& path) = 0;
    // True for a regular file (a link is followed); a folder, a pipe or a device is none.
    virtual bool IsRegularFile(const std::string& hostPath) = 0;
    // Reads a regular file whole; anything else is refused without waiting on it.
    virtual bool ReadFile(const std::string& hostPath, std::vector<uint8_t>& out) = 0;
    // As ReadFile, for a file of at most cap bytes. A larger file is refused by its size,
    // unread (kTooLarge, out empty).
    virtual CappedRead ReadFileCapped(const std::string& hostPath, size_t cap,
                                      std::vector<uint8_t>& out) = 0;
    // Writes through a temporary file in the same folder, then renames it over the target and
    // syncs the folder. The file is the player's own (0600); a replaced regular file keeps its
    // permission bits, a replaced link does not lend its target's.
    virtual bool WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) = 0;
    virtual bool CreateFolder(const std::string& hostPath) = 0;
    // Moves a file to a new name in the same file system; false when the target exists.
    virtual bool RenameFile(const std::string& fromHostPath, const std::string& toHostPath) = 0;
};

}  // namespace bex
