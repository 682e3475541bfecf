#pragma once
#include <span>
#include <string>

#include "common/ByteReader.h"
#include "common/Matrix.h"
#include "engine/models/FileBuffers.h"

namespace bex {

// The whole file a buffer holds.
inline std::span<const uint8_t> BytesOf(const FileBuffer& buffer) {
    return {buffer.data, buffer.size};
}

// Model and skeleton names are 16-byte zero-padded fields.
inline std::string ReadModelName(ByteReader& in) {
    return in.Text(16);
}

// Three rotation rows and a translation times scale; fourth column 0, 0, 0, 1.
inline Matrix ReadFrameMatrix(ByteReader& in, float scale) {
    Matrix m;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col)
            m(row, col) = in.F32();
    }
    for (int col = 0; col < 3; ++col)
        m(3, col) *= scale;
    m(3, 3) = 1.0f;
    return m;
}

}  // namespace bex
