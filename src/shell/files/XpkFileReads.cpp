// Reading open archive files: the stdio-like operations behind the file interface.
#include <cstring>

#include "common/MultiByte.h"
#include "shell/files/XpkArchive.h"

namespace bex {

namespace {
constexpr uint8_t kCr = '\r';
constexpr uint8_t kLf = '\n';
}  // namespace

size_t XpkArchive::Read(void* buffer, size_t size, size_t count, XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || !buffer || size == 0 || count == 0 || slot->position >= slot->size) return 0;
    const size_t left = slot->size - slot->position;
    size_t n = count > left / size ? left : size * count;
    if (slot->data) {
        std::memcpy(buffer, slot->data + slot->position, n);
    } else {
        n = ReadData(archives_[slot->archive], uint64_t{slot->offset} + slot->position, buffer, n);
    }
    slot->position += static_cast<uint32_t>(n);
    return n / size;
}

int XpkArchive::Seek(XpkFile* file, long offset, int origin) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot) return 1;
    int64_t base = 0;
    switch (origin) {
        case 0:
            base = 0;
            break;
        case 1:
            base = slot->position;
            break;
        case 2:
            base = slot->size;
            break;
        default:
            slot->position = 0;
            return 0;
    }
    int64_t target = base + static_cast<int64_t>(offset);
    if (target < 0) target = 0;
    if (target > slot->size) target = slot->size;
    slot->position = static_cast<uint32_t>(target);
    return 0;
}

int XpkArchive::Getc(XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || slot->position >= slot->size) return -1;
    if (!slot->data) {
        uint8_t byte = 0;
        if (ReadData(archives_[slot->archive], uint64_t{slot->offset} + slot->position, &byte, 1) !=
            1) {
            return -1;
        }
        ++slot->position;
        return byte;
    }
    uint8_t byte = slot->data[slot->position];
    if (byte == kCr && slot->position + 1 < slot->size && slot->data[slot->position + 1] == kLf) {
        ++slot->position;
        byte = kLf;
    }
    ++slot->position;
    return byte;
}

// Lines come as fgets gives them: at most count - 1 bytes (the line feed included) and a NUL,
// so a longer line arrives in terminated pieces. Files read straight from the archive are
// refused: they have no memory image to scan.
char* XpkArchive::Gets(char* buffer, int count, XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || !slot->data || !buffer || count < 2 || slot->position >= slot->size)
        return nullptr;
    const uint8_t* data = slot->data;
    const uint32_t size = slot->size;
    uint32_t& pos = slot->position;
    const int limit = count - 1;
    int taken = 0;
    while (true) {
        if (taken == limit) {
            buffer[taken] = '\0';
            return buffer;
        }
        if (pos >= size) {
            // A last line without a line end is not delivered.
            buffer[taken] = '\0';
            return nullptr;
        }
        const uint8_t byte = data[pos];
        if (byte == kLf || byte == kCr) {
            ++pos;
            if (byte == kCr && pos < size && data[pos] == kLf) ++pos;
            buffer[taken++] = '\n';
            buffer[taken] = '\0';
            return buffer;
        }
        if (IsLeadByte(byte) && pos + 1 < size) {
            if (taken + 2 > limit && taken > 0) {
                buffer[taken] = '\0';  // the pair starts the next piece
                return buffer;
            }
            buffer[taken++] = static_cast<char>(byte);
            ++pos;
            if (taken < limit) buffer[taken++] = static_cast<char>(data[pos++]);
            continue;
        }
        buffer[taken++] = static_cast<char>(byte);
        ++pos;
    }
}

int XpkArchive::Eof(XpkFile* file) {
    const XpkFileSlot* slot = FindOpenFile(file);
    if (!slot) return -1;
    return slot->position >= slot->size ? 1 : 0;
}

long XpkArchive::Size(XpkFile* file) {
    const XpkFileSlot* slot = FindOpenFile(file);
    return slot ? static_cast<long>(slot->size) : 0;
}

}  // namespace bex
