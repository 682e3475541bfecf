#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "common/LittleEndian.h"

namespace bex {

// Little-endian fields of a file in memory. A read past the end yields zeros and marks
// the reader failed, so a reader can go on and refuse the file once at a check.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    size_t Left() const { return bytes_.size() - at_; }
    size_t Position() const { return at_; }

    bool Take(void* out, size_t n) {
        if (failed_ || n > Left()) {
            failed_ = true;
            return false;
        }
        if (n) std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool Skip(size_t n) {
        if (failed_ || n > Left()) {
            failed_ = true;
            return false;
        }
        at_ += n;
        return true;
    }
    // Moves to a byte offset from the start, for records read by their fields' offsets.
    bool Seek(size_t at) {
        if (failed_ || at > bytes_.size()) {
            failed_ = true;
            return false;
        }
        at_ = at;
        return true;
    }
    // Fields are read where they lie, not copied out first: a model's every vertex is read so.
    uint8_t U8() {
        const uint8_t* b = Next(1);
        return b ? b[0] : 0;
    }
    uint16_t U16() {
        const uint8_t* b = Next(2);
        return b ? LoadLe16(b) : 0;
    }
    uint32_t U32() {
        const uint8_t* b = Next(4);
        return b ? LoadLe32(b) : 0;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        const uint32_t u = U32();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    template <size_t N>
    bool Bytes(std::array<uint8_t, N>& out) {
        if (Take(out.data(), N)) return true;
        out.fill(0);
        return false;
    }
    // A zero-padded text field of n bytes; an unterminated one keeps its n characters.
    std::string Text(size_t n) {
        if (failed_ || n > Left()) {
            failed_ = true;
            return {};
        }
        const char* text = reinterpret_cast<const char*>(bytes_.data() + at_);
        at_ += n;
        return std::string(text, strnlen(text, n));
    }
    bool Magic(const char (&magic)[5]) {
        char read[4] = {};
        return Take(read, 4) && std::memcmp(read, magic, 4) == 0;
    }

private:
    // The next n bytes, or null (and the reader failed) when fewer are left.
    const uint8_t* Next(size_t n) {
        if (failed_ || n > Left()) {
            failed_ = true;
            return nullptr;
        }
        const uint8_t* at = bytes_.data() + at_;
        at_ += n;
        return at;
    }

    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace bex
