#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/PlatformServices.h"
#include "shell/save/StorageDevices.h"
#include "support/WatchedFiles.h"

namespace bex::test {

// The game's file look-ups watched while this lives, to tell how often the saves are looked at.
class SaveLookups {
public:
    explicit SaveLookups(PlatformServices& services)
        : services_(services),
          original_(services.files),
          watched_(*services.files, [] { return uint8_t{0}; }) {
        services_.files = &watched_;
    }
    ~SaveLookups() { services_.files = original_; }
    SaveLookups(const SaveLookups&) = delete;
    SaveLookups& operator=(const SaveLookups&) = delete;

    // Look-ups so far of paths naming `part`: anything in the save folder by default.
    int Count(const std::string& part = kSaveFolder) const {
        return static_cast<int>(std::count_if(
            watched_.requests.begin(), watched_.requests.end(),
            [&](const FileRequest& r) { return r.path.find(part) != std::string::npos; }));
    }

private:
    PlatformServices& services_;
    FileSystem* original_;
    WatchedFiles watched_;
};

}  // namespace bex::test
