/*
 * Checks the nine light strips that run down the ramp. Each strip has a level and a signed speed:
 * SetMode chooses the pattern of levels and the direction, and SetSpeed chooses the size of the
 * step. Frame moves the levels, but only while the hall is fully lit, and writes colour times
 * level times scene light into the vertices. Draw then sends all strips in one call.
 */
#include <gtest/gtest.h>

#include <array>

#include "RigTestSupport.h"
#include "arena/ArenaObjects.h"

namespace bex::test {
namespace {

class StageLoopsTest : public ::testing::Test {
protected:
    // Init is asserted in SetUp and not in a constructor, because a fatal failure here makes
    // GoogleTest skip the test body.
    void SetUp() override { ASSERT_TRUE(loops.Init()); }

    ModelGame world;
    StageLoops& loops = world.Game().hall.loops;
};

TEST_F(StageLoopsTest, LoopFourSpansTheRampMiddleFromTheStageDown) {
    // A strip has six vertices, two triangles without shared corners, so strip 4 starts at vertex
    // 24.
    const ColouredVertex* quad = &loops.vertices[4 * 6];
    // Top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left.
    EXPECT_FLOAT_EQ(quad[0].x, -2.7777788f);
    // The edges are not quite mirror images. EXPECT_FLOAT_EQ allows four units in the last place,
    // about 0.000001 here, so the difference has to be written out.
    EXPECT_FLOAT_EQ(quad[1].x, 2.7777765f);
    for (int k : {0, 1, 3}) {
        EXPECT_FLOAT_EQ(quad[k].y, 20.07f);
        EXPECT_FLOAT_EQ(quad[k].z, 260.0f);
        EXPECT_EQ(quad[k].v, 0.0f);
    }
    for (int k : {2, 4, 5}) {
        EXPECT_FLOAT_EQ(quad[k].y, 2.045f);
        EXPECT_FLOAT_EQ(quad[k].z, 114.72f);
        EXPECT_EQ(quad[k].v, 11.0f);
    }
    EXPECT_EQ(quad[5].x, quad[0].x);
    EXPECT_EQ(quad[2].x, quad[1].x);
    EXPECT_EQ(quad[0].u, 0.0f);
    EXPECT_EQ(quad[1].u, 0.5f);
}

TEST_F(StageLoopsTest, ModesSetTheirLevelsAndDirection) {
    struct Case {
        int mode;
        std::array<float, 9> levels;
        float sign;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.0f},
        {2, {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f}, -1.0f},
        {5, {0.2f, 0.4f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.4f, 0.2f}, -1.0f},
        {6, {1, 0, 1, 0, 1, 0, 1, 0, 1}, -1.0f},
        {7, {1, 1, 1, 0, 0, 0, 1, 1, 1}, -1.0f},
    };
    // The speed step is chosen once. It must outlast mode 0, which sets the speeds to 0, so that
    // mode 2 can still use 0.05.
    loops.SetSpeed(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        loops.SetMode(c.mode);
        EXPECT_EQ(loops.mode, c.mode);
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_FLOAT_EQ(loops.levels[i], c.levels[i]);
            EXPECT_FLOAT_EQ(loops.speeds[i], c.sign * 0.05f);
        }
    }
}

TEST_F(StageLoopsTest, ModesAboveTenAreIgnored) {
    loops.SetMode(6);
    const auto levels = loops.levels;
    const auto speeds = loops.speeds;
    // A refused mode must leave the mode, levels and speeds of mode 6 untouched. The value -1
    // tests the lower end, and 65535 is the same bits in an unsigned 16-bit number.
    for (int mode : {11, 255, 65535, -1}) {
        loops.SetMode(mode);
        EXPECT_EQ(loops.mode, 6) << mode;
        EXPECT_EQ(loops.levels, levels) << mode;
        EXPECT_EQ(loops.speeds, speeds) << mode;
    }
    // Mode 10 is the last one accepted, and it stops the strips.
    loops.SetMode(10);
    EXPECT_EQ(loops.mode, 10);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(loops.speeds[i], 0.0f);
}

