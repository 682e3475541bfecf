/*
 * Puts sample files on disk and builds binary data in memory. WriteText hands its characters to
 * WriteFile, which finds the host path and makes the folders before it writes. The ByteWriter
 * numbers all pass through U8, so U16 and U32 alone fix the byte order.
 */
#include "DataWriter.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace datakit {

std::filesystem::path HostPath(const std::filesystem::path& root, const std::string& relative) {
    std::string path = relative;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    // A relative path that starts with a separator counts as rooted, and joining it would drop the
    // root's folders.
    return root / path;
}

void WriteFile(const std::filesystem::path& root, const std::string& relative,
               std::span<const uint8_t> bytes) {
    const std::filesystem::path path = HostPath(root, relative);
    std::filesystem::create_directories(path.parent_path());
    // Replaced, not rewritten: a test's install folder holds links to the shared sample files.
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in its fail state and the write then does nothing, so this
    // check covers both.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteText(const std::filesystem::path& root, const std::string& relative,
               const std::string& text) {
    WriteFile(root, relative,
              std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ByteWriter::U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
}

void ByteWriter::F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void ByteWriter::FixedText(const std::string& text, size_t field) {
    for (size_t i = 0; i < field; ++i)
        U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

}  // namespace datakit
