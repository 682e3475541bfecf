#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ForwardingFiles.h"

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
class WatchedFiles : public ForwardingFiles {
public:
    WatchedFiles(FileSystem& inner, std::function<uint8_t()> state)
        : ForwardingFiles(inner), state_(std::move(state)) {}

    std::optional<std::string> Resolve(const std::string& path) override {
        std::optional<std::string> host = inner_.Resolve(path);
        requests.push_back({path, host.has_value(), state_()});
        return host;
    }

    std::vector<FileRequest> requests;

private:
    std::function<uint8_t()> state_;
};

}  // namespace bex::test
