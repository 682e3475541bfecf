#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/memory/GameHeap.h"
#include "shell/memory/PoolAllocator.h"

namespace bex {
namespace {

using Kind = PoolAllocator::PoolKind;

// The pool holding the only used block.
int PoolOf(const PoolAllocator& heap) {
    for (int i = 0; i < PoolAllocator::kPoolCount; ++i) {
        const auto info = heap.Pool(i);
        if (info.freeBytes < info.size) return i;
    }
    return -1;
}

// Blocks are 8-byte aligned, so even an empty request takes 32 bytes (header included).
TEST(PoolAllocator, BlockSizesAndDedicatedPools) {
    struct Case {
        size_t request;
        uint32_t blockSize;
        int pool;
        uint32_t poolSize;
    };
    const Case cases[] = {
        {0, 32, 0, 0x40000},
        {1, 32, 0, 0x40000},
        {8, 32, 0, 0x40000},
        {9, 40, 0, 0x40000},
        {262120, 262144, 0, 0x40000},  // fills the static pool exactly
        {262121, 262152, 1, 262152},   // a pool of exactly its block size
        {1000000, 1000024, 1, 1000024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        PoolAllocator heap;
        void* p = heap.Alloc(c.request);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
        EXPECT_EQ(heap.BlockSize(p), c.blockSize);
        EXPECT_EQ(heap.UsedBytes(), c.blockSize);
        EXPECT_EQ(PoolOf(heap), c.pool);
        EXPECT_EQ(heap.Pool(c.pool).size, c.poolSize);
        EXPECT_EQ(heap.Pool(c.pool).kind, c.pool == 0 ? Kind::Static : Kind::Platform);
        EXPECT_TRUE(heap.Free(p));
        EXPECT_EQ(heap.UsedBytes(), 0u);
        // A platform pool goes back when its last block is freed; the static pool stays.
        EXPECT_EQ(heap.Pool(1).size, 0u);
        EXPECT_EQ(heap.Pool(0).size, 0x40000u);
        EXPECT_EQ(heap.Pool(0).freeBytes, 0x40000u);
    }
}

TEST(PoolAllocator, SplitsOnlyRemaindersOverThirtyTwoBytes) {
    // With 8-byte blocks the smallest remainder above 32 bytes is 40.
    struct Case {
        size_t request;
        uint32_t taken;
        bool restServesNext;
    };
    const Case cases[] = {
        {72, 128, false},  // block 96 in a hole of 128: 32 spare bytes stay inside
        {64, 88, true},    // block 88: the 40 left become a free block of their own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        PoolAllocator heap;
        auto* hole = static_cast<uint8_t*>(heap.Alloc(104));  // a 128-byte block
        void* guard = heap.Alloc(8);
        ASSERT_TRUE(hole && guard);
        heap.Free(hole);
        auto* p = static_cast<uint8_t*>(heap.Alloc(c.request));
        EXPECT_EQ(p, hole);
        EXPECT_EQ(heap.BlockSize(p), c.taken);
        void* next = heap.Alloc(16);  // a 40-byte block
        EXPECT_EQ(next == p + c.taken, c.restServesNext);
    }
}

TEST(PoolAllocator, NeighboursCoalesceInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{0, 1},    {1, 0},    {0, 2, 1},
                                                  {2, 0, 1}, {1, 0, 2}, {1, 2, 0}};
    for (const auto& order : orders) {
        PoolAllocator heap;
        void* blocks[3];
        for (void*& b : blocks)
            b = heap.Alloc(40);  // 64-byte blocks
        void* guard = heap.Alloc(8);
        ASSERT_TRUE(guard);
        for (int i : order)
            ASSERT_TRUE(heap.Free(blocks[i]));
        const size_t merged = 64 * order.size();
        void* p = heap.Alloc(merged - PoolAllocator::kHeaderSize);
        EXPECT_EQ(p, blocks[0]) << "order size " << order.size();
        EXPECT_EQ(heap.BlockSize(p), merged);
    }
}

TEST(PoolAllocator, SixtyFourFullPoolsGiveNull) {
    PoolAllocator heap;
    std::vector<void*> blocks;
    for (int i = 0; i < PoolAllocator::kPoolCount; ++i) {
        blocks.push_back(heap.Alloc(262120));
        ASSERT_NE(blocks.back(), nullptr) << i;
    }
    EXPECT_EQ(heap.GetStats().poolsInUse, 64);
    EXPECT_EQ(heap.Alloc(1), nullptr);
    EXPECT_EQ(heap.GetStats().largestRequest, 262120u);
    heap.Free(blocks[5]);
    EXPECT_EQ(heap.Pool(5).size, 0u);
    EXPECT_NE(heap.Alloc(1), nullptr);  // the empty record is set up again
    EXPECT_EQ(heap.Pool(5).size, 0x40000u);
}

TEST(PoolAllocator, BadFreesLeaveTheCounterAlone) {
    PoolAllocator heap;
    auto* p = static_cast<uint8_t*>(heap.Alloc(100));
    auto* freed = static_cast<uint8_t*>(heap.Alloc(100));
    heap.Alloc(8);
    heap.Free(freed);
    const uint32_t used = heap.UsedBytes();
    int onStack = 0;
    std::unique_ptr<uint8_t[]> foreign(new uint8_t[64]);
    struct Case {
        const char* what;
        void* pointer;
    };
    const Case cases[] = {
        {"double free", freed},    {"stack", &onStack},   {"general heap", foreign.get() + 24},
        {"inside a block", p + 8}, {"misaligned", p + 1}, {"null", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(heap.Free(c.pointer)) << c.what;
        EXPECT_EQ(heap.UsedBytes(), used) << c.what;
        EXPECT_EQ(heap.Realloc(c.pointer == nullptr ? &onStack : c.pointer, 10), nullptr) << c.what;
    }
    EXPECT_EQ(heap.BlockSize(p), 128u);
}

TEST(PoolAllocator, ReallocCopiesTheSmallerSize) {
    PoolAllocator heap;
    auto* p = static_cast<uint8_t*>(heap.Alloc(16));
    for (int i = 0; i < 16; ++i)
        p[i] = static_cast<uint8_t>(i + 1);
    auto* grown = static_cast<uint8_t*>(heap.Realloc(p, 400));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(std::memcmp(grown, "\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20", 16), 0);
    EXPECT_EQ(heap.BlockSize(p), 0u);  // the old block was freed
    auto* shrunk = static_cast<uint8_t*>(heap.Realloc(grown, 4));
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(std::memcmp(shrunk, "\1\2\3\4", 4), 0);
    // First fit: the 40-byte hole the first block left; its 8 spare bytes stay inside.
    EXPECT_EQ(shrunk, p);
    EXPECT_EQ(heap.UsedBytes(), 40u);
    void* fresh = heap.Realloc(nullptr, 10);
    EXPECT_EQ(heap.BlockSize(fresh), 40u);
    // A request no pool can take keeps the old block.
    EXPECT_EQ(heap.Realloc(shrunk, size_t{1} << 40), nullptr);
    EXPECT_EQ(heap.BlockSize(shrunk), 40u);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolPoisoned = true;
#elif defined(__has_feature)
constexpr bool kPoolPoisoned = __has_feature(address_sanitizer);
#else
constexpr bool kPoolPoisoned = false;
#endif

// The pool is one allocation to the address sanitizer; the sanitized build keeps every byte of
// it that no caller asked for poisoned, so that a write past a block (into its rounding, into
// the next block's header) or into a freed block is reported where it happens instead of
// corrupting the pool's lists for a later call to trip over.
TEST(PoolAllocatorDeathTest, SanitizedWritesOutsideTheAskedBytesAreReported) {
    if (!kPoolPoisoned) GTEST_SKIP() << "only the sanitized build poisons the pool";
    struct Case {
        const char* what;
        void (*write)(PoolAllocator&);
    };
    const Case cases[] = {
        {"the rounding after 13 asked bytes",
         [](PoolAllocator& heap) { static_cast<uint8_t*>(heap.Alloc(13))[13] = 1; }},
        {"the next block's header",
         [](PoolAllocator& heap) {
             auto* p = static_cast<uint8_t*>(heap.Alloc(16));
             heap.Alloc(16);
             p[16 + 4] = 1;
         }},
        {"a freed block",
         [](PoolAllocator& heap) {
             auto* p = static_cast<uint8_t*>(heap.Alloc(64));
             heap.Alloc(8);
             heap.Free(p);
             p[8] = 1;
         }},
        {"the free rest of the pool",
         [](PoolAllocator& heap) { static_cast<uint8_t*>(heap.Alloc(40))[40 + 24 + 100] = 1; }},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                PoolAllocator heap;
                c.write(heap);
            },
            "use-after-poison")
            << c.what;
    }
    // What was asked for stays usable, through a reuse of a freed block too.
    PoolAllocator heap;
    auto* p = static_cast<uint8_t*>(heap.Alloc(64));
    heap.Free(p);
    auto* again = static_cast<uint8_t*>(heap.Alloc(64));
    std::memset(again, 7, 64);
    EXPECT_EQ(again[63], 7);
}

TEST(GameHeap, UsesTheGamePool) {
    NullPlatform platform;
    GameContext game(platform.Services());
    void* p = MemAlloc(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(game.app.pool.UsedBytes(), 128u);
    p = MemRealloc(p, 200);
    EXPECT_EQ(game.app.pool.UsedBytes(), 224u);
    MemFree(p);
    MemFree(p);
    EXPECT_EQ(game.app.pool.UsedBytes(), 0u);
}

}  // namespace
}  // namespace bex
