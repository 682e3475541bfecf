/*
 * Exercises vertex and index buffers through the graphics device. A buffer is named by a handle,
 * its bytes are kept in a table node, and the device holds a copy that draws read. The fixture's
 * helpers bind a buffer, draw from it and return what the recording device saw, so a test can
 * compare the device's bytes with the table's. A lock gives a pointer into the table's bytes; an
 * unlock with true passes the change on at once, while one with false leaves the device's copy
 * stale until a reset rebuilds it from the table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "engine/GraphicsTestSupport.h"

namespace bex::test {
namespace {

constexpr uint32_t kStride = 12;  // position only
// Four vertices of 12 bytes make 48, the limit that the lock range cases further down are worked
// out against.
constexpr uint32_t kLength = 4 * kStride;

// Fills with 1, 2, 3 and so on. At 48 bytes no value is zero and no two are equal, so a comparison
// catches a shifted or a zero-filled copy.
std::vector<uint8_t> Counting(uint32_t length) {
    std::vector<uint8_t> bytes(length);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

class GraphicsBuffersTest : public GraphicsTest {
protected:
    // CreateVertexBufferWithData takes no format argument, so the default is set here before a
    // test makes a buffer; the first test finds this value in the node's format field.
    GraphicsBuffersTest() { Graphics().bufferDefaults.vertexFormat = Fvf::kXyz; }

    // The vertex bytes the device reads when it draws the buffer's four points.
    std::vector<uint8_t> DrawnVertices(uint32_t handle) {
        // These are EXPECTs because the function returns a value, which a fatal ASSERT does not
        // allow. A failed bind is therefore reported and the draw is still tried.
        EXPECT_EQ(Graphics().SetStreamSource(0, handle, kStride), DeviceResult::Ok);
        Device().SetVertexFormat(Fvf::kXyz);
        EXPECT_EQ(Graphics().DrawPrimitive(PrimitiveType::PointList, 0, 4), DeviceResult::Ok);
        // A refused draw may leave the list empty, and back() on an empty vector is undefined, so
        // an empty result is returned and the caller's comparison fails instead.
        return Device().Draws().empty() ? std::vector<uint8_t>{} : Device().Draws().back().vertices;
    }
    // The indices the device reads when it draws the buffer's first three as a triangle.
    std::vector<uint32_t> DrawnIndices(uint32_t vertexHandle, uint32_t indexHandle) {
        EXPECT_EQ(Graphics().SetStreamSource(0, vertexHandle, kStride), DeviceResult::Ok);
        EXPECT_EQ(Graphics().SetIndices(indexHandle, 0), DeviceResult::Ok);
        Device().SetVertexFormat(Fvf::kXyz);
        // One triangle reads three indices. The vertex range is 4 rather than 3 so that an index
        // can be changed to 3 and still name a vertex of the buffer.
        EXPECT_EQ(Graphics().DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 0, 1),
                  DeviceResult::Ok);
        return Device().Draws().empty() ? std::vector<uint32_t>{} : Device().Draws().back().indices;
    }
};

TEST_F(GraphicsBuffersTest, AWriteWithoutCommitReachesTheDeviceThroughAReset) {
    const std::vector<uint8_t> data = Counting(kLength);
    uint32_t handle = 0;
    ASSERT_TRUE(Graphics().CreateVertexBufferWithData(handle, data.data(), kLength));
    ASSERT_NE(handle, 0u);
    const HandleNode* node = App().vertexBuffers.FindById(handle);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->fields[BufferField::kLength], kLength);
    EXPECT_EQ(node->fields[BufferField::kFormat], Fvf::kXyz);
    EXPECT_EQ(DrawnVertices(handle), data);

    void* bytes = nullptr;
    // Offset 12 and size 12 cover the second vertex alone, bytes 12 to 23, which is the range
    // filled with 0xEE in the expected data below.
    ASSERT_EQ(Graphics().LockVertexBuffer(handle, kStride, kStride, &bytes, 0), DeviceResult::Ok);
    EXPECT_EQ(Graphics().LockCount(), 1u);
    std::memset(bytes, 0xEE, kStride);
    ASSERT_EQ(Graphics().UnlockVertexBuffer(handle, false), DeviceResult::Ok);
    EXPECT_EQ(Graphics().LockCount(), 0u);
    // Not committed: the device still has the old vertices.
    EXPECT_EQ(DrawnVertices(handle), data);

    LoseAndReset();
    std::vector<uint8_t> expected = data;
    std::fill(expected.begin() + kStride, expected.begin() + 2 * kStride, 0xEE);
    // The table's bytes are compared before the device's, so a failure shows whether the write was
    // lost in the table or while the device copy was rebuilt.
    const ZeroedBytes& shadow = App().vertexBuffers.FindById(handle)->data;
    EXPECT_EQ(std::vector<uint8_t>(shadow.begin(), shadow.end()), expected);
    EXPECT_EQ(DrawnVertices(handle), expected);
}

TEST_F(GraphicsBuffersTest, ACommitReachesTheDeviceAtOnce) {
    uint32_t handle = 0;
    // Asks for dynamic usage and pool 2 on purpose: the node must show 0 and the default pool
    // instead, while the length and format are taken from the call.
    ASSERT_EQ(Graphics().CreateVertexBuffer(kLength, Usage::kDynamic, Fvf::kXyz, 2, handle),
              DeviceResult::Ok);
    const HandleNode* node = App().vertexBuffers.FindById(handle);
    // Usage and pool are not the caller's.
    EXPECT_EQ(node->fields[BufferField::kUsage], 0u);
    EXPECT_EQ(node->fields[BufferField::kPool], static_cast<uint32_t>(Pool::Default));
    void* bytes = nullptr;
    // Offset 0 with size 0 asks for the whole buffer, so all 48 bytes may be written through the
    // pointer.
    ASSERT_EQ(Graphics().LockVertexBuffer(handle, 0, 0, &bytes, 0), DeviceResult::Ok);
    const std::vector<uint8_t> data = Counting(kLength);
    std::memcpy(bytes, data.data(), kLength);
    // Passing true is the commit. No reset follows, so the draw below can match only if this
    // unlock itself updated the device.
    ASSERT_EQ(Graphics().UnlockVertexBuffer(handle, true), DeviceResult::Ok);
    EXPECT_EQ(DrawnVertices(handle), data);
}

TEST_F(GraphicsBuffersTest, IndexBuffersSurviveAResetWithTheirShadowCopies) {
    const std::vector<uint8_t> vertices = Counting(kLength);
    const uint16_t indices[3] = {0, 1, 2};
    uint32_t vertexHandle = 0, indexHandle = 0;
    ASSERT_TRUE(Graphics().CreateVertexBufferWithData(vertexHandle, vertices.data(), kLength));
    // The length is in bytes: three 16-bit indices make 6.
    ASSERT_TRUE(Graphics().CreateIndexBufferWithData(indexHandle, indices, sizeof indices));
    EXPECT_EQ(App().indexBuffers.FindById(indexHandle)->fields[BufferField::kFormat],
              static_cast<uint32_t>(Format::Index16));
    EXPECT_EQ(DrawnIndices(vertexHandle, indexHandle), (std::vector<uint32_t>{0, 1, 2}));

    void* bytes = nullptr;
    // Byte offset 2 and size 2 select the second index, which turns 0, 1, 2 into 0, 3, 2. The
    // unlock does not commit, so the reset has to carry the change over.
    ASSERT_EQ(Graphics().LockIndexBuffer(indexHandle, 2, 2, &bytes, 0), DeviceResult::Ok);
    const uint16_t three = 3;
    std::memcpy(bytes, &three, 2);
    ASSERT_EQ(Graphics().UnlockIndexBuffer(indexHandle, false), DeviceResult::Ok);
    LoseAndReset();
    EXPECT_EQ(DrawnIndices(vertexHandle, indexHandle), (std::vector<uint32_t>{0, 3, 2}));
    EXPECT_EQ(DrawnVertices(vertexHandle), vertices);
}

TEST_F(GraphicsBuffersTest, ReleaseForgetsTheHandle) {
    uint32_t handle = 0;
    ASSERT_TRUE(Graphics().CreateVertexBufferWithData(handle, nullptr, kLength));
    // Release takes the handle by reference and sets it to 0, so the old value is saved first to
    // show that it no longer finds anything.
    const uint32_t old = handle;
    const uint32_t count = App().vertexBuffers.Count();
    Graphics().ReleaseVertexBuffer(handle);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(App().vertexBuffers.Count(), count - 1);
    EXPECT_EQ(App().vertexBuffers.FindById(old), nullptr);
    EXPECT_EQ(Graphics().SetStreamSource(0, old, kStride), DeviceResult::InvalidCall);
    void* bytes = nullptr;
    EXPECT_EQ(Graphics().LockVertexBuffer(old, 0, 0, &bytes, 0), DeviceResult::InvalidCall);

    Graphics().ReleaseVertexBuffer(handle);  // handle 0: nothing
    EXPECT_EQ(App().vertexBuffers.Count(), count - 1);
    // Release also zeroes a variable whose value names no buffer of that kind, so a caller is not
    // left holding a stale handle.
    uint32_t unknown = old;
    Graphics().ReleaseIndexBuffer(unknown);
    EXPECT_EQ(unknown, 0u);
}

TEST_F(GraphicsBuffersTest, UnknownHandlesFail) {
    uint32_t indexHandle = 0;
    // Null data is accepted when the length is not zero: the buffer is created without initial
    // contents from the caller.
    ASSERT_TRUE(Graphics().CreateIndexBufferWithData(indexHandle, nullptr, 6));
    void* bytes = nullptr;
    // An index buffer's handle is not a vertex buffer's.
    EXPECT_EQ(Graphics().LockVertexBuffer(indexHandle, 0, 0, &bytes, 0), DeviceResult::InvalidCall);
    EXPECT_EQ(Graphics().LockIndexBuffer(9999, 0, 0, &bytes, 0), DeviceResult::InvalidCall);
    // Both refused locks must leave the caller's pointer untouched, so it is still null.
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(Graphics().UnlockVertexBuffer(9999, true), DeviceResult::InvalidCall);
    EXPECT_EQ(Graphics().SetStreamSource(0, indexHandle, kStride), DeviceResult::InvalidCall);
    EXPECT_EQ(Graphics().SetIndices(9999, 0), DeviceResult::InvalidCall);
    // Neither the refused locks nor the refused unlock may move the count, or it would no longer
    // match the locks really held.
    EXPECT_EQ(Graphics().LockCount(), 0u);
}

TEST_F(GraphicsBuffersTest, LocksStayInsideTheBuffer) {
    uint32_t vertexHandle = 0, indexHandle = 0;
    ASSERT_TRUE(Graphics().CreateVertexBufferWithData(vertexHandle, nullptr, kLength));
    ASSERT_TRUE(Graphics().CreateIndexBufferWithData(indexHandle, nullptr, kLength));
    struct Case {
        uint32_t offset, size;
        bool granted;
    };
    // A lock may end exactly at byte 48 but not beyond: 40 + 8 is granted and 40 + 9 is refused.
    // Offset 48 with size 0 is an empty range at the end and is granted. 0xFFFFFFF0 + 0x20 wraps
    // to 0x10 in 32 bits, so a check on the plain sum would let it through; it has to be refused.
    const Case cases[] = {
        {0, 0, true},
        {0, kLength, true},
        {40, 8, true},
        {kLength, 0, true},
        {kLength + 1, 0, false},
        {40, 9, false},
        {0, 0xFFFFFFFFu, false},
        {0xFFFFFFF0u, 0x20, false},
        {kLength, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " size " << c.size);
        for (bool vertex : {true, false}) {
            void* bytes = nullptr;
            const DeviceResult result =
                vertex ? Graphics().LockVertexBuffer(vertexHandle, c.offset, c.size, &bytes, 0)
                       : Graphics().LockIndexBuffer(indexHandle, c.offset, c.size, &bytes, 0);
            EXPECT_EQ(Succeeded(result), c.granted);
            // A refused lock holds nothing, so there is nothing to unlock.
            if (!c.granted) continue;
            const HandleNode* node = vertex ? App().vertexBuffers.FindById(vertexHandle)
                                            : App().indexBuffers.FindById(indexHandle);
            // The pointer leads straight into the node's bytes, not into a temporary copy, and is
            // moved on by the offset.
            EXPECT_EQ(bytes, node->data.data() + c.offset);
            // Each granted lock is paired with an unlock, which is what brings the count back to 0
            // after the loop.
            vertex ? Graphics().UnlockVertexBuffer(vertexHandle, false)
                   : Graphics().UnlockIndexBuffer(indexHandle, false);
        }
    }
    EXPECT_EQ(Graphics().LockCount(), 0u);
}

TEST_F(GraphicsBuffersTest, AFailedCreationIsReportedAndKeepsTheHandle) {
    // 77 is an arbitrary marker. All three creations ask for length 0 and fail, and none may
    // overwrite the caller's variable.
    uint32_t handle = 77;
    EXPECT_FALSE(Succeeded(Graphics().CreateIndexBuffer(0, 0, Format::Index16, 0, handle)));
    EXPECT_FALSE(Succeeded(Graphics().CreateVertexBuffer(0, 0, Fvf::kXyz, 0, handle)));
    EXPECT_FALSE(Graphics().CreateVertexBufferWithData(handle, nullptr, 0));
    EXPECT_EQ(handle, 77u);
}

TEST_F(GraphicsBuffersTest, ShutDownEmptiesTheBufferTables) {
    uint32_t vertexHandle = 0, indexHandle = 0;
    ASSERT_TRUE(Graphics().CreateVertexBufferWithData(vertexHandle, nullptr, kLength));
    ASSERT_TRUE(Graphics().CreateIndexBufferWithData(indexHandle, nullptr, 6));
    // Neither buffer is released by the test, so closing the game has to empty both tables by
    // itself.
    game_.Close();
    EXPECT_EQ(App().vertexBuffers.Count(), 0u);
    EXPECT_EQ(App().indexBuffers.Count(), 0u);
}

}  // namespace
}  // namespace bex::test
