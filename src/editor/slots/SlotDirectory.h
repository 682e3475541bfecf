#pragma once
#include <cstdint>
#include <span>

#include "frontend/menu/EditedSuperstarLayout.h"

namespace bex {

// A slot directory laid out as the edit save from its tag on (the editor's mirror): every
// status 100 (empty), every name and date empty. The tag stays.
void ClearSlotDirectory(std::span<uint8_t, edit_block::kDirectoryBytes> directory);

}  // namespace bex