// SetSpeed changes only the size of the step. Mode 1 runs downwards, so step 2 gives -0.02. After
// SetDirection(0) the sign is positive, so step 1 gives 0.01. Step 5 does not exist and changes
// nothing.
TEST_F(StageLoopsTest, SpeedStepsKeepTheSignOfLoopZero) {
    loops.SetMode(1);
    loops.SetSpeed(2);
    for (float speed : loops.speeds)
        EXPECT_FLOAT_EQ(speed, -0.02f);
    loops.SetDirection(0);
    loops.SetSpeed(1);
    for (float speed : loops.speeds)
        EXPECT_FLOAT_EQ(speed, 0.01f);
    loops.SetSpeed(5);
    for (float speed : loops.speeds)
        EXPECT_FLOAT_EQ(speed, 0.01f);
}

TEST_F(StageLoopsTest, AFadingSceneDimsTheLoopsWithoutMovingThem) {
    // Mode 2 with step 4 would move the levels on the next Frame, so unchanged levels prove that a
    // half-lit hall holds them still.
    world.Game().hall.sceneLightLevel = 0.5f;
    loops.SetSpeed(4);
    loops.SetMode(2);
    loops.SetColour(1, kHallColourPresets[4]);
    const auto levels = loops.levels;
    loops.Frame();
    EXPECT_EQ(loops.levels, levels);
    const HallColour& c = kHallColourPresets[4];
    // Mode 2 gives strip 1 a level of 0.9, so each colour channel is scaled by 0.9 * 0.5 * 255 =
    // 114.75. Alpha stays full.
    const float k = 0.9f * 0.5f * 255.0f;
    const uint32_t colour = loops.vertices[6].colour;
    EXPECT_EQ(colour >> 24, 0xFFu);
    EXPECT_NEAR(Channel(colour, 16), c.r * k, 1.0);
    EXPECT_NEAR(Channel(colour, 8), c.g * k, 1.0);
    EXPECT_NEAR(Channel(colour, 0), c.b * k, 1.0);
    for (int v = 7; v < 12; ++v)
        EXPECT_EQ(loops.vertices[static_cast<size_t>(v)].colour, colour);
}

TEST_F(StageLoopsTest, LitLoopsBounceOffDarkAndFull) {
    world.Game().hall.sceneLightLevel = 1.0f;
    loops.SetSpeed(4);
    loops.SetMode(6);
    // Strip 1 starts at 0 and falling: 0 - 0.1 = -0.1 is mirrored to 0.1 and its speed turns
    // positive.
    loops.Frame();
    // Lit strips start falling; dark ones mirror off 0 and rise.
    EXPECT_FLOAT_EQ(loops.levels[0], 0.9f);
    EXPECT_FLOAT_EQ(loops.speeds[0], -0.1f);
    EXPECT_FLOAT_EQ(loops.levels[1], 0.1f);
    EXPECT_FLOAT_EQ(loops.speeds[1], 0.1f);
    // Nine of these frames bring strip 1 from 0.1 to 1 and strip 0 from 0.9 to 0. The other three
    // leave room for rounding at the limits, so both have turned by the end.
    for (int i = 0; i < 12; ++i)
        loops.Frame();
    // After swapping, the first strips hit full and turn back.
    EXPECT_LE(loops.levels[1], 1.0f);
    EXPECT_LT(loops.speeds[1], 0.0f);
    EXPECT_GT(loops.speeds[0], 0.0f);
}

TEST_F(StageLoopsTest, DrawsEighteenTrianglesAndResetsTheDepthBias) {
    RecordingDevice& device = world.Device();
    const size_t before = device.Draws().size();
    loops.Draw();
    ASSERT_EQ(device.Draws().size(), before + 1);
    const RecordedDraw& draw = device.Draws().back();
    EXPECT_EQ(draw.primitiveCount, 18u);
    // A vertex is 12 bytes of position, 4 of colour and 8 of texture coordinates.
    EXPECT_EQ(draw.stride, 24u);
    EXPECT_EQ(draw.fvf, Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);
    EXPECT_EQ(device.GetRenderState(RenderState::ZBias), 0u);
}

}  // namespace
}  // namespace bex::test
