#pragma once
#include <cstdint>
#include <span>

namespace bex {

// The edit save's tag test, the one the storage layer, the editor and the play modes share:
// "KOFD1130" with its zero at the tag offset. A block that fails it is no edit save.
bool HasEditSaveTag(std::span<const uint8_t> bytes);

}  // namespace bex
