#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "frontend/menu/EditedSuperstarLayout.h"

namespace bex {

// The editor's copy of the edit save's directory (block bytes 4..460): tag, 16 statuses,
// 16 names of 21 bytes, 16 dates of 6 bytes.
struct SlotDirectoryMirror {
    static constexpr size_t kBytes = edit_block::kDirectoryBytes;
    static constexpr size_t kStatuses = edit_block::kStatuses - edit_block::kDirectory;
    static constexpr size_t kNames = edit_block::kNames - edit_block::kDirectory;
    static constexpr size_t kDates = edit_block::kDates - edit_block::kDirectory;
    static constexpr uint8_t kEmpty = 100;

    std::array<uint8_t, kBytes> bytes{};

    // A new directory: every slot empty, no names, no dates, no tag.
    void Clear();
    // 100 for a slot outside 0..15.
    uint8_t Status(int slot) const;
    std::span<uint8_t, edit_block::kNameBytes> Name(int slot);
    std::span<uint8_t, edit_block::kDateBytes> Date(int slot);
};

}  // namespace bex
