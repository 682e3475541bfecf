/*
 * Declares an interface whose single query returns physical, page-file and virtual memory figures
 * together, each zero until filled in.
 */
#pragma once
#include <cstdint>

namespace bex {

struct MemoryStatus {
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
    uint64_t totalPageFile = 0;
    uint64_t availablePageFile = 0;
    uint64_t totalVirtual = 0;
    uint64_t availableVirtual = 0;
};

class MemoryStatusSource {
public:
    virtual ~MemoryStatusSource() = default;
    virtual MemoryStatus Query() = 0;
};

}  // namespace bex
