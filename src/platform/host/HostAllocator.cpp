#include "platform/host/HostAllocator.h"

#include <malloc.h>

namespace bex {

void KeepLargeBlocksReturnable() {
    // Setting the bound at all keeps it where it is set.
    constexpr int kMappedBlockBytes = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

}  // namespace bex
