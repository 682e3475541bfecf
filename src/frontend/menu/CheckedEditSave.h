#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "frontend/menu/EditedSuperstarBlock.h"

namespace bex {

struct EditMoveHeaders;

// The checked reading of an edit save. Every picker, slot list and loader reads slots through
// these: a value out of range reads as its default with one debug line naming slot and field,
// and the block itself stays as it was read.
using EditedRecordBytes = std::array<uint8_t, EditedSuperstarRecord::kBytes>;

// Read unsigned: 0..99 is a used slot (the picture id), 100 empty. A block without its tag,
// a slot outside 0..15 and a status above 100 read as 100.
uint8_t CheckedSlotStatus(const EditedSuperstarBlock& block, int slot);
// The slot list's name of the slot, at most 20 characters even without its zero.
std::string_view CheckedSlotName(const EditedSuperstarBlock& block, int slot);
// A copy of record `slot` whose every field is in range: texts end within their fields (name
// 20, short name 10, nickname 25, faction 5 characters); a value out of range reads as a new
// superstar's (gender 1, picture 0, nickname index 200, related 255, relation 2, voice 0,
// ability 3, 6'0", 300 lb) or else 0 (bone scales, skin type, entrance bytes, and move ids
// past their group's count when the loaded move headers are given); a non-zero body gender
// flag reads as 1, sign boards above 256 as 256 (none), and the remaining points as budget
// less the abilities' sum, never below 0. All zero for a slot outside 0..15.
EditedRecordBytes CheckedEditRecord(const EditedSuperstarBlock& block, int slot,
                                    const EditMoveHeaders* moveHeaders = nullptr);
// The same check on a record already copied out; `where` names it in the debug line.
EditedRecordBytes CheckedEditRecord(std::span<const uint8_t, EditedSuperstarRecord::kBytes> record,
                                    const char* where, int slot,
                                    const EditMoveHeaders* moveHeaders = nullptr);

}  // namespace bex
