#pragma once
#include <cstdint>

namespace bex {

class AiScriptRunner;
struct AiScript;
struct PadRecord;
struct WrestlerSlot;

// The direction bits of a keypad code; 0x01 (no direction) for 5 and any other value.
uint32_t KeypadBits(int code);
// The direction bits of a heading in 0 to 2 pi, by sixteenths of a turn.
uint32_t HeadingBits(float angle);
// An angle brought into 0 to 2 pi.
float FullTurn(float angle);
// The heading bits from the wrestler's body point toward the point (x, z).
uint32_t HeadingBitsToward(const WrestlerSlot& wrestler, float x, float z);

// Clears the five direction bits of the frame's held and press words, then sets the bits in
// both; frame 0 is this frame, 3 three frames back.
void PressInto(PadRecord& record, uint32_t bits, int frame);
// Sets the bits in this frame's held and press words, clearing nothing.
void AddBits(PadRecord& record, uint32_t bits);

// One call of an action that keeps its cell for a number of calls: true (finished) once the
// script's repeat counter passes the limit. A new cell starts the counter at start.
bool CountToLimit(AiScript& script, int32_t limit, int32_t start = 0);

// Presses the heading bits toward the point (x, z) from the wrestler's body point into frame
// 0, and into frame 3 as well when running.
void SteerToward(AiScriptRunner& runner, float x, float z, bool run);

}  // namespace bex
