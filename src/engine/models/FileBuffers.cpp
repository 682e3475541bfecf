/*
 * Loads whole files into memory and serves reads from a cursor. OpenFile opens and measures a file
 * and lets OpenStream fill the block; Read then advances through it. The data comes from MemAlloc
 * and the record from new, so Close must release each in its own way.
 */
#include "engine/models/FileBuffers.h"

#include <cstring>

#include "common/DebugText.h"
#include "shell/files/FileInterface.h"
#include "shell/memory/GameHeap.h"

namespace bex {

FileBuffer* FileBuffers::OpenStream(XpkFile* file, uint32_t size, const std::string& name) {
    auto* data = static_cast<uint8_t*>(MemAlloc(size_t{size} + 1));
    if (!data) return nullptr;
    const size_t read = size > 0 ? FileRead(data, 1, size, file) : 0;
    data[read] = 0;
    auto* buffer = new FileBuffer;
    buffer->data = data;
    // The count really read, so a short file ends where its data ends.
    buffer->size = static_cast<uint32_t>(read);
    buffer->name = name;
    return buffer;
}

FileBuffer* FileBuffers::OpenFile(const char* path) {
    XpkFile* file = FileOpen(path, "rb");
    if (!file) return nullptr;
    const long size = FileSize(file);
    // A size of zero or less gives an empty buffer, not null.
    FileBuffer* buffer = OpenStream(file, size > 0 ? static_cast<uint32_t>(size) : 0, path);
    FileClose(file);
    return buffer;
}

size_t FileBuffers::Read(void* destination, size_t length, FileBuffer* buffer) {
    if (!buffer || !destination) return 0;
    // The cursor never passes size, so this cannot wrap.
    const size_t left = buffer->size - buffer->cursor;
    size_t n = length;
    // With size 10, cursor 8 and length 4, two bytes are copied, two are zeroed and the cursor
    // stops at 10.
    if (n > left) {
        n = left;
        std::memset(static_cast<uint8_t*>(destination) + n, 0, length - n);
        // Only the first overrun of a buffer is printed.
        if (!buffer->overrun) {
            DebugLine("FileBuffers: %s: read past the end (%zu bytes wanted at %u of %u)",
                      buffer->name.c_str(), length, buffer->cursor, buffer->size);
        }
        buffer->overrun = true;
    }
    std::memcpy(destination, buffer->data + buffer->cursor, n);
    buffer->cursor += static_cast<uint32_t>(n);
    return n;
}

void FileBuffers::Close(FileBuffer* buffer) {
    if (!buffer) return;
    MemFree(buffer->data);
    delete buffer;
}

}  // namespace bex
