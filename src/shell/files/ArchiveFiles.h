#pragma once
#include <cstddef>

namespace bex {

// An open archive file; callers only pass it back.
struct XpkFile;

// What the game's file interface reads through: the archive, or a stand-in put in its place.
// Return values are those of the file interface's functions of the same names.
class ArchiveFiles {
public:
    virtual ~ArchiveFiles() = default;

    // The path is a game path, from the install folder or past it.
    virtual XpkFile* Open(const char* path, const char* mode) = 0;
    virtual int CloseFile(XpkFile* file) = 0;
    virtual size_t Read(void* buffer, size_t size, size_t count, XpkFile* file) = 0;
    virtual int Seek(XpkFile* file, long offset, int origin) = 0;
    virtual int Getc(XpkFile* file) = 0;
    virtual char* Gets(char* buffer, int count, XpkFile* file) = 0;
    virtual int Eof(XpkFile* file) = 0;
    virtual long Size(XpkFile* file) = 0;
};

}  // namespace bex
