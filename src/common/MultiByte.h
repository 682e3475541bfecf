#pragma once
#include <cstdint>

namespace bex {

// Lead bytes of the game's double-byte text (Shift-JIS); the byte after one belongs to it,
// even when it looks like "\" or a letter.
inline bool IsLeadByte(uint8_t c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace bex
