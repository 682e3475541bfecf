#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/files/ArchiveFiles.h"

namespace bex {

class InstallPath;

// Files held in memory in place of what the archives store at their paths (or where they store
// nothing), put in the archive's place for one game. Opened by path, a held file reads as an
// archive file of those bytes: whole in text mode, raw in binary mode; any other path opens from
// the stored files. The fuzz targets try one file after another this way, without writing and
// mounting an archive for each. Paths match as archive paths do, past the install folder.
class HeldArchiveFiles : public ArchiveFiles {
public:
    HeldArchiveFiles(ArchiveFiles& stored, const InstallPath& install)
        : stored_(stored), install_(install) {}

    void Hold(std::string_view path, std::vector<uint8_t> bytes);
    // Files already open keep reading the bytes they opened.
    void ReleaseAll() { files_.clear(); }
    // Files opened through these and not yet closed, held or stored.
    int OpenCount() const { return static_cast<int>(open_.size()); }

    XpkFile* Open(const char* path, const char* mode) override;
    int CloseFile(XpkFile* file) override;
    size_t Read(void* buffer, size_t size, size_t count, XpkFile* file) override;
    int Seek(XpkFile* file, long offset, int origin) override;
    // Binary files read raw, as the archive reads a file straight from its data file; text
    // files read as its loaded files.
    int Getc(XpkFile* file) override;
    char* Gets(char* buffer, int count, XpkFile* file) override;
    int Eof(XpkFile* file) override;
    long Size(XpkFile* file) override;

private:
    // Every handle given out is one of these, so none can be taken for another's: a stored
    // file's calls go on to the stored files with its own handle.
    struct OpenFile {
        uintptr_t handle = 0;
        XpkFile* stored = nullptr;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        uint32_t position = 0;
        bool binary = false;
        uint32_t Size() const { return static_cast<uint32_t>(bytes->size()); }
    };
    static std::string Key(std::string_view path);
    OpenFile* Find(const XpkFile* file);

    ArchiveFiles& stored_;
    const InstallPath& install_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> files_;
    std::vector<OpenFile> open_;
    uintptr_t nextHandle_ = 1;
};

}  // namespace bex
