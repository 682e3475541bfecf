#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace bex {

// Files on the host's own file system (POSIX and the standard library only).
class HostFileSystem : public FileSystem {
public:
    // An empty folder means the folder of the running executable.
    explicit HostFileSystem(std::string executableFolder = {});

    std::string ExecutableFolder() override;
    std::optional<std::string> Resolve(const std::string& path) override;
    std::optional<std::string> ResolveForWrite(const std::string& path) override;
    bool IsRegularFile(const std::string& hostPath) override;
    bool ReadFile(const std::string& hostPath, std::vector<uint8_t>& out) override;
    CappedRead ReadFileCapped(const std::string& hostPath, size_t cap,
                              std::vector<uint8_t>& out) override;
    bool WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) override;
    bool CreateFolder(const std::string& hostPath) override;
    bool RenameFile(const std::string& fromHostPath, const std::string& toHostPath) override;

    // A folder's identity and the time its entries last changed.
    struct FolderStamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t modifiedNs = 0;
        bool operator==(const FolderStamp&) const = default;
    };

protected:
    // Reads the folder through for a name matching ignoring case; false when it cannot be read.
    virtual bool ScanFolder(const std::string& folder, const std::string& name,
                            std::optional<std::string>& found);
    // Fault injection point for tests: write a chunk of the temporary file.
    virtual bool WriteChunk(int fd, const uint8_t* data, size_t size);
    // Makes a rename inside the folder durable.
    virtual bool SyncFolder(const std::string& folder);

private:
    // A folder read through for a name, its stamp then, and what was found.
    struct FolderLook {
        std::string folder;
        std::string name;
        FolderStamp stamp;
        std::optional<std::string> found;
    };
    static constexpr size_t kMaxFolderLooks = 32;

    // Each component found ignoring case; the last kept as given when keepLast is set.
    std::optional<std::string> ResolveComponents(const std::string& path, size_t keepLast);
    // One entry of a host folder ("" is the working folder, else it ends in "/"): the exact name,
    // else the first whose name matches ignoring case.
    std::optional<std::string> FindEntry(const std::string& folder, const std::string& name);

    std::string executableFolder_;
    std::mutex looksLock_;
    std::vector<FolderLook> looks_;
};

// Reads a regular file of at most cap bytes without waiting on a pipe or device; anything else
// is unreadable, and a larger file is refused by its size before a byte is read. The one host
// read every reader of files outside the archive goes through.
CappedRead ReadRegularFileCapped(const std::string& hostPath, size_t cap,
                                 std::vector<uint8_t>& out);
// Opens a regular file for reading (non-blocking, close-on-exec); -1 for anything else.
int OpenRegularFile(const std::string& hostPath);

// Splits a game path at "\" and "/" into its components.
std::vector<std::string> SplitGamePath(const std::string& path);

}  // namespace bex
