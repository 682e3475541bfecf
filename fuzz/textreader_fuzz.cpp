// Lines and characters of a text file's image, as the archive and the held files read a loaded
// file. Input: one byte choosing the count of characters a line may take, then the file's
// contents.
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSeeds.h"
#include "shell/files/MemoryFileReads.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    auto seed = [](uint8_t count, const char* text) {
        std::vector<uint8_t> bytes = {count};
        for (const char* c = text; *c; ++c)
            bytes.push_back(static_cast<uint8_t>(*c));
        return bytes;
    };
    return {
        seed(64, "AB\r\nCD"),
        seed(64, "AB\rCD\n"),
        seed(4, "ABCDEFGHIJ\n\n\r\r\n"),
        seed(3, "A\x83\x5C\nB\x83"),
        seed(2, "\x83\n\x81\r\n"),
        seed(1, "AB\n"),
        seed(0, ""),
        seed(255, "WINDOW WIDTH=440 \r\nFONT SIZE=1.0 R=255 G=255 B=255 \r\n"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int count = data[0];
    // A copy of exactly the file's size, so a read past it is caught.
    const std::vector<uint8_t> file(data + 1, data + size);
    const auto length = static_cast<uint32_t>(file.size());
    // Exactly the count + 2 bytes a caller gives, so any write past them is caught.
    std::unique_ptr<char[]> line(new char[static_cast<size_t>(count) + 2]);
    uint32_t position = 0;
    size_t lines = 0;
    while (bex::MemoryGets(file.data(), length, position, line.get(), count)) {
        if (++lines > size_t{length} + 1) std::abort();  // every line takes at least one byte
    }
    if (position > length) std::abort();
    position = bex::MemorySeek(position, length, 0, 0);
    size_t bytes = 0;
    while (bex::MemoryGetc(file.data(), length, position) >= 0) {
        if (++bytes > length) std::abort();
    }
    return 0;
}
