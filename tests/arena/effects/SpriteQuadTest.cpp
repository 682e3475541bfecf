/*
 * Exercises one textured quad as an animated sprite: its clock, its vertices, its draw call and
 * its hold on a vertex buffer. SetUp creates the buffers and writes pivot and colour into them,
 * Update turns time into a frame number, and Draw builds the world matrix and binds that frame's
 * texture. Size and rotation enter only through the matrix, so they can change without rewriting
 * vertices. A quad is moved, not shared, so that one object at a time holds the buffer handle.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "EffectPartsSupport.h"
#include "arena/effects/Billboard.h"
#include "arena/effects/SpriteQuad.h"
#include "engine/textures/TextureEntry.h"

namespace bex::test {
namespace {

// Builds a white quad of size 1 that is ready to play. It is marked alive by hand because Update
// does nothing for a quad that is not, as the dead case further down shows.
SpriteQuad PlayingQuad(const TextureList& list, float cycleTime, int loops) {
    SpriteQuad quad;
    SpriteQuad::SetUp(&quad, 1, &list, 0xFFFFFFFFu, 1.0f, 1.0f, 0.0f, 0.0f, cycleTime, loops);
    quad.alive = 1;
    return quad;
}

TEST(SpriteQuad, PlaysItsFramesOverTheCycleTime) {
    FramesWorld world(8);
    // One update of dt, followed by the state expected after it. Steps of a case run on the same
    // quad, so each row builds on the one before.
    struct Step {
        float dt;
        int frame;
        float clock;
        bool alive;
        int loopsDone;
    };
    struct Case {
        const char* name;
        // The number of passes before the quad dies; 0 plays without end and leaves loopsDone at
        // 0.
        int loops;
        std::vector<Step> steps;
    };
    // The frame is the clock's share of the cycle times the eight frames, cut to a whole number:
    // 0.99 x 8 = 7.92 gives 7. In the two-pass case 1.25 wraps to 0.25 (frame 2), 0.75 gives frame
    // 6, and the next 1.25 ends the last pass, so the clock is pinned at 1.0 instead of wrapping.
    const Case cases[] = {
        {"one pass dies past the cycle, holding the last frame",
         1,
         {{0.5f, 4, 0.5f, true, 0},
          {0.49f, 7, 0.99f, true, 0},
          {0.02f, 7, 1.0f, false, 1},
          {0.5f, 7, 1.0f, false, 1}}},
        {"endless wraps the clock", 0, {{0.5f, 4, 0.5f, true, 0}, {0.75f, 2, 0.25f, true, 0}}},
        {"two passes",
         2,
         {{1.25f, 2, 0.25f, true, 1}, {0.5f, 6, 0.75f, true, 1}, {0.5f, 7, 1.0f, false, 2}}},
        {"a step of many cycles", 0, {{1000.5f, 4, 0.5f, true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteQuad quad = PlayingQuad(world.frames, 1.0f, c.loops);
        for (const Step& step : c.steps) {
            EXPECT_EQ(quad.Update(step.dt), step.alive);
            EXPECT_EQ(quad.frame, step.frame);
            EXPECT_NEAR(quad.clock, step.clock, 1e-4f);
            EXPECT_EQ(quad.alive != 0, step.alive);
            EXPECT_EQ(quad.loopsDone, step.loopsDone);
        }
    }
}

TEST(SpriteQuad, CycleTimeZeroStepsOneFrameAnUpdateAndWraps) {
    FramesWorld world(8);
    SpriteQuad quad = PlayingQuad(world.frames, 0.0f, 1);
    std::vector<int> seen;
    // A cycle time of 0 ignores dt, the clock and the pass count. The frame moves on before it is
    // read, so the list begins with 1, and the eighth update wraps from 7 to 0.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(quad.Update(1.0f / 60.0f));
        seen.push_back(quad.frame);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2}));
    EXPECT_EQ(quad.clock, 0.0f);
    EXPECT_EQ(quad.alive, 1);
}

TEST(SpriteQuad, WithoutFramesIsNeitherUpdatedNorDrawn) {
    FramesWorld world(1);
    TextureList empty;
    struct Case {
        const char* name;
        const TextureList* list;
        float cycleTime;
        uint8_t alive;
    };
    // The empty list is tried with both kinds of timing, since stepping would have to wrap by a
    // count of zero and timed play would have no frame to pick.
    const Case cases[] = {
        {"no list", nullptr, 1.0f, 1},
        {"an empty list, stepping", &empty, 0.0f, 1},
        {"an empty list, timed", &empty, 1.0f, 1},
        {"dead", &world.frames, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteQuad quad;
        SpriteQuad::SetUp(&quad, 1, c.list, 0xFFFFFFFFu, 1, 1, 0, 0, c.cycleTime, 1);
        quad.alive = c.alive;
        const size_t drawsBefore = world.Device().Draws().size();
        EXPECT_FALSE(quad.Update(0.5f));
        EXPECT_EQ(quad.frame, 0);
        EXPECT_EQ(quad.clock, 0.0f);
        // The dead quad does have a frame to show, so only the quads without frames are held to
        // drawing nothing.
        if (c.list != &world.frames) {
            quad.Draw();
            EXPECT_EQ(world.Device().Draws().size(), drawsBefore);
        }
    }
}

TEST(SpriteQuad, SetUpMakesTheSecondQuadLargerAndSlower) {
    FramesWorld world(2);
    std::array<SpriteQuad, 2> quads;
    // The colour goes in packed, is kept as separate components and must pack back to the same
    // value. The size of 10 by 20 must not show up in the vertices.
    EXPECT_TRUE(SpriteQuad::SetUp(quads.data(), 2, &world.frames, 0x80FF4000u, 10.0f, 20.0f, 0.5f,
                                  -0.25f, 1.5f, 3));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SpriteQuad& quad = quads[static_cast<size_t>(i)];
        ASSERT_NE(quad.vertexBuffer, 0u);
        EXPECT_EQ(quad.textures, &world.frames);
        EXPECT_FLOAT_EQ(quad.width, 10.0f + 0.1f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(quad.height, 20.0f + 0.1f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(quad.cycleTime, 1.5f + 0.1f * static_cast<float>(i));
        EXPECT_EQ(quad.loops, 3);
        EXPECT_EQ(PackHallColour(quad.colour), 0x80FF4000u);

        const std::vector<QuadVertex> vertices = BufferVertices(quad.vertexBuffer, 4);
        ASSERT_EQ(vertices.size(), 4u);
        // The plain quad runs from -1 to 1 on both axes and the pivot is added to it: x becomes
        // -0.5 and 1.5, y becomes -1.25 and 0.75. The order zigzags as a triangle strip needs, and
        // v is 1 along the bottom edge.
        const float corners[4][4] = {
            {-0.5f, -1.25f, 0, 1}, {-0.5f, 0.75f, 0, 0}, {1.5f, -1.25f, 1, 1}, {1.5f, 0.75f, 1, 0}};
        for (size_t v = 0; v < 4; ++v) {
            EXPECT_FLOAT_EQ(vertices[v].x, corners[v][0]) << v;
            EXPECT_FLOAT_EQ(vertices[v].y, corners[v][1]) << v;
            EXPECT_EQ(vertices[v].z, 0.0f);
            EXPECT_EQ(vertices[v].u, corners[v][2]) << v;
            EXPECT_EQ(vertices[v].v, corners[v][3]) << v;
            EXPECT_EQ(vertices[v].diffuse, 0x80FF4000u) << v;
        }
    }
}

TEST(SpriteQuad, DrawTurnsScalesFacesAndPlacesTheFrame) {
    FramesWorld world(8);
    RecordingDevice& device = world.Device();
    SpriteQuad::SetStates();
    // Adding the source, weighted by its alpha, onto the background does not depend on the order
    // of the quads, and with depth writes off they do not hide one another.
    EXPECT_EQ(device.State()[RenderState::SrcBlend], static_cast<uint32_t>(BlendFactor::SrcAlpha));
    EXPECT_EQ(device.State()[RenderState::DestBlend], static_cast<uint32_t>(BlendFactor::One));
    EXPECT_EQ(device.State()[RenderState::ZFunc], static_cast<uint32_t>(CompareFunc::LessEqual));
    EXPECT_EQ(device.State()[RenderState::ZWriteEnable], 0u);

    const Matrix billboard = Matrix::RotationY(0.3f);
    world.State().billboard = billboard;
    SpriteQuad quad;
    SpriteQuad::SetUp(&quad, 1, &world.frames, 0xC0102030u, 2.0f, 3.0f, 0, 0, 1.0f, 1);
    quad.position = Vec3{1.0f, 2.0f, 3.0f};
    quad.frame = 12;  // past the list: drawn as, and kept at, the last frame

    struct Case {
        float rotation;
        Matrix turn;
    };
    // The second pass starts from the frame that the first Draw wrote back, so the clamp to 7 has
    // to leave a valid frame alone.
    for (const Case& c : {Case{0.0f, Matrix::Identity()}, Case{0.5f, Matrix::RotationZ(0.5f)}}) {
        SCOPED_TRACE(c.rotation);
        quad.rotation = c.rotation;
        const size_t before = device.Draws().size();
        quad.Draw();
        ASSERT_EQ(device.Draws().size(), before + 1);
        const RecordedDraw& draw = device.Draws().back();
        EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
        EXPECT_EQ(draw.primitiveCount, 2u);
        // Three floats of position, a packed colour and two floats of texture coordinates: 12 + 4
        // + 8 = 24 bytes.
        EXPECT_EQ(draw.stride, 24u);
        // The leftmost matrix acts first: turn in the quad's own plane, stretch, face the camera,
        // then move. With the translation any earlier, the billboard would swing the position
        // around the origin.
        ExpectNear(draw.world, c.turn * Matrix::Scaling(2.0f, 3.0f, 1.0f) * billboard *
                                   Matrix::Translation(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(quad.frame, 7);
        EXPECT_EQ(device.GetTexture(0), world.frames.At(7)->texture);
        EXPECT_EQ(device.State()[RenderState::TextureFactor], 0xC0102030u);
        // With border addressing a coordinate outside 0 to 1 does not bring in the opposite edge
        // of the frame.
        EXPECT_EQ(device.State().Stage(0, TextureStageState::AddressU),
                  static_cast<uint32_t>(TextureAddress::Border));
        EXPECT_EQ(device.State().Stage(0, TextureStageState::AddressV),
                  static_cast<uint32_t>(TextureAddress::Border));
    }
}

TEST(SpriteQuad, MovingHandsTheBufferOver) {
    FramesWorld world(1);
    SpriteQuad a;
    a.CreateBuffer();
    const uint32_t handle = a.vertexBuffer;
    ASSERT_NE(handle, 0u);

    SpriteQuad b(std::move(a));
    // The emptied handle leaves the buffer with a single owner, so the old quad can no longer
    // release or write it.
    EXPECT_EQ(a.vertexBuffer, 0u);
    EXPECT_EQ(b.vertexBuffer, handle);

    SpriteQuad c;
    c.CreateBuffer();
    // Kept so that the buffer c held before the assignment can be tested once no quad refers to
    // it.
    uint32_t replaced = c.vertexBuffer;
    c = std::move(b);
    EXPECT_EQ(c.vertexBuffer, handle);
    EXPECT_EQ(b.vertexBuffer, 0u);
    void* data = nullptr;
    EXPECT_NE(Engine().graphics.LockVertexBuffer(replaced, 0, 0, &data, 0), DeviceResult::Ok)
        << "the buffer the move replaced is released";

    // Init puts the settings back to their defaults but must keep the handle; clearing it would
    // lose a buffer that nothing else refers to.
    c.Init();
    EXPECT_EQ(c.vertexBuffer, handle);
    EXPECT_EQ(c.loops, 1);
    EXPECT_EQ(c.width, 1.0f);
    c.ReleaseBuffer();
    EXPECT_EQ(c.vertexBuffer, 0u);
    // Both write into the vertices, so without a buffer they report failure.
    EXPECT_FALSE(c.SetPivot());
    EXPECT_FALSE(c.ApplyColour());
}

}  // namespace
}  // namespace bex::test
