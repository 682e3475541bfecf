#pragma once

namespace bex {

class WrestlerSlots;

// Tagging the partner in, and the two-part reactions at the end of a match.
void TagFirstTick(WrestlerSlots& slots, int slot);
void TagLaterTicks(WrestlerSlots& slots, int slot);
void MatchEndFirstTick(WrestlerSlots& slots, int slot);
void MatchEndLaterTicks(WrestlerSlots& slots, int slot);

}  // namespace bex
