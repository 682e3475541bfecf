/*
 * Serves the game heap from a small set of pools, each a run of adjacent blocks with a header in
 * front of the data. Pool 0 is taken at construction; the others are opened by Alloc when the
 * earlier ones cannot serve a request and given back by Free once empty. Alloc takes the first
 * free block that fits and splits it, while Free merges neighbours again. Free, Realloc and
 * BlockSize first check a pointer through FindUsedBlock, so headers and counters change only for a
 * live block.
 */
#include "shell/memory/PoolAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define KOVBEX_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// In a nested #if, because a compiler without __has_feature could not parse the call on a shared
// line.
#define KOVBEX_POOL_POISON 1
#endif
#endif
#ifdef KOVBEX_POOL_POISON
#include <sanitizer/asan_interface.h>
// The pool is one allocation to the sanitizer, which would see no overflow from one block into
// the next block's header or a free block. Everything but the bytes a caller asked for is kept
// poisoned, and the allocator's own functions, which walk the headers, are not checked.
#define POOL_UNCHECKED __attribute__((no_sanitize("address")))
#else
#define POOL_UNCHECKED
#endif

namespace bex {

namespace {
// Marks the end of a block chain in either direction, where offset 0 would be the first block.
constexpr uint32_t kNone = 0xFFFFFFFFu;
constexpr size_t kPoolAlignment = 16;
// Blocks are rounded to 8 bytes so that data after the 24-byte header stays 8-byte aligned.
constexpr uint32_t kBlockGranule = 8;

uint8_t* TakePlatformMemory(uint32_t size) {
    // Rounded up because aligned_alloc may demand a multiple of the alignment: 100 becomes 112.
    const size_t rounded = (size + kPoolAlignment - 1) & ~(kPoolAlignment - 1);
    return static_cast<uint8_t*>(std::aligned_alloc(kPoolAlignment, rounded));
}

void Poison([[maybe_unused]] const void* memory, [[maybe_unused]] size_t bytes) {
#ifdef KOVBEX_POOL_POISON
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void Unpoison([[maybe_unused]] const void* memory, [[maybe_unused]] size_t bytes) {
#ifdef KOVBEX_POOL_POISON
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

void ReturnPlatformMemory(uint8_t* memory, uint32_t size) {
    if (!memory) return;
    // Lifted first, so that no poison outlives the pool's hold on the memory.
    Unpoison(memory, size);
    std::free(memory);
}
}  // namespace

// Links are byte offsets inside the pool, so the header keeps its 24 bytes on 64-bit builds.
// A first block's previous link is kNone, standing for the pool's never-merged sentinel.
struct PoolAllocator::BlockHeader {
    // The whole block, header included.
    uint32_t size;
    // Holds kMagic while the header is valid and 0 once the block is merged into a neighbour.
    uint32_t magic;
    uint8_t used;
    // The bytes of a used block past those asked for (rounding and an unsplit remainder).
    uint8_t slack;
    uint8_t reserved[2];
    // Blocks are linked in address order, so a linked neighbour is also the adjacent one, which
    // merging relies on.
    uint32_t next;
    uint32_t previous;
    uint32_t pool;
};

PoolAllocator::PoolAllocator() {
    static_assert(sizeof(BlockHeader) == kHeaderSize);
    uint8_t* memory = TakePlatformMemory(kStaticPoolSize);
    // Without the first pool ready_ stays false, and Alloc returns null from then on.
    if (!memory) return;
    SetUpPool(0, PoolKind::Static, memory, kStaticPoolSize);
    ready_ = true;
}

PoolAllocator::~PoolAllocator() {
    for (PoolRecord& pool : pools_) {
        ReturnPlatformMemory(pool.memory, pool.size);
        pool = PoolRecord{};
    }
    usedBytes_ = 0;
    largestRequest_ = 0;
    ready_ = false;
}

POOL_UNCHECKED void PoolAllocator::SetUpPool(int index, PoolKind kind, uint8_t* memory,
                                             uint32_t size) {
    // Cleared before poisoning, since the sanitizer checks memset too. Only a new pool is zeroed:
    // Alloc does not clear a block that is reused.
    std::memset(memory, 0, size);
    Poison(memory, size);
    PoolRecord& pool = pools_[index];
    pool.kind = kind;
    pool.size = size;
    // Headers count as free bytes too, so an empty pool has freeBytes equal to size, which is what
    // Free tests.
    pool.freeBytes = size;
    pool.memory = memory;
    BlockHeader* first = HeaderAt(index, 0);
    *first = BlockHeader{size, kMagic, 0, 0, {}, kNone, kNone, static_cast<uint32_t>(index)};
}

void PoolAllocator::ReleasePool(int index) {
    ReturnPlatformMemory(pools_[index].memory, pools_[index].size);
    // A size of 0 marks the slot as unopened, and Alloc may fill it again.
    pools_[index] = PoolRecord{};
}

PoolAllocator::BlockHeader* PoolAllocator::HeaderAt(int pool, uint32_t offset) const {
    return reinterpret_cast<BlockHeader*>(pools_[pool].memory + offset);
}

POOL_UNCHECKED void* PoolAllocator::Alloc(size_t size) {
    if (!ready_) return nullptr;
    // A request for no bytes still gets a block of its own.
    if (size == 0) size = 1;
    // Recorded before the size check, so refused requests show in the statistics as well.
    largestRequest_ = std::max<uint32_t>(largestRequest_,
                                         static_cast<uint32_t>(std::min<size_t>(size, UINT32_MAX)));
    // Keeps the rounding below from wrapping around in 32 bits.
    if (size > UINT32_MAX - kHeaderSize - kBlockGranule) return nullptr;
    // A request of 10 bytes gives 10 + 24 + 7 = 41, rounded down to a block of 40.
    const uint32_t blockSize =
        (static_cast<uint32_t>(size) + kHeaderSize + kBlockGranule - 1) & ~(kBlockGranule - 1);

    for (int index = 0; index < kPoolCount; ++index) {
        PoolRecord& pool = pools_[index];
        if (pool.size == 0) {
            // At least as large as the block, so a newly opened pool can always serve the request.
            const uint32_t poolSize = std::max(blockSize, kMinPoolSize);
            uint8_t* memory = TakePlatformMemory(poolSize);
            if (!memory) return nullptr;
            SetUpPool(index, PoolKind::Platform, memory, poolSize);
        }
        // Only a quick rejection: the free bytes may be scattered, so the walk below can still
        // find nothing.
        if (pool.freeBytes < blockSize) continue;
        for (uint32_t offset = 0; offset != kNone;) {
            BlockHeader* block = HeaderAt(index, offset);
            if (block->used || block->size < blockSize) {
                offset = block->next;
                continue;
            }
            // A remainder of up to kSplitSlack bytes stays in the block as slack. A larger one
            // becomes a free block and must have room for its own header. A free block of 4096
            // bytes asked for 40 leaves 4056 at offset + 40.
            if (block->size - blockSize > kSplitSlack) {
                const uint32_t restOffset = offset + blockSize;
                BlockHeader* rest = HeaderAt(index, restOffset);
                *rest =
                    BlockHeader{block->size - blockSize,     kMagic, 0, 0, {}, block->next, offset,
                                static_cast<uint32_t>(index)};
                // The following block has to point back to the remainder, or a later merge would
                // work on the wrong neighbour.
                if (block->next != kNone) HeaderAt(index, block->next)->previous = restOffset;
                block->next = restOffset;
                block->size = blockSize;
            }
            block->used = 1;
            // For 10 bytes in a block of 40 this is 40 - 24 - 10 = 6. It must fit in a byte, which
            // limits kSplitSlack, as up to 7 bytes of rounding come on top.
            block->slack = static_cast<uint8_t>(block->size - kHeaderSize - size);
            // Counts the whole block; its size does not change while it is used, so Free takes off
            // the same amount.
            usedBytes_ += block->size;
            pool.freeBytes -= block->size;
            uint8_t* data = reinterpret_cast<uint8_t*>(block) + kHeaderSize;
            Unpoison(data, size);
            return data;
        }
    }
    return nullptr;
}

// Finds the pool whose range holds the pointer, steps back over the header and accepts the block
// only if the header is consistent. The outputs are written only on success.
POOL_UNCHECKED PoolAllocator::BlockHeader* PoolAllocator::FindUsedBlock(const void* pointer,
                                                                        int& pool,
                                                                        uint32_t& offset) const {
    if (!ready_ || !pointer) return nullptr;
    const auto address = reinterpret_cast<uintptr_t>(pointer);
    for (int index = 0; index < kPoolCount; ++index) {
        const PoolRecord& record = pools_[index];
        if (record.size == 0) continue;
        const auto base = reinterpret_cast<uintptr_t>(record.memory);
        if (address < base + kHeaderSize || address >= base + record.size) continue;
        const uintptr_t blockOffset = address - base - kHeaderSize;
        // Blocks start at multiples of 8 from the pool's base, so no block's data begins here.
        if (blockOffset % kBlockGranule != 0) return nullptr;
        BlockHeader* block = HeaderAt(index, static_cast<uint32_t>(blockOffset));
        // The used flag turns away a second free, and the cleared magic a block that has since
        // been merged.
        if (block->magic != kMagic || block->used != 1 ||
            block->pool != static_cast<uint32_t>(index) || block->size < kHeaderSize ||
            blockOffset + block->size > record.size) {
            return nullptr;
        }
        pool = index;
        offset = static_cast<uint32_t>(blockOffset);
        return block;
    }
    return nullptr;
}

POOL_UNCHECKED bool PoolAllocator::Free(void* pointer) {
    int index = 0;
    uint32_t offset = 0;
    // Checked before anything changes: a double or foreign free must not touch the counter.
    BlockHeader* block = FindUsedBlock(pointer, index, offset);
    if (!block) return false;
    PoolRecord& pool = pools_[index];
    usedBytes_ -= block->size;
    block->used = 0;
    Poison(pointer, block->size - kHeaderSize);
    pool.freeBytes += block->size;
    // Must return here, as the block's header went away with the pool. The static pool is kept
    // even when empty.
    if (pool.freeBytes == pool.size && pool.kind == PoolKind::Platform) {
        ReleasePool(index);
        return true;
    }
    // Free neighbours are always merged, so one look to each side is enough. Freeing 48 bytes at
    // offset 40 between a free 40 at 0 and a free 64 at 88 first gives 88 bytes at 0, then 152.
    if (block->previous != kNone) {
        BlockHeader* previous = HeaderAt(index, block->previous);
        if (!previous->used) {
            previous->size += block->size;
            previous->next = block->next;
            if (block->next != kNone) HeaderAt(index, block->next)->previous = block->previous;
            block->magic = 0;
            // The merged block starts at the previous one, and the block after it must be linked
            // to that offset.
            offset = block->previous;
            block = previous;
        }
    }
    if (block->next != kNone) {
        BlockHeader* next = HeaderAt(index, block->next);
        if (!next->used) {
            block->size += next->size;
            block->next = next->next;
            if (next->next != kNone) HeaderAt(index, next->next)->previous = offset;
            next->magic = 0;
        }
    }
    return true;
}

// Always moves the data, so old and new block must fit at the same time. On null the old block is
// left as it was. A size of 0 gives a minimal block rather than just freeing.
POOL_UNCHECKED void* PoolAllocator::Realloc(void* pointer, size_t size) {
    if (!pointer) return Alloc(size);
    int index = 0;
    uint32_t offset = 0;
    const BlockHeader* block = FindUsedBlock(pointer, index, offset);
    if (!block) return nullptr;
    // The size first asked for, without rounding or slack; copying more would read poisoned bytes.
    const size_t oldData = block->size - kHeaderSize - block->slack;
    void* moved = Alloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, pointer, std::min(oldData, size));
    Free(pointer);
    return moved;
}

// Used and free bytes add up to poolBytes, because both count whole blocks with their headers.
PoolAllocator::Stats PoolAllocator::GetStats() const {
    Stats stats;
    stats.usedBytes = usedBytes_;
    stats.largestRequest = largestRequest_;
    for (const PoolRecord& pool : pools_) {
        if (pool.size == 0) continue;
        ++stats.poolsInUse;
        stats.poolBytes += pool.size;
        stats.freeBytes += pool.freeBytes;
    }
    return stats;
}

PoolAllocator::PoolInfo PoolAllocator::Pool(int index) const {
    // An index out of range gives a default record instead of reading past the array.
    if (index < 0 || index >= kPoolCount) return {};
    const PoolRecord& pool = pools_[index];
    return {pool.kind, pool.size, pool.freeBytes};
}

// Reports the block with header and slack, so a 10-byte request gives 40 or slightly more, and 0
// means the pointer is not a live block.
POOL_UNCHECKED uint32_t PoolAllocator::BlockSize(const void* pointer) const {
    int index = 0;
    uint32_t offset = 0;
    const BlockHeader* block = FindUsedBlock(pointer, index, offset);
    return block ? block->size : 0;
}

}  // namespace bex
