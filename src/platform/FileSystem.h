#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bex {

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
    virtual bool ReadFile(const std::string& hostPath, std::vector<uint8_t>& out) = 0;
    // Writes through a temporary file in the same folder, then renames it over the target.
    virtual bool WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) = 0;
    virtual bool CreateFolder(const std::string& hostPath) = 0;
};

}  // namespace bex
