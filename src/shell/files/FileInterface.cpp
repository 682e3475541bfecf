#include "shell/files/FileInterface.h"

#include "shell/ShellObjects.h"
#include "shell/files/HeldArchiveFiles.h"
#include "shell/files/XpkPath.h"

namespace bex {

namespace {
HeldArchiveFiles& Held() {
    return HeldArchiveFiles::Process();
}
}  // namespace

XpkFile* FileOpen(const char* path, const char* mode) {
    if (path && !Held().Empty()) {
        const std::string root = Shell().app.install.MakeInstallPath("");
        if (XpkFile* held = Held().Open(StripRootFolder(path, root), mode)) return held;
    }
    return Shell().app.archive.Open(path, mode, -1, false);
}

int FileClose(XpkFile* file) {
    if (HeldArchiveFiles::Owns(file)) return Held().Close(file);
    return Shell().app.archive.CloseFile(file);
}

size_t FileRead(void* buffer, size_t size, size_t count, XpkFile* file) {
    if (HeldArchiveFiles::Owns(file)) return Held().Read(buffer, size, count, file);
    return Shell().app.archive.Read(buffer, size, count, file);
}

int FileSeek(XpkFile* file, long offset, int origin) {
    if (HeldArchiveFiles::Owns(file)) return Held().Seek(file, offset, origin);
    return Shell().app.archive.Seek(file, offset, origin);
}

int FileGetc(XpkFile* file) {
    if (HeldArchiveFiles::Owns(file)) return Held().Getc(file);
    return Shell().app.archive.Getc(file);
}

char* FileGets(char* buffer, int count, XpkFile* file) {
    if (HeldArchiveFiles::Owns(file)) return Held().Gets(buffer, count, file);
    return Shell().app.archive.Gets(buffer, count, file);
}

int FileEof(XpkFile* file) {
    if (HeldArchiveFiles::Owns(file)) return Held().Eof(file);
    return Shell().app.archive.Eof(file);
}

long FileSize(XpkFile* file) {
    if (HeldArchiveFiles::Owns(file)) return Held().Size(file);
    return Shell().app.archive.Size(file);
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
    const bool ok = out.empty() || FileRead(out.data(), out.size(), 1, file) == 1;
    FileClose(file);
    return ok;
}

}  // namespace bex
