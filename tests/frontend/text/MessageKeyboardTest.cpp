/*
 * Checks the two keyboard pages of the message text, first as built and then as drawn. The first
 * test reads both vertex buffers back and compares chosen keys with hand-computed places, glyph
 * widths and sheet coordinates. The second draws each page and compares the recorded draw with the
 * contents of the same buffer. A misplaced key therefore shows in the first test, a wrong vertex
 * or index range in the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "MessageTextFixture.h"
#include "frontend/draw/MatrixScratch.h"

namespace bex {
namespace {

constexpr float kTol = 1e-5f;

class MessageKeyboardTest : public test::MessageTextFixture {};

TEST_F(MessageKeyboardTest, KeysStandInAThirteenByFiveGridCentredOnTheOrigin) {
    struct Case {
        bool upper;
        int key;
        char character;
        float x, y;
    };
    // Key k stands in column k % 13 and row k / 13, at x = -9 + 1.5 x column and y = 2.4 - 1.2 x
    // row. Key 55 is column 3 of row 4, so x = -9 + 4.5 = -4.5 and y = 2.4 - 4.8 = -2.4.
    const Case cases[] = {
        {true, 0, 'A', -9.0f, 2.4f},     {true, 12, 'M', 9.0f, 2.4f},
        {true, 13, 'N', -9.0f, 1.2f},    {true, 26, '0', -9.0f, 0.0f},
        {true, 36, '_', 6.0f, 0.0f},     {true, 39, ',', -9.0f, -1.2f},
        {true, 45, '-', 0.0f, -1.2f},    {true, 55, '*', -4.5f, -2.4f},
        {true, 64, '_', 9.0f, -2.4f},    {false, 0, 'a', -9.0f, 2.4f},
        {false, 25, 'z', 9.0f, 1.2f},    {false, 35, '9', 4.5f, 0.0f},
        {false, 52, '\'', -9.0f, -2.4f}, {false, 63, '`', 7.5f, -2.4f},
    };
    const std::vector<MessageVertex> upper =
        BufferVertices(text.keyboardUpper, MessageText::kKeyboardVertices);
    const std::vector<MessageVertex> lower =
        BufferVertices(text.keyboardLower, MessageText::kKeyboardVertices);
    for (const Case& c : cases) {
        const std::string what = std::string(c.upper ? "upper " : "lower ") +
                                 std::to_string(c.key) + " '" + c.character + "'";
        const MessageVertex* quad = &(c.upper ? upper : lower)[static_cast<size_t>(4 * c.key)];
        GlyphRect glyph;
        ASSERT_TRUE(MessageText::GetGlyph(static_cast<uint8_t>(c.character), glyph)) << what;
        EXPECT_NEAR((quad[0].x + quad[1].x) / 2.0f, c.x, kTol) << what;
        // A key is one unit high and its glyph's texel width / 24 wide, so characters of different
        // widths keep their proportions around the same centre.
        EXPECT_NEAR(quad[1].x - quad[0].x, (glyph.right - glyph.left) / 24.0f, kTol) << what;
        EXPECT_NEAR(quad[0].y, c.y + 0.5f, kTol) << what;
        EXPECT_NEAR(quad[3].y, c.y - 0.5f, kTol) << what;
        EXPECT_FLOAT_EQ(quad[0].u, glyph.left / 1024.0f) << what;
        EXPECT_FLOAT_EQ(quad[3].v, glyph.bottom / 512.0f) << what;
        EXPECT_EQ(quad[2].colour, 0xFFFFFFFFu) << what;
        EXPECT_EQ(quad[1].nz, -1.0f) << what;
    }
}

TEST_F(MessageKeyboardTest, APageDrawsItsFirst64KeysAtTheWorldMatrix) {
    Matrix world;
    MatrixScratch::Translate(world, 1, 2, 3);
    for (bool upper : {true, false}) {
        const std::string what = upper ? "upper" : "lower";
        const size_t before = Device().Draws().size();
        text.DrawKeyboard3D(world, upper);
        ASSERT_EQ(Device().Draws().size(), before + 1) << what;
        const RecordedDraw& draw = Device().Draws().back();
        EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip) << what;
        // Six indices a key, without the last two, give 6 x 64 - 2 = 382. A strip has two
        // triangles fewer than it has indices, hence 380.
        EXPECT_EQ(draw.primitiveCount, 380u) << what;
        EXPECT_EQ(draw.stride, sizeof(MessageVertex)) << what;
        EXPECT_EQ(draw.world, world) << what;
        ASSERT_EQ(draw.indices.size(), 382u) << what;
        EXPECT_EQ(*std::max_element(draw.indices.begin(), draw.indices.end()), 255u)
            << what << ": the 65th key stays undrawn";
        const uint32_t page = upper ? text.keyboardUpper : text.keyboardLower;
        const std::vector<MessageVertex> expected =
            BufferVertices(page, MessageText::kKeyboardVertices);
        // The buffer holds every key (the lock above reads them all); the draw reads the
        // vertices of the first 64 keys and no further.
        ASSERT_EQ(draw.vertices.size(), sizeof(MessageVertex) * 256);
        EXPECT_EQ(std::memcmp(draw.vertices.data(), expected.data(), draw.vertices.size()), 0)
            << what;
    }
}

}  // namespace
}  // namespace bex
