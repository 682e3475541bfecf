#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "editor/superstar/SlotDirectoryMirror.h"
#include "editor/superstar/WorkingWrestler.h"

namespace bex {

// Packs the wrestler into slot `slot` of the edit-save image the save screen has read: the
// directory (tag, the slot's status, name and date) from the mirror, updated first, and the
// slot's record. The image's reserved bytes, the other records and record byte 451 stay as
// they were. False, with nothing written, for a slot outside 0..15.
bool SaveEditedSuperstar(WorkingWrestler& wrestler, SlotDirectoryMirror& mirror, int slot,
                         std::span<uint8_t, edit_block::kBytes> block,
                         const std::array<uint8_t, edit_block::kDateBytes>& date);
// The same, dated now by the game clock.
bool SaveEditedSuperstar(WorkingWrestler& wrestler, SlotDirectoryMirror& mirror, int slot,
                         std::span<uint8_t, edit_block::kBytes> block);

}  // namespace bex
