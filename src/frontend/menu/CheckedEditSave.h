#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "frontend/menu/EditedSuperstarBlock.h"

namespace bex {

// The checked reading of an edit save. Every picker, slot list and loader reads slots through
// these: a value out of range reads as its default with one debug line naming slot and field,
// and the block itself stays as it was read.
using EditedRecordBytes = std::array<uint8_t, EditedSuperstarRecord::kBytes>;

// Read unsigned: 0..99 is a used slot (the picture id), 100 empty. A block without its tag,
// a slot outside 0..15 and a status above 100 read as 100.
uint8_t CheckedSlotStatus(const EditedSuperstarBlock& block, int slot);
// The slot list's name of the slot, at most 20 characters even without its zero.
std::string_view CheckedSlotName(const EditedSuperstarBlock& block, int slot);
// A copy of record `slot` whose texts end within their fields (name 20, short name 10,
// nickname 25, faction 5 characters); all zero for a slot outside 0..15.
EditedRecordBytes CheckedEditRecord(const EditedSuperstarBlock& block, int slot);
// The same check on a record already copied out; `where` names it in the debug line.
EditedRecordBytes CheckedEditRecord(std::span<const uint8_t, EditedSuperstarRecord::kBytes> record,
                                    const char* where, int slot);

}  // namespace bex
