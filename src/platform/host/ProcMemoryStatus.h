#pragma once
#include <cstdint>
#include <limits>

#include "platform/MemoryStatus.h"

namespace bex {

// Memory status from /proc/meminfo and the process's limits. Linux commits lazily, so the commit
// accounting says nothing about whether the game can get its memory: what is free is what the
// kernel reports as available (plus free swap for the page file), never more than the process
// may still map.
class ProcMemoryStatus : public MemoryStatusSource {
public:
    MemoryStatus Query() override;
};

// Parses the text of /proc/meminfo; `processRoom` is what the process's limits still allow it
// to map. Exposed for tests.
MemoryStatus ParseMemInfo(const char* text,
                          uint64_t processRoom = std::numeric_limits<uint64_t>::max());

}  // namespace bex
