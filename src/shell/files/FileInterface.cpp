#include "shell/files/FileInterface.h"

#include "shell/ShellObjects.h"

namespace bex {

XpkFile* FileOpen(const char* path, const char* mode) {
    return Shell().app.archive.Open(path, mode, -1, false);
}

int FileClose(XpkFile* file) {
    return Shell().app.archive.CloseFile(file);
}

size_t FileRead(void* buffer, size_t size, size_t count, XpkFile* file) {
    return Shell().app.archive.Read(buffer, size, count, file);
}

int FileSeek(XpkFile* file, long offset, int origin) {
    return Shell().app.archive.Seek(file, offset, origin);
}

int FileGetc(XpkFile* file) {
    return Shell().app.archive.Getc(file);
}

char* FileGets(char* buffer, int count, XpkFile* file) {
    return Shell().app.archive.Gets(buffer, count, file);
}

int FileEof(XpkFile* file) {
    return Shell().app.archive.Eof(file);
}

long FileSize(XpkFile* file) {
    return Shell().app.archive.Size(file);
}

long FileLength(XpkFile* file) {
    return Shell().app.archive.Size(file);
}

bool ReadArchiveFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    XpkFile* file = FileOpen(path.c_str(), "rb");
    if (!file) return false;
    const long size = FileSize(file);
    out.resize(size > 0 ? static_cast<size_t>(size) : 0);
    const bool ok = out.empty() || FileRead(out.data(), out.size(), 1, file) == 1;
    FileClose(file);
    return ok;
}

}  // namespace bex
