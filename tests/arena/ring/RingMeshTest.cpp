/*
 * Checks the geometry a ring holds as soon as its test world is built: the mat grid, the skirt,
 * the rope tubes and the matrices that place the ropes. Expected positions are written out as
 * numbers or simple formulas, so a change in vertex order shows up as well as a change in size.
 * Only the rope tube test runs a frame, to show that the first update is what makes the ropes
 * drawable.
 */
#include <gtest/gtest.h>

#include <array>

#include "arena/ring/RingMotionWorld.h"

namespace bex::test {
namespace {

TEST(RingMesh, MatGridSpansTheMatWithTheTextureOnce) {
    struct Case {
        int i, j;
        float x, z, u, v;
    };
    // x and u follow j, while z and v follow i, with v running backwards. The grid step is 66.8 /
    // 3 = 22.2667, so i 1, j 2 gives x = -33.4 + 2 x 22.2667 = 11.1333, z = -11.1333, u = 2/3 and
    // v = 1 - 1/3. This is the case that would catch swapped axes, since the other two lie on the
    // diagonal.
    const std::array<Case, 3> cases = {{
        {1, 2, 11.133336f, -11.133332f, 2.0f / 3.0f, 2.0f / 3.0f},
        {0, 0, -33.4f, -33.4f, 0.0f, 1.0f},
        {3, 3, 33.4f, 33.4f, 1.0f, 0.0f},
    }};
    RingMotionWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "i " << c.i << " j " << c.j);
        const RingVertex& vertex = world.ring.matVertices[static_cast<size_t>(4 * c.i + c.j)];
        EXPECT_NEAR(vertex.x, c.x, 1e-5f);
        EXPECT_EQ(vertex.y, 0.0f);
        EXPECT_NEAR(vertex.z, c.z, 1e-5f);
        EXPECT_NEAR(vertex.u, c.u, 1e-6f);
        EXPECT_NEAR(vertex.v, c.v, 1e-6f);
        EXPECT_EQ(vertex.diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(vertex.specular, 0u);
    }
}

TEST(RingMesh, SkirtHangsInFivePairsAcrossTheSide) {
    RingMotionWorld world;
    const auto& skirt = world.ring.skirtVertices;
    // Even vertices lie on the positive z edge and odd ones on the negative. At k = 4 the height
    // is -1.6 - 10.4 = -12 and v is 0.25 + 0.75 = 1, the values checked again after the loop.
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const RingVertex& near = skirt[2 * k];
        const RingVertex& far = skirt[2 * k + 1];
        EXPECT_EQ(near.x, 0.0f);
        EXPECT_NEAR(near.y, -1.6f - 2.6f * static_cast<float>(k), 1e-5f);
        EXPECT_EQ(near.y, far.y);
        EXPECT_EQ(near.z, 34.5314f);
        EXPECT_EQ(far.z, -34.5314f);
        EXPECT_EQ(near.u, 0.0f);
        EXPECT_EQ(far.u, 1.0f);
        // An exact comparison holds because 0.25 and 0.1875 have exact binary forms; the heights
        // do not, so they get a tolerance.
        EXPECT_EQ(near.v, 0.25f + 0.1875f * static_cast<float>(k));
        EXPECT_EQ(near.v, far.v);
    }
    EXPECT_NEAR(skirt[9].y, -12.0f, 1e-5f);
    EXPECT_EQ(skirt[9].v, 1.0f);
}

// Vertices 1 and 15 belong to the first and last rings of five. The starting tube runs from z =
// -31 to 155, well past the rope's end at 31, so it must stay undrawn until an update has
// rewritten it.
TEST(RingMesh, EveryRopeStartsAsTheSameTubeAndIsNotDrawnBeforeItsFirstUpdate) {
    RingMotionWorld world;
    for (const Ring::RopeRecord& rope : world.ring.ropes) {
        EXPECT_EQ(rope.vertices[1].x, 0.2f);
        EXPECT_EQ(rope.vertices[1].y, 0.0f);
        EXPECT_EQ(rope.vertices[1].z, -31.0f);
        EXPECT_EQ(rope.vertices[1].u, 0.75f * -31.0f);
        EXPECT_EQ(rope.vertices[1].v, 0.75f);
        EXPECT_EQ(rope.vertices[15].y, 0.2f);
        EXPECT_EQ(rope.vertices[15].z, 155.0f);
        EXPECT_EQ(rope.vertices[19].v, 1.5f);
        EXPECT_EQ(rope.triangleCount, 0u);
    }
    // The first update raises the count to 24, which is the rope's 72 indices taken three at a
    // time.
    world.ring.Frame();
    for (const Ring::RopeRecord& rope : world.ring.ropes)
        EXPECT_EQ(rope.triangleCount, 24u);
}

// Each rope's frame: its middle on its side's rope line at its height, local x pointing at the
// ring's centre and the rope's far end (local z = 31) at the corner after its side.
TEST(RingMesh, RopePlacementsPutEachRopeOnItsSide) {
    // Sides run in the order x = -31, z = 31, x = 31, z = -31, and each corner is shared with the
    // side that follows.
    const std::array<Vec3, 4> middles = {{{-31, 0, 0}, {0, 0, 31}, {31, 0, 0}, {0, 0, -31}}};
    const std::array<Vec3, 4> corners = {{{-31, 0, 31}, {31, 0, 31}, {31, 0, -31}, {-31, 0, -31}}};
    const std::array<float, 3> heights = {24.3f, 20.2f, 16.1f};
    RingMotionWorld world;
    // Ropes are numbered three to a side, highest first. Rope 7 is on side 7 / 3 = 2 at height
    // index 7 % 3 = 1, so its middle is (31, 20.2, 0) and its far end (31, 20.2, -31).
    for (int rope = 0; rope < Ring::kRopes; ++rope) {
        SCOPED_TRACE(rope);
        const Matrix& placement = world.ring.ropes[static_cast<size_t>(rope)].placement;
        const float y = heights[static_cast<size_t>(rope % 3)];
        const Vec3 middle = middles[static_cast<size_t>(rope / 3)];
        const Vec3 corner = corners[static_cast<size_t>(rope / 3)];
        // The three points pin down the position and the directions of local x and z; a rope
        // turned end for end would miss its corner.
        ExpectNearVec(TransformCoord({0, 0, 0}, placement), {middle.x, y, middle.z});
        ExpectNearVec(TransformCoord({31, 0, 0}, placement), {0, y, 0});
        ExpectNearVec(TransformCoord({0, 0, 31}, placement), {corner.x, y, corner.z});
    }
}

}  // namespace
}  // namespace bex::test
