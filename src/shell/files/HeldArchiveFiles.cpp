/*
 * Serves files from memory and passes the rest on to the stored files behind it. Hold files bytes
 * under a normalised path; Open looks there first and falls back to the stored files. Either way
 * the caller gets a handle from this object's own counter, which the other calls look up through
 * Find to choose between the bytes and the stored file.
 */
#include "shell/files/HeldArchiveFiles.h"

#include <algorithm>
#include <cstring>

#include "shell/app/InstallPath.h"
#include "shell/files/MemoryFileReads.h"
#include "shell/files/XpkPath.h"

namespace bex {

// Hold and Open both build their keys here, so one path matches however its separators are
// written. One leading separator is dropped and the components are joined with backslashes.
std::string HeldArchiveFiles::Key(std::string_view path) {
    if (!path.empty() && (path.front() == '\\' || path.front() == '/')) path.remove_prefix(1);
    std::string key;
    while (!path.empty()) {
        if (!key.empty()) key += '\\';
        key += NextPathComponent(path, true).name;
    }
    return key;
}

void HeldArchiveFiles::Hold(std::string_view path, std::vector<uint8_t> bytes) {
    // An archive file's size is a 32-bit word.
    if (bytes.size() > UINT32_MAX) bytes.resize(UINT32_MAX);
    // Hold does not strip the install folder as Open does, so it needs a path relative to that
    // folder. A second Hold on a path replaces the entry, while files already open share the old
    // bytes.
    files_[Key(path)] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

XpkFile* HeldArchiveFiles::Open(const char* path, const char* mode) {
    OpenFile file;
    const auto found =
        path ? files_.find(Key(StripRootFolder(path, install_.Folder()))) : files_.end();
    if (found != files_.end()) {
        file.bytes = found->second;
        file.binary = BinaryFileMode(mode);
    } else {
        file.stored = stored_.Open(path, mode);
        if (!file.stored) return nullptr;
    }
    file.handle = nextHandle_++;
    open_.push_back(std::move(file));
    // The handle is a number, not an address: open_ may move its elements as it grows. Counting
    // starts at 1, so a valid handle is not null.
    return reinterpret_cast<XpkFile*>(open_.back().handle);
}

// The pointer returned holds only until the next Open or CloseFile changes open_.
HeldArchiveFiles::OpenFile* HeldArchiveFiles::Find(const XpkFile* file) {
    const auto handle = reinterpret_cast<uintptr_t>(file);
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const OpenFile& open) { return open.handle == handle; });
    return it == open_.end() ? nullptr : &*it;
}

int HeldArchiveFiles::CloseFile(XpkFile* file) {
    OpenFile* open = Find(file);
    if (!open) return 1;
    // The stored file is closed first, because erasing the entry loses its handle.
    const int result = open->stored ? stored_.CloseFile(open->stored) : 0;
    open_.erase(open_.begin() + (open - open_.data()));
    return result;
}

size_t HeldArchiveFiles::Read(void* buffer, size_t size, size_t count, XpkFile* file) {
    OpenFile* open = Find(file);
    if (open && open->stored) return stored_.Read(buffer, size, count, open->stored);
    if (!open || !buffer || size == 0 || count == 0 || open->position >= open->Size()) return 0;
    const size_t left = open->Size() - open->position;
    // Dividing avoids an overflow in size * count. With 10 bytes left, 3 elements of 4 bytes copy
    // all 10, move to the end and return 2.
    const size_t n = count > left / size ? left : size * count;
    std::memcpy(buffer, open->bytes->data() + open->position, n);
    open->position += static_cast<uint32_t>(n);
    return n / size;
}

int HeldArchiveFiles::Seek(XpkFile* file, long offset, int origin) {
    OpenFile* open = Find(file);
    if (!open) return 1;
    if (open->stored) return stored_.Seek(open->stored, offset, origin);
    open->position = MemorySeek(open->position, open->Size(), offset, origin);
    return 0;
}

int HeldArchiveFiles::Getc(XpkFile* file) {
    OpenFile* open = Find(file);
    if (open && open->stored) return stored_.Getc(open->stored);
    if (!open || open->position >= open->Size()) return -1;
    if (open->binary) return open->bytes->data()[open->position++];
    return MemoryGetc(open->bytes->data(), open->Size(), open->position);
}

char* HeldArchiveFiles::Gets(char* buffer, int count, XpkFile* file) {
    OpenFile* open = Find(file);
    if (open && open->stored) return stored_.Gets(buffer, count, open->stored);
    // Line reading is for text mode only; a held binary file gives null.
    if (!open || open->binary) return nullptr;
    return MemoryGets(open->bytes->data(), open->Size(), open->position, buffer, count);
}

int HeldArchiveFiles::Eof(XpkFile* file) {
    const OpenFile* open = Find(file);
    if (!open) return -1;
    if (open->stored) return stored_.Eof(open->stored);
    return open->position >= open->Size() ? 1 : 0;
}

long HeldArchiveFiles::Size(XpkFile* file) {
    const OpenFile* open = Find(file);
    if (!open) return 0;
    if (open->stored) return stored_.Size(open->stored);
    return static_cast<long>(open->Size());
}

}  // namespace bex
