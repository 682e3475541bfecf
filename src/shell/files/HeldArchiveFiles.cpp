#include "shell/files/HeldArchiveFiles.h"

#include <algorithm>
#include <cstring>

#include "shell/files/MemoryFileReads.h"
#include "shell/files/XpkPath.h"

namespace bex {

static_assert(sizeof(uintptr_t) > sizeof(uint32_t), "held handles lie above 32 bits");

HeldArchiveFiles& HeldArchiveFiles::Process() {
    static HeldArchiveFiles files;
    return files;
}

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
    files_[Key(path)] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

XpkFile* HeldArchiveFiles::Open(std::string_view path, const char* mode) {
    const auto found = files_.find(Key(path));
    if (found == files_.end()) return nullptr;
    OpenHeld file;
    file.handle = nextHandle_++;
    file.bytes = found->second;
    file.binary = BinaryFileMode(mode);
    open_.push_back(std::move(file));
    return reinterpret_cast<XpkFile*>(open_.back().handle);
}

HeldArchiveFiles::OpenHeld* HeldArchiveFiles::Find(const XpkFile* file) {
    const auto handle = reinterpret_cast<uintptr_t>(file);
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const OpenHeld& held) { return held.handle == handle; });
    return it == open_.end() ? nullptr : &*it;
}

int HeldArchiveFiles::Close(XpkFile* file) {
    OpenHeld* held = Find(file);
    if (!held) return 1;
    open_.erase(open_.begin() + (held - open_.data()));
    return 0;
}

size_t HeldArchiveFiles::Read(void* buffer, size_t size, size_t count, XpkFile* file) {
    OpenHeld* held = Find(file);
    if (!held || !buffer || size == 0 || count == 0 || held->position >= held->Size()) return 0;
    const size_t left = held->Size() - held->position;
    const size_t n = count > left / size ? left : size * count;
    std::memcpy(buffer, held->bytes->data() + held->position, n);
    held->position += static_cast<uint32_t>(n);
    return n / size;
}

int HeldArchiveFiles::Seek(XpkFile* file, long offset, int origin) {
    OpenHeld* held = Find(file);
    if (!held) return 1;
    held->position = MemorySeek(held->position, held->Size(), offset, origin);
    return 0;
}

// Binary files read raw, as the archive reads a file straight from its data file; text files
// read as its loaded files.
int HeldArchiveFiles::Getc(XpkFile* file) {
    OpenHeld* held = Find(file);
    if (!held || held->position >= held->Size()) return -1;
    if (held->binary) return held->bytes->data()[held->position++];
    return MemoryGetc(held->bytes->data(), held->Size(), held->position);
}

char* HeldArchiveFiles::Gets(char* buffer, int count, XpkFile* file) {
    OpenHeld* held = Find(file);
    if (!held || held->binary) return nullptr;
    return MemoryGets(held->bytes->data(), held->Size(), held->position, buffer, count);
}

int HeldArchiveFiles::Eof(XpkFile* file) {
    const OpenHeld* held = Find(file);
    if (!held) return -1;
    return held->position >= held->Size() ? 1 : 0;
}

long HeldArchiveFiles::Size(XpkFile* file) {
    const OpenHeld* held = Find(file);
    return held ? static_cast<long>(held->Size()) : 0;
}

}  // namespace bex
