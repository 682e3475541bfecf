#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/motion/MotionHeaders.h"

namespace bex {

// One entry: the command word (class in the high bits, direction in the low five), the
// motion-header record it starts, and the masks and words the move choice reads.
struct DefaultMoveEntry {
    uint32_t command = 0;
    MoveRef record;
    uint32_t selfMask = 0;
    uint32_t partnerMask = 0;
    // Chain-in, chain-out and mark bytes.
    uint32_t chain = 0;
    uint32_t condition = 0;
};

// The fixed moves of a wrestler, tied to the records of its linked motion-header set.
struct DefaultMoveTable {
    static constexpr uint16_t kEntries = 202;

    uint16_t count = 0;
    std::vector<DefaultMoveEntry> entries;
    // The set the records belong to.
    const MotionHeaders* set = nullptr;

    const DescB* Record(int entry) const { return set->Record(entries[entry].record); }
};

// The template: the record name and the words of every entry, in entry order.
struct DefaultMoveTemplateRow {
    const char* name;
    uint32_t command;
    uint32_t selfMask;
    uint32_t partnerMask;
    uint32_t chain;
    uint32_t condition;
};
const std::array<DefaultMoveTemplateRow, DefaultMoveTable::kEntries>& DefaultMoveTemplate();

// A new table for the manager's current motion-header set; a name the set lacks points at
// its first record of the first table. Null (reported) without a current set or without a
// first-table record to fall back on.
DefaultMoveTable* LoadFCH(int unused = 0);

}  // namespace bex
