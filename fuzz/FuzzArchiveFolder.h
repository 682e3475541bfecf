#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/DebugText.h"

// A scratch install folder for the archive fuzz targets, removed at exit.
class FuzzArchiveFolder {
public:
    FuzzArchiveFolder() {
        std::string pattern = (MemoryFolder() / "kovbex-fuzz-XXXXXX").string();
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

    // A folder in memory where the system has one: a target that writes its input as files
    // would otherwise wait on the disk for most of each input.
    static std::filesystem::path MemoryFolder() {
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
            return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    static FuzzArchiveFolder& Scratch() {
        static FuzzArchiveFolder folder;
        return folder;
    }

private:
    std::filesystem::path path_;
};
