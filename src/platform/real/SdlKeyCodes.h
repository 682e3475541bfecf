#pragma once
#include <cstdint>

namespace bex {

// The PC set-1 code (0x80 added for extended keys) of an SDL scancode; 0 when it has none.
uint8_t OriginalKeyCode(int sdlScancode);
// The SDL scancode of a set-1 code; 0 (unknown) when none.
int SdlScancodeOf(int originalCode);

}  // namespace bex
