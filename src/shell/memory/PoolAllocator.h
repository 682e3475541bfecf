#pragma once
#include <cstddef>
#include <cstdint>

namespace bex {

// The game's own heap: up to 64 pools, first fit, 24-byte headers before every block.
// Blocks are kept 8-byte aligned, so the smallest block takes 32 bytes.
class PoolAllocator {
public:
    static constexpr int kPoolCount = 64;
    static constexpr uint32_t kHeaderSize = 24;
    static constexpr uint32_t kMagic = 1234567890;
    static constexpr uint32_t kStaticPoolSize = 0x40000;
    static constexpr uint32_t kMinPoolSize = 0x40000;
    // A free remainder of at most this many bytes stays inside the block taken.
    static constexpr uint32_t kSplitSlack = 32;

    enum class PoolKind : uint32_t { Static = 0, Platform = 1 };

    struct PoolInfo {
        PoolKind kind = PoolKind::Static;
        uint32_t size = 0;  // 0: the record is empty
        uint32_t freeBytes = 0;
    };

    // What the debug overlay shows.
    struct Stats {
        uint32_t usedBytes = 0;
        uint32_t largestRequest = 0;
        int poolsInUse = 0;
        uint64_t poolBytes = 0;
        uint64_t freeBytes = 0;
    };

    PoolAllocator();
    ~PoolAllocator();
    PoolAllocator(const PoolAllocator&) = delete;
    PoolAllocator& operator=(const PoolAllocator&) = delete;

    void* Alloc(size_t size);
    // False for null, foreign and already freed pointers, which change nothing.
    bool Free(void* pointer);
    void* Realloc(void* pointer, size_t size);

    bool Ready() const { return ready_; }
    uint32_t UsedBytes() const { return usedBytes_; }
    Stats GetStats() const;
    PoolInfo Pool(int index) const;
    // The whole size (header included) of a handed-out block, 0 when it is not one.
    uint32_t BlockSize(const void* pointer) const;

private:
    struct BlockHeader;
    struct PoolRecord {
        PoolKind kind = PoolKind::Static;
        uint32_t size = 0;
        uint32_t freeBytes = 0;
        uint8_t* memory = nullptr;
    };

    void SetUpPool(int index, PoolKind kind, uint8_t* memory, uint32_t size);
    void ReleasePool(int index);
    BlockHeader* HeaderAt(int pool, uint32_t offset) const;
    // The used block whose data starts at the pointer, or null.
    BlockHeader* FindUsedBlock(const void* pointer, int& pool, uint32_t& offset) const;

    PoolRecord pools_[kPoolCount];
    uint32_t usedBytes_ = 0;
    uint32_t largestRequest_ = 0;
    bool ready_ = false;
};

}  // namespace bex
