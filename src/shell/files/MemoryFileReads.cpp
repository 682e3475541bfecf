#include "shell/files/MemoryFileReads.h"

#include <algorithm>
#include <cstddef>

#include "common/MultiByte.h"

namespace bex {

namespace {
constexpr uint8_t kMemoryCr = '\r';
constexpr uint8_t kMemoryLf = '\n';
}  // namespace

bool BinaryFileMode(const char* mode) {
    bool binary = false;
    for (const char* m = mode; m && *m; ++m) {
        if (*m == 'b') binary = true;
        if (*m == 't') binary = false;
    }
    return binary;
}

int MemoryGetc(const uint8_t* data, uint32_t size, uint32_t& position) {
    if (position >= size) return -1;
    uint8_t byte = data[position];
    if (byte == kMemoryCr && position + 1 < size && data[position + 1] == kMemoryLf) {
        ++position;
        byte = kMemoryLf;
    }
    ++position;
    return byte;
}

char* MemoryGets(const uint8_t* data, uint32_t size, uint32_t& pos, char* buffer, int count) {
    if (!buffer || count < 1 || pos >= size) return nullptr;
    const auto limit = static_cast<size_t>(count);
    size_t taken = 0;
    while (pos < size) {
        const uint8_t byte = data[pos];
        if (byte == kMemoryLf || byte == kMemoryCr) {
            ++pos;
            if (byte == kMemoryCr && pos < size && data[pos] == kMemoryLf) ++pos;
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

uint32_t MemorySeek(uint32_t position, uint32_t size, long offset, int origin) {
    uint32_t base = 0;
    switch (origin) {
        case 0:
            base = 0;
            break;
        case 1:
            base = position;
            break;
        case 2:
            base = size;
            break;
        default:
            return 0;
    }
    // Offsets are measured against the room on either side: base + offset may not fit in a
    // long.
    base = std::min(base, size);
    if (offset >= 0) {
        const auto ahead = static_cast<unsigned long>(offset);
        return ahead >= size - base ? size : base + static_cast<uint32_t>(ahead);
    }
    const unsigned long back = 0UL - static_cast<unsigned long>(offset);
    return back >= base ? 0 : base - static_cast<uint32_t>(back);
}

}  // namespace bex
