#pragma once
#include <array>

namespace bex {

// Built-in loop points of the music streams, row i for row i of bgm_vol.bin; both zero: no loop
// points.
struct BgmLoopRow {
    float start = 0.0f;  // seconds
    float end = 0.0f;
};

constexpr int kBgmLoopRows = 67;

extern const std::array<BgmLoopRow, kBgmLoopRows> kBgmLoopTable;

}  // namespace bex
