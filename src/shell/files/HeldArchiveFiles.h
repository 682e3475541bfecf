#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bex {

struct XpkFile;

// Files held in memory in place of what the archives store at their paths (or where they store
// nothing), for every game of the process. Opened by path through the file interface, a held
// file reads as an archive file of those bytes: whole in text mode, raw in binary mode. The fuzz
// targets try one file after another this way, without writing and mounting an archive for
// each. Paths match as archive paths do, past the install folder.
class HeldArchiveFiles {
public:
    static HeldArchiveFiles& Process();

    void Hold(std::string_view path, std::vector<uint8_t> bytes);
    // Files already open keep reading the bytes they opened.
    void ReleaseAll() { files_.clear(); }
    bool Empty() const { return files_.empty(); }

    // A handle of the held file at the path (past the install folder), or null when none is.
    XpkFile* Open(std::string_view path, const char* mode);
    // Held handles lie above every archive handle, so the archive never takes one for its own.
    static bool Owns(const XpkFile* file) { return reinterpret_cast<uintptr_t>(file) > UINT32_MAX; }
    int Close(XpkFile* file);
    size_t Read(void* buffer, size_t size, size_t count, XpkFile* file);
    int Seek(XpkFile* file, long offset, int origin);
    int Getc(XpkFile* file);
    char* Gets(char* buffer, int count, XpkFile* file);
    int Eof(XpkFile* file);
    long Size(XpkFile* file);
    int OpenCount() const { return static_cast<int>(open_.size()); }

private:
    struct OpenHeld {
        uintptr_t handle = 0;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        uint32_t position = 0;
        bool binary = false;
        uint32_t Size() const { return static_cast<uint32_t>(bytes->size()); }
    };
    static std::string Key(std::string_view path);
    OpenHeld* Find(const XpkFile* file);

    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> files_;
    std::vector<OpenHeld> open_;
    uintptr_t nextHandle_ = uintptr_t{UINT32_MAX} + 1;
};

}  // namespace bex
