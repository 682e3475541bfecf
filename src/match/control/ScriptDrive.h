#pragma once
#include <cstdint>

namespace bex {

struct AiScript;
class WrestlerSlots;

// One tick of a behaviour script driving the slot: a fresh command record with no direction,
// the given press count, the script run into it and the command processed.
void DriveByScript(WrestlerSlots& slots, int slot, AiScript* script, uint8_t pressCount);

}  // namespace bex
