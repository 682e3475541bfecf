/*
 * Gives a slot directory the look of one without saves; SlotMenu does this as its window opens, so
 * nothing stale is listed before the load copies in the real directory.
 */
#include "editor/slots/SlotDirectory.h"

#include <algorithm>

#include "editor/superstar/SlotDirectoryMirror.h"

namespace bex {

void ClearSlotDirectory(std::span<uint8_t, edit_block::kDirectoryBytes> directory) {
    for (int slot = 0; slot < edit_block::kSlots; ++slot) {
        const auto k = static_cast<size_t>(slot);
        // Offsets here count from the directory's start, whereas DeleteSlot's count from the start
        // of the edit block.
        directory[SlotDirectoryMirror::kStatuses + k] = SlotDirectoryMirror::kEmpty;
        std::fill_n(directory.begin() + static_cast<std::ptrdiff_t>(SlotDirectoryMirror::kNames +
                                                                    edit_block::kNameBytes * k),
                    edit_block::kNameBytes, uint8_t{0});
        std::fill_n(directory.begin() + static_cast<std::ptrdiff_t>(SlotDirectoryMirror::kDates +
                                                                    edit_block::kDateBytes * k),
                    edit_block::kDateBytes, uint8_t{0});
    }
}

}  // namespace bex
