/*
 * Checks a fixed pool of quads that is refilled each frame and drawn in groups chosen by key.
 * AddQuad hands out the next quad, the caller fills in its key, texture and vertices, and Flush
 * draws the quads of one key, with flags that choose the vertex layout and the number of triangles
 * per quad. Flushed quads get key 0 but keep their place until BeginFrame empties the pool. The
 * last test covers the batcher's projection of world points into the scene texture, which depends
 * on the camera set on the graphics device.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/GraphicsTestSupport.h"
#include "engine/device/QuadBatcher.h"
#include "engine/textures/TextureEntry.h"

namespace bex::test {
namespace {

class QuadBatcherTest : public GraphicsTest {
protected:
    QuadBatcherTest() {
        for (TextureEntry& entry : textures_) {
            // A constructor cannot use a fatal ASSERT, so a failed creation is only reported here.
            EXPECT_EQ(
                Device().CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed, entry.texture),
                DeviceResult::Ok);
        }
        Batcher().BeginFrame();
    }

    QuadBatcher& Batcher() { return game_.Game().quads; }
    // A quad whose vertices carry its number in x.
    Quad* Add(uint8_t key, const TextureEntry* texture, float number) {
        Quad* quad = Batcher().AddQuad();
        EXPECT_NE(quad, nullptr);
        // The EXPECT above does not stop the function, so a refused quad has to be caught before
        // it is written to.
        if (!quad) return nullptr;
        quad->key = key;
        quad->texture = texture;
        // Fills all six vertices, enough for two triangles, although a flush without kTwoTriangles
        // draws only the first three. The vertex number goes into y.
        for (int v = 0; v < 6; ++v) {
            quad->vertices[v] = {number, float(v), 0.5f, 0xFF00FF00u, 0.25f, 0.75f};
        }
        return quad;
    }
    // The numbers of the quads in a draw, one per quad.
    static std::vector<float> QuadsIn(const RecordedDraw& draw, uint32_t verticesPerQuad) {
        std::vector<float> numbers;
        // Steps from the first vertex of one quad to that of the next: 3 * 28 = 84 bytes for
        // textured quads, or 168 when each is drawn as two triangles.
        const size_t quadBytes = size_t{verticesPerQuad} * draw.stride;
        for (size_t at = 0; at < draw.vertices.size(); at += quadBytes) {
            float x;
            std::memcpy(&x, draw.vertices.data() + at, 4);
            numbers.push_back(x);
        }
        return numbers;
    }
    size_t DrawCount() { return Device().Draws().size(); }

    // Quads point at these entries, so they are kept in the fixture, where they outlast every
    // flush of a test.
    TextureEntry textures_[3];
};

TEST_F(QuadBatcherTest, TexturedQuadsAreDrawnOncePerTextureInOrderOfFirstAppearance) {
    for (uint32_t flags :
         {QuadBatcher::kTexturedWorld, QuadBatcher::kTexturedWorld | QuadBatcher::kTwoTriangles}) {
        SCOPED_TRACE(testing::Message() << "flags " << flags);
        Batcher().BeginFrame();
        const TextureEntry* t1 = &textures_[0];
        const TextureEntry* t2 = &textures_[1];
        const TextureEntry* t3 = &textures_[2];
        // Quads 0 and 3 share a texture but are not adjacent, so grouping has to gather them
        // across the others.
        Add(5, t1, 0);
        Add(5, t2, 1);
        Add(6, t1, 2);  // another key stays
        Add(5, t1, 3);
        Add(5, t3, 4);
        const size_t before = DrawCount();
        Batcher().Flush(5, flags);
        const auto& draws = Device().Draws();
        ASSERT_EQ(draws.size() - before, 3u);
        const uint32_t perQuad = (flags & QuadBatcher::kTwoTriangles) ? 6 : 3;
        const uint32_t triangles = perQuad / 3;
        // Draws follow the first use of each texture, and quads keep their order inside a draw:
        // the first texture has quads 0 and 3, the second quad 1, the third quad 4.
        const std::vector<float> expected[] = {{0, 3}, {1}, {4}};
        for (size_t i = 0; i < 3; ++i) {
            const RecordedDraw& draw = draws[before + i];
            EXPECT_EQ(draw.call, "DrawPrimitiveUP");
            EXPECT_EQ(draw.type, PrimitiveType::TriangleList);
            EXPECT_EQ(draw.stride, 28u);
            EXPECT_EQ(draw.fvf, Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1);
            // The first draw has two quads, so 2 primitives with one triangle each and 4 with two.
            EXPECT_EQ(draw.primitiveCount, expected[i].size() * triangles);
            EXPECT_EQ(QuadsIn(draw, perQuad), expected[i]);
        }
        // The texture of the last group stays bound after the flush.
        EXPECT_EQ(Device().GetTexture(0), t3->texture);
        // Only quads of the flushed key are reset to 0; the one with key 6 still waits for its own
        // flush.
        EXPECT_EQ(Batcher().QuadAt(2).key, 6);
        for (uint32_t i : {0u, 1u, 3u, 4u})
            EXPECT_EQ(Batcher().QuadAt(i).key, 0);
        // Flushing does not give quads back; the frame's count stays.
        EXPECT_EQ(Batcher().Count(), 5u);
    }
}

TEST_F(QuadBatcherTest, StagedVerticesCarryAZeroSpecularColour) {
    struct Case {
        uint32_t flags;
        uint32_t stride;
        uint32_t fvf;
        std::vector<uint32_t> words;  // the first vertex, word by word
    };
    const uint32_t half = FloatBits(0.5f);
    // The stride is the word count times 4: 7 words make 28, 6 make 24 and 5 make 20. The
    // screen-space layout gains a 1.0 after the position, and only the textured one carries u and
    // v. The second word is 0 because y holds the vertex number.
    const Case cases[] = {
        {QuadBatcher::kTexturedWorld,
         28,
         Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1,
         {FloatBits(7), 0, half, 0xFF00FF00u, 0, FloatBits(0.25f), FloatBits(0.75f)}},
        {QuadBatcher::kScreenSpace,
         24,
         Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular,
         {FloatBits(7), 0, half, FloatBits(1.0f), 0xFF00FF00u, 0}},
        {0,
         20,
         Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular,
         {FloatBits(7), 0, half, 0xFF00FF00u, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        Batcher().BeginFrame();
        // The two quads have different textures, so the number of draws tells whether a flush
        // groups by texture. Textured, they make two draws of one primitive; otherwise a single
        // draw of two.
        Add(1, &textures_[0], 7);
        Add(1, &textures_[1], 8);
        const size_t before = DrawCount();
        Batcher().Flush(1, c.flags);
        const bool perTexture = c.flags & QuadBatcher::kTexturedWorld;
        ASSERT_EQ(DrawCount() - before, perTexture ? 2u : 1u);
        const RecordedDraw& draw = Device().Draws()[before];
        EXPECT_EQ(draw.stride, c.stride);
        EXPECT_EQ(draw.fvf, c.fvf);
        EXPECT_EQ(draw.primitiveCount, perTexture ? 1u : 2u);
        std::vector<uint32_t> words(c.words.size());
        std::memcpy(words.data(), draw.vertices.data(), words.size() * 4);
        EXPECT_EQ(words, c.words);
        if (!perTexture) {
            // An untextured flush must leave no texture on stage 0, even though its quads carry
            // one.
            EXPECT_EQ(Device().GetTexture(0), nullptr);
        }
    }
}

TEST_F(QuadBatcherTest, QuadsWithoutATextureAndQuadsOfKeyZeroAreNeverDrawn) {
    Add(3, nullptr, 0);
    Add(3, nullptr, 1);
    Add(0, &textures_[0], 2);
    const size_t before = DrawCount();
    // Quads without a texture are skipped by the draw but still used up: their keys become 0 like
    // those of drawn quads.
    Batcher().Flush(3, QuadBatcher::kTexturedWorld);
    EXPECT_EQ(Batcher().QuadAt(0).key, 0);
    EXPECT_EQ(Batcher().QuadAt(1).key, 0);
    // Key 0 marks a quad that is not waiting to be drawn, so flushing it draws nothing with either
    // layout, even for the quad that has a texture.
    Batcher().Flush(0, QuadBatcher::kTexturedWorld);
    Batcher().Flush(0, 0);
    EXPECT_EQ(DrawCount(), before);
}

TEST_F(QuadBatcherTest, TheQuadAfterTheLastOfAFrameIsRefused) {
    for (uint32_t i = 0; i < QuadBatcher::kQuadCount; ++i)
        ASSERT_NE(Batcher().AddQuad(), nullptr) << i;
    // A full pool returns null instead of reusing a quad, so callers must check the result.
    EXPECT_EQ(Batcher().AddQuad(), nullptr);
    EXPECT_EQ(Batcher().HighestCount(), QuadBatcher::kQuadCount);
    Batcher().BeginFrame();
    EXPECT_EQ(Batcher().Count(), 0u);
    Quad* quad = Batcher().AddQuad();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->texture, nullptr);
    // BeginFrame resets the current count but not the highest one, which still shows the full pool
    // after a single new quad.
    EXPECT_EQ(Batcher().HighestCount(), QuadBatcher::kQuadCount);
}

TEST_F(QuadBatcherTest, FullPoolFlushedAsTwoTrianglesFitsTheStaging) {
    // The shared texture puts the whole pool into one draw. Six vertices of 28 bytes per quad is
    // the largest of the layouts tested here, so this is the most staging room a flush in these
    // tests needs.
    for (uint32_t i = 0; i < QuadBatcher::kQuadCount; ++i)
        Add(9, &textures_[0], float(i));
    const size_t before = DrawCount();
    Batcher().Flush(9, QuadBatcher::kTexturedWorld | QuadBatcher::kTwoTriangles);
    ASSERT_EQ(DrawCount(), before + 1);
    EXPECT_EQ(Device().Draws().back().primitiveCount, 2 * QuadBatcher::kQuadCount);
    EXPECT_EQ(Device().Draws().back().vertices.size(), size_t{QuadBatcher::kQuadCount} * 6 * 28);
}

TEST_F(QuadBatcherTest, ProjectsIntoTheSceneTextureSpace) {
    GraphicsDevice& graphics = Graphics();
    struct Case {
        Vec3 point;
        bool projected;
        float x, y;
    };
    // Eye at (0, 0, -10) looking at the origin: x / w = 2.7124335 * x / 10 for a point at z 0.
    const Case cases[] = {
        {{0, 0, 0}, true, 256.0f, 256.0f},
        {{1, 0, 0}, true, (0.27124335f + 1.0f) * 256.0f, 256.0f},
        {{0, 1, 0}, true, 256.0f, 256.0f - 0.34874146f * 256.0f},
        {{0, 0, -10}, false, 0, 0},  // at the eye
        {{0, 0, -20}, false, 0, 0},  // behind it
        {{5, 3, -10}, false, 0, 0},  // in the eye's plane
    };
    graphics.eye = {0, 0, -10};
    graphics.target = {0, 0, 0};
    // The view is rebuilt after the eye and target change, and BeginFrame follows it before any
    // point is projected.
    graphics.SetView();
    Batcher().BeginFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        // This form passes its argument and result through members. The result is cleared first so
        // that a value from the previous case cannot pass for this one.
        Batcher().projectInput = c.point;
        Batcher().projected = {};
        EXPECT_EQ(Batcher().ProjectToScreen(), c.projected);
        if (!c.projected) continue;
        EXPECT_NEAR(Batcher().projected.x, c.x, 1e-3f);
        EXPECT_NEAR(Batcher().projected.y, c.y, 1e-3f);
        // For a plane at z 0 seen from z -10, w is the distance along the view, 10.
        EXPECT_NEAR(Batcher().projected.w, 10.0f, 1e-4f);
    }

    // The game's own camera: its look-at target lands in the middle too.
    graphics.eye = {1, 100, -100};
    graphics.SetView();
    Batcher().BeginFrame();
    ScreenPoint centre;
    // This overload takes the point and the result as arguments. The target is still the origin
    // set above; only the eye has moved.
    ASSERT_TRUE(Batcher().ProjectToScreen(graphics.target, centre));
    EXPECT_NEAR(centre.x, 256.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 256.0f, 1e-3f);
}

}  // namespace
}  // namespace bex::test
