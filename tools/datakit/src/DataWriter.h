#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace datakit {

// Writes a file under a root folder, creating the folders on the way; "\" separates too.
// Throws std::runtime_error naming the file when it cannot be written.
void WriteFile(const std::filesystem::path& root, const std::string& relative,
               std::span<const uint8_t> bytes);
void WriteText(const std::filesystem::path& root, const std::string& relative,
               const std::string& text);
std::filesystem::path HostPath(const std::filesystem::path& root, const std::string& relative);

// Little-endian byte building.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v);
    void Bytes(std::span<const uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    // A text in a fixed field, NUL-padded (cut to fit, always terminated when it fits).
    void FixedText(const std::string& text, size_t field);
    void Reserve(size_t size) { bytes_.reserve(size); }
    std::vector<uint8_t>& Data() { return bytes_; }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace datakit
