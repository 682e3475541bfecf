#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace bex {

struct XpkFile;

// A whole file in memory with a read cursor. The block holds the file and one zero byte.
struct FileBuffer {
    uint8_t* data = nullptr;
    uint32_t cursor = 0;
    uint32_t size = 0;
    // Set once a read wanted more than was left; loaders refuse the file then.
    bool overrun = false;
    std::string name;
};

// Reads model and motion files whole (one allocation, one read) for parsing from memory.
class FileBuffers {
public:
    // Reads size bytes of the open file (fewer when the file ends first). Null when the block
    // cannot be allocated.
    FileBuffer* OpenStream(XpkFile* file, uint32_t size, const std::string& name = {});
    // Null when the file does not open.
    FileBuffer* OpenFile(const char* path);
    // Members of packs are never read: this is OpenFile.
    FileBuffer* OpenMember(const char* path) { return OpenFile(path); }
    // Copies length bytes at the cursor and advances it. A read past the end is cut to what is
    // left, the rest of the destination is zeroed, and the buffer is marked and reported.
    // Returns the bytes copied.
    size_t Read(void* destination, size_t length, FileBuffer* buffer);
    void Close(FileBuffer* buffer);
};

}  // namespace bex
