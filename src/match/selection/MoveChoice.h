#pragma once
#include <cstdint>

namespace bex {

class WrestlerSlots;
struct DefaultMoveEntry;
struct DescB;
struct PadRecord;

// Word 4 of a default move entry.
inline uint8_t ChainIn(uint32_t chain) {
    return static_cast<uint8_t>(chain);
}
inline uint8_t ChainOut(uint32_t chain) {
    return static_cast<uint8_t>(chain >> 8);
}
inline uint8_t MarkByte(uint32_t chain) {
    return static_cast<uint8_t>(chain >> 16);
}

// The entry's command and conditions fit the wrestler now. An entry that fits and takes its
// apron side or corner from the zone sets it.
bool EntryFits(WrestlerSlots& slots, int slot, const DefaultMoveEntry& entry,
               const PadRecord& record);

// Starts the entry's record (of the wrestler's set): true when it started; when it did not,
// nothing has changed.
bool StartEntry(WrestlerSlots& slots, int slot, const DefaultMoveEntry& entry, const DescB& record);

}  // namespace bex
