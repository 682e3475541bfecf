#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "common/Matrix.h"
#include "engine/models/FileBuffers.h"

namespace bex {

// Little-endian fields read from a whole file in memory. A read past the end yields zeros and
// marks the cursor failed, so a loader can read on and refuse the file once at a check.
class FileCursor {
public:
    explicit FileCursor(const FileBuffer& buffer) : data_(buffer.data), size_(buffer.size) {}

    bool Failed() const { return failed_; }
    uint32_t Left() const { return failed_ ? 0 : size_ - cursor_; }
    uint32_t Position() const { return cursor_; }

    bool Skip(uint32_t n) {
        if (!Take(n)) return false;
        cursor_ += n;
        return true;
    }
    uint8_t U8() {
        uint8_t v = 0;
        Copy(&v, 1);
        return v;
    }
    uint16_t U16() {
        uint8_t b[2] = {};
        Copy(b, 2);
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
    float F32() {
        uint8_t b[4] = {};
        Copy(b, 4);
        const uint32_t u =
            uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    // A 16-byte zero-padded name; an unterminated one keeps its 16 characters.
    std::string Name() {
        char b[16] = {};
        Copy(b, 16);
        return std::string(b, strnlen(b, 16));
    }
    // Three rotation rows and a translation times scale; fourth column 0, 0, 0, 1.
    Matrix Frame(float scale) {
        Matrix m;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 3; ++col)
                m(row, col) = F32();
        }
        for (int col = 0; col < 3; ++col)
            m(3, col) *= scale;
        m(3, 3) = 1.0f;
        return m;
    }

private:
    bool Take(uint32_t n) {
        if (failed_ || n > size_ - cursor_) {
            failed_ = true;
            return false;
        }
        return true;
    }
    void Copy(void* out, uint32_t n) {
        if (!Take(n)) return;
        std::memcpy(out, data_ + cursor_, n);
        cursor_ += n;
    }

    const uint8_t* data_;
    uint32_t size_;
    uint32_t cursor_ = 0;
    bool failed_ = false;
};

}  // namespace bex
