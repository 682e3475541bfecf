/*
 * Finds a slot's status, name and date inside the flat directory bytes, so that the array can be
 * copied to the save image as it stands.
 */
#include "editor/superstar/SlotDirectoryMirror.h"

namespace bex {

void SlotDirectoryMirror::Clear() {
    bytes.fill(0);
    // 0 is a valid picture number, so zeroed statuses would read as used slots.
    std::fill_n(bytes.begin() + kStatuses, edit_block::kSlots, kEmpty);
}

uint8_t SlotDirectoryMirror::Status(int slot) const {
    return slot >= 0 && slot < edit_block::kSlots ? bytes[kStatuses + static_cast<size_t>(slot)]
                                                  : kEmpty;
}

std::span<uint8_t, edit_block::kNameBytes> SlotDirectoryMirror::Name(int slot) {
    // The slot must be 0..15, as it is not checked here. With 21-byte names, slot 2 starts 42
    // bytes after kNames.
    return std::span(bytes)
        .subspan(kNames + edit_block::kNameBytes * static_cast<size_t>(slot))
        .first<edit_block::kNameBytes>();
}

std::span<uint8_t, edit_block::kDateBytes> SlotDirectoryMirror::Date(int slot) {
    return std::span(bytes)
        .subspan(kDates + edit_block::kDateBytes * static_cast<size_t>(slot))
        .first<edit_block::kDateBytes>();
}

}  // namespace bex
