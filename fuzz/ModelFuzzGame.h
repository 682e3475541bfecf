#pragma once
#include <vector>

#include "FuzzGame.h"
#include "engine/models/FileBuffers.h"

// Models are read in full and then refused when their buffers cannot be made (the game has no
// device), so every part of the reader still runs.
class ModelFuzzGame : public FuzzGame {
public:
    // The input as a file buffer (a zero byte after it, as the game's reader leaves one).
    static bex::FileBuffer Buffer(std::vector<uint8_t>& bytes, const uint8_t* data, size_t size) {
        bytes.assign(data, data + size);
        bytes.push_back(0);
        bex::FileBuffer buffer;
        buffer.data = bytes.data();
        buffer.size = static_cast<uint32_t>(size);
        return buffer;
    }
};
