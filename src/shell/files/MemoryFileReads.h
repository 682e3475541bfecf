#pragma once
#include <cstdint>

namespace bex {

// Reading a file image held whole in memory, as the archive reads its loaded files. Each call
// takes the image, its size and the read position, which it moves.

// An open mode's last "b" or "t" decides; neither means text.
bool BinaryFileMode(const char* mode);

// A byte 0..255, or -1 at the end; CR LF reads as LF.
int MemoryGetc(const uint8_t* data, uint32_t size, uint32_t& position);

// At most count characters before the line end, then the line end (as LF) and a NUL, so the
// buffer holds count + 2 bytes. A longer line comes in terminated pieces; a double-byte pair is
// never split. Null at the end and for a last line without a line end.
char* MemoryGets(const uint8_t* data, uint32_t size, uint32_t& position, char* buffer, int count);

// The position a seek leads to: origin 0 the start, 1 the position, 2 the end, clamped to the
// file; any other origin goes to the start.
uint32_t MemorySeek(uint32_t position, uint32_t size, long offset, int origin);

}  // namespace bex
