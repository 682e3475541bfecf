// Reading open archive files: the stdio-like operations behind the file interface.
#include <algorithm>
#include <cstring>

#include "shell/files/MemoryFileReads.h"
#include "shell/files/XpkArchive.h"

namespace bex {

// Counts whole items, but the position moves past a partial one too. With 10 bytes left, size 4
// and count 3, all 10 bytes are copied and the result is 2.
size_t XpkArchive::Read(void* buffer, size_t size, size_t count, XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || !buffer || size == 0 || count == 0 || slot->position >= slot->size) return 0;
    const size_t left = slot->size - slot->position;
    // The division avoids overflow in size * count, which is computed only when it fits in what is
    // left.
    size_t n = count > left / size ? left : size * count;
    if (slot->data) {
        std::memcpy(buffer, slot->data + slot->position, n);
    } else {
        // Fewer bytes may arrive; position and result then follow the real number.
        n = ReadData(archives_[slot->archive], uint64_t{slot->offset} + slot->position, buffer, n);
    }
    slot->position += static_cast<uint32_t>(n);
    return n / size;
}

int XpkArchive::Seek(XpkFile* file, long offset, int origin) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot) return 1;
    // A target outside the file is clamped and still reported as success.
    slot->position = MemorySeek(slot->position, slot->size, offset, origin);
    return 0;
}

int XpkArchive::Getc(XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || slot->position >= slot->size) return -1;
    // A file that is not loaded gives its raw bytes, without joining CR LF.
    if (!slot->data) {
        uint8_t byte = 0;
        if (ReadData(archives_[slot->archive], uint64_t{slot->offset} + slot->position, &byte, 1) !=
            1) {
            return -1;
        }
        ++slot->position;
        return byte;
    }
    return MemoryGetc(slot->data, slot->size, slot->position);
}

// Files read straight from the archive are refused: they have no memory image to scan.
char* XpkArchive::Gets(char* buffer, int count, XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot || !slot->data) return nullptr;
    return MemoryGets(slot->data, slot->size, slot->position, buffer, count);
}

int XpkArchive::Eof(XpkFile* file) {
    const XpkFileSlot* slot = FindOpenFile(file);
    if (!slot) return -1;
    // True as soon as the position reaches the size, with no failed read needed, so an empty file
    // is at its end at once.
    return slot->position >= slot->size ? 1 : 0;
}

long XpkArchive::Size(XpkFile* file) {
    const XpkFileSlot* slot = FindOpenFile(file);
    // Zero stands for an empty file and an unknown handle alike.
    return slot ? static_cast<long>(slot->size) : 0;
}

}  // namespace bex
