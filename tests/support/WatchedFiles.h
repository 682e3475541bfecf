#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace bex::test {

// A file the game asked for, found or not, and the root state it asked in.
struct FileRequest {
    std::string path;
    bool found = false;
    uint8_t state = 0;
};

inline std::ostream& operator<<(std::ostream& out, const FileRequest& r) {
    return out << r.path << " (state " << int{r.state} << ")";
}

// The platform's files with every lookup noted: the game finds loose files (sounds, movies,
// saves) through Resolve before it reads them.
class WatchedFiles : public FileSystem {
public:
    WatchedFiles(FileSystem& inner, std::function<uint8_t()> state)
        : inner_(inner), state_(std::move(state)) {}

    std::string ExecutableFolder() override { return inner_.ExecutableFolder(); }
    std::optional<std::string> Resolve(const std::string& path) override {
        std::optional<std::string> host = inner_.Resolve(path);
        requests.push_back({path, host.has_value(), state_()});
        return host;
    }
    std::optional<std::string> ResolveForWrite(const std::string& path) override {
        return inner_.ResolveForWrite(path);
    }
    bool IsRegularFile(const std::string& hostPath) override {
        return inner_.IsRegularFile(hostPath);
    }
    bool ReadFile(const std::string& hostPath, std::vector<uint8_t>& out) override {
        return inner_.ReadFile(hostPath, out);
    }
    bool ReadFileAtMost(const std::string& hostPath, size_t limit,
                        std::vector<uint8_t>& out) override {
        return inner_.ReadFileAtMost(hostPath, limit, out);
    }
    bool WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) override {
        return inner_.WriteFileAtomic(hostPath, bytes);
    }
    bool CreateFolder(const std::string& hostPath) override {
        return inner_.CreateFolder(hostPath);
    }

    std::vector<FileRequest> requests;

private:
    FileSystem& inner_;
    std::function<uint8_t()> state_;
};

}  // namespace bex::test
