#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/DebugText.h"

// A scratch install folder for the archive fuzz targets, removed at exit.
class FuzzArchiveFolder {
public:
    FuzzArchiveFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kovbex-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::filesystem::create_directories(path_ / "XPK");
        std::filesystem::create_directories(path_ / "XPKT");
        // Refusals are expected here; their detail lines would only flood the output.
        bex::SetDebugSink([](const std::string&) {});
    }
    ~FuzzArchiveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::string Folder() const { return path_.string() + "/"; }

    static FuzzArchiveFolder& Scratch() {
        static FuzzArchiveFolder folder;
        return folder;
    }

private:
    std::filesystem::path path_;
};
