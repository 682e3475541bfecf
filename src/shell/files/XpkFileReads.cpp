// Reading open archive files: the stdio-like operations behind the file interface.
#include <algorithm>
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
    uint32_t base = 0;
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
    // Offsets are measured against the room on either side: base + offset may not fit in a
    // long.
    const uint32_t size = slot->size;
    base = std::min(base, size);
    if (offset >= 0) {
        const auto ahead = static_cast<unsigned long>(offset);
        slot->position = ahead >= size - base ? size : base + static_cast<uint32_t>(ahead);
    } else {
        const unsigned long back = 0UL - static_cast<unsigned long>(offset);
        slot->position = back >= base ? 0 : base - static_cast<uint32_t>(back);
    }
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

// Takes at most count characters before the line end, then the line end (as LF) and a NUL,
// so callers pass count + 2 bytes. A longer line arrives in terminated pieces. Files read
// straight from the archive are refused: they have no memory image to scan.
char* XpkArchive::Gets(char* buffer, int count, XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || !slot->data || !buffer || count < 1 || slot->position >= slot->size)
        return nullptr;
    const uint8_t* data = slot->data;
    const uint32_t size = slot->size;
    uint32_t& pos = slot->position;
    const auto limit = static_cast<size_t>(count);
    size_t taken = 0;
    while (pos < size) {
        const uint8_t byte = data[pos];
        if (byte == kLf || byte == kCr) {
            ++pos;
            if (byte == kCr && pos < size && data[pos] == kLf) ++pos;
            buffer[taken++] = '\n';
            buffer[taken] = '\0';
            return buffer;
        }
        if (taken >= limit) break;  // the line goes on at the next call
        if (IsLeadByte(byte) && pos + 1 < size) {
            if (taken > 0 && taken + 2 > limit) break;  // the pair starts the next piece
            buffer[taken++] = static_cast<char>(byte);
            buffer[taken++] = static_cast<char>(data[pos + 1]);
            pos += 2;
            // A pair wider than count is a piece of its own: no room is left for a line end.
            if (taken > limit) break;
            continue;
        }
        buffer[taken++] = static_cast<char>(byte);
        ++pos;
    }
    buffer[taken] = '\0';
    // A last line without a line end is not delivered.
    return pos < size ? buffer : nullptr;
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
