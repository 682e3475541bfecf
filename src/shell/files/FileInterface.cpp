/*
 * Forwards stdio-like calls to whichever ArchiveFiles object the shell currently points to. The
 * pointer is looked up on each call and has to be set before the first one; a file should be
 * closed before the object is exchanged, as its handle would otherwise reach the new one.
 */
#include "shell/files/FileInterface.h"

#include "shell/ShellObjects.h"
#include "shell/files/ArchiveFiles.h"

namespace bex {

namespace {
ArchiveFiles& Files() {
    return *Shell().app.archiveFiles;
}
}  // namespace

XpkFile* FileOpen(const char* path, const char* mode) {
    return Files().Open(path, mode);
}

int FileClose(XpkFile* file) {
    return Files().CloseFile(file);
}

size_t FileRead(void* buffer, size_t size, size_t count, XpkFile* file) {
    return Files().Read(buffer, size, count, file);
}

int FileSeek(XpkFile* file, long offset, int origin) {
    return Files().Seek(file, offset, origin);
}

int FileGetc(XpkFile* file) {
    return Files().Getc(file);
}

char* FileGets(char* buffer, int count, XpkFile* file) {
    return Files().Gets(buffer, count, file);
}

int FileEof(XpkFile* file) {
    return Files().Eof(file);
}

long FileSize(XpkFile* file) {
    return Files().Size(file);
}

long FileLength(XpkFile* file) {
    return FileSize(file);
}

bool ReadArchiveFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    XpkFile* file = FileOpen(path.c_str(), "rb");
    if (!file) return false;
    const long size = FileSize(file);
    out.resize(size > 0 ? static_cast<size_t>(size) : 0);
    // Asking for one element of the full size makes a short read return 0. An empty file skips the
    // read and counts as success.
    const bool ok = out.empty() || FileRead(out.data(), out.size(), 1, file) == 1;
    FileClose(file);
    return ok;
}

}  // namespace bex
