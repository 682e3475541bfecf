#include <gtest/gtest.h>

#include <cstring>

#include "platform/MemoryBuffers.h"

namespace bex::test {
namespace {

void Write(MemoryVertexBuffer& buffer, uint8_t value) {
    void* bytes = nullptr;
    ASSERT_EQ(buffer.Lock(0, 0, &bytes, 0), DeviceResult::Ok);
    std::memset(bytes, value, buffer.Length());
    ASSERT_EQ(buffer.Unlock(), DeviceResult::Ok);
}

TEST(MemoryVertexBuffer, SnapshotsAreSharedUntilALockAndNotKeptByTheBuffer) {
    MemoryVertexBuffer buffer(16, 0, 0, Pool::Default);
    Write(buffer, 1);
    std::shared_ptr<const std::vector<uint8_t>> first = buffer.Snapshot(8);
    EXPECT_EQ(*first, std::vector<uint8_t>(8, 1));
    // Drawn again unchanged: the same copy, and a longer read gets a longer one.
    EXPECT_EQ(buffer.Snapshot(8), first);
    EXPECT_EQ(buffer.Snapshot(4), first);
    std::shared_ptr<const std::vector<uint8_t>> whole = buffer.Snapshot(16);
    EXPECT_EQ(whole->size(), 16u);

    // A lock changes the bytes; the copies taken before it keep what they had.
    Write(buffer, 2);
    std::shared_ptr<const std::vector<uint8_t>> after = buffer.Snapshot(16);
    EXPECT_EQ(*after, std::vector<uint8_t>(16, 2));
    EXPECT_EQ(*whole, std::vector<uint8_t>(16, 1));

    // Once no draw holds a copy it is gone: the buffer holds its bytes once.
    const std::weak_ptr<const std::vector<uint8_t>> held = after;
    first.reset();
    whole.reset();
    after.reset();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(*buffer.Snapshot(16), std::vector<uint8_t>(16, 2));
}

}  // namespace
}  // namespace bex::test
