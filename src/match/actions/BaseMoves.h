#pragma once

namespace bex {

class WrestlerSlots;
struct DescB;
struct WrestlerSlot;

// Base move n of the slot's motion headers: none without headers or past the first table.
const DescB* BaseMove(const WrestlerSlot& slot, int n);
// Plays base move n of a loaded slot; true when a motion started.
bool StartBaseMove(WrestlerSlots& slots, int slot, int n);

}  // namespace bex
