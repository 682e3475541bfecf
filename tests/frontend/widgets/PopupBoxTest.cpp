/*
 * Checks a popup box whose size, alpha and position follow from one clock, drawn either flat on
 * the screen or in the world under the caller's matrix. A draw lays the box out at the clock and
 * then moves the clock on by the delta of 1; Close sends it through a closing span that ends in a
 * hold at 199. The tests set the clock directly or draw until it arrives, then read the corners
 * back from the recording device.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/device/QuadBatcher.h"
#include "frontend/widgets/PopupBox.h"
#include "game/GameContext.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

// Box coordinates are stretched on their way to the screen: x 90 lands on 100 and y 14 on 15.
constexpr float kToScreenX = 10.0f / 9.0f;
constexpr float kToScreenY = 15.0f / 14.0f;

template <class Vertex>
std::array<Vertex, 4> Corners(const RecordedDraw& draw) {
    std::array<Vertex, 4> corners{};
    EXPECT_EQ(draw.vertices.size(), sizeof(corners));
    // The size check above is not fatal, so the copy is bounded by both sizes; a short draw leaves
    // the remaining bytes zero.
    std::memcpy(corners.data(), draw.vertices.data(),
                std::min(sizeof(corners), draw.vertices.size()));
    return corners;
}

uint32_t AlphaByte(uint32_t colour) {
    return colour >> 24;
}

class PopupBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        booted.Game().frame.delta = 1.0f;
        ASSERT_TRUE(box.CreateBuffers());
    }
    void TearDown() override { box.ReleaseBuffers(); }
    RecordingDevice& Device() { return booted.Device(); }
    // Each call also moves the clock on, so two calls in a row read two different ticks. The
    // stride of 28 is seven four-byte values: x, y, z, rhw, colour, u and v.
    std::array<ScreenVertex, 4> Draw2D(int32_t x, int32_t y, float f = 1.0f, uint8_t linear = 1) {
        box.Draw2D(x, y, f, linear);
        const RecordedDraw& draw = Device().Draws().back();
        EXPECT_EQ(draw.stride, 28u);
        EXPECT_EQ(draw.fvf, kScreenVertexFormat);
        return Corners<ScreenVertex>(draw);
    }
    // Draws until the clock shows tick (each draw lays out at the clock, then moves it on).
    void DrawUpTo(float tick) {
        // The guard ends the loop if the clock holds or loops below the tick, and the assertion
        // then fails. With whole steps the floats can be compared exactly.
        for (int guard = 0; guard < 400 && box.clock < tick; ++guard)
            box.Draw2D(0, 0, 1.0f, 1);
        ASSERT_EQ(box.clock, tick);
    }

    test::BootedGame booted;
    PopupBox box;
};

TEST_F(PopupBoxTest, EachStyleLaysOutItsOpeningStandingAndClosing) {
    struct Case {
        uint8_t style;
        float t;
        int32_t w, h;
        float alpha, width, height, left, top;
    };
    // Boxes at (10, 20).
    const Case cases[] = {
        {1, 5, 100, 40, 1, 50, 40, 10, 20},
        {1, 10, 100, 40, 1, 100, 40, 10, 20},
        // A line widening from the centre, then opening from that line.
        {2, 3, 100, 40, 0.4909092f, 60, 4, 30, 40},
        {2, 8, 100, 40, 0.8090912f, 100, 32, 10, 24},
        {2, 11, 100, 40, 1, 100, 40, 10, 20},
        {3, 15, 100, 40, 0.4999995f, 100, 40, 10, 20},
        {4, 5, 100, 40, 0.5f, 150, 20, -15, 30},
        {4, 50, 100, 40, 1, 100, 40, 10, 20},
        {4, 105, 100, 40, 0.5f, 150, 20, -15, 30},
        {4, 110, 100, 40, 0, 0, 0, 10, 20},
        // Centred on the halves taken as integers.
        {4, 5, 101, 41, 0.5f, 151.5f, 20.5f, -15.75f, 29.75f},
        {4, 5, -22, 34, 0.5f, -33, 17, 15.5f, 28.5f},
        {5, 5, 100, 40, 0.5f, 100, 40, 10, 20},
        {5, 10, 100, 40, 1, 100, 40, 10, 20},
        {5, 105, 100, 40, 0.5f, 100, 40, 10, 20},
        {5, 150, 100, 40, 0, 0, 0, 10, 20},
        {0, 5, 100, 40, 1, 100, 40, 10, 20},
        {9, 105, 100, 40, 1, 100, 40, 10, 20},
    };
    // Style 4 at 5 is 150 by 20 about the centre (60, 40), so left is 60 - 75 = -15 and top is 40
    // - 10 = 30. For 101 by 41 the halves are cut to 50 and 20, which gives 60 - 75.75 = -15.75
    // and 40 - 10.25 = 29.75. Style 9 lays out like style 0, at full size even at 105.
    for (const Case& c : cases) {
        box.Open2D(c.w, c.h, c.style);
        box.clock = c.t;
        // Laying out without drawing keeps the clock at exactly the time under test.
        box.Layout2D(10, 20);
        const std::string what = "style " + std::to_string(c.style) + " at " + std::to_string(c.t);
        EXPECT_NEAR(box.alpha, c.alpha, 1e-6f) << what;
        EXPECT_FLOAT_EQ(box.currentWidth, c.width) << what;
        EXPECT_FLOAT_EQ(box.currentHeight, c.height) << what;
        EXPECT_FLOAT_EQ(box.left, c.left) << what;
        EXPECT_FLOAT_EQ(box.top, c.top) << what;
    }
}

TEST_F(PopupBoxTest, AFadingBoxOpensClosesAndHoldsAtTheEnd) {
    box.Open2D(100, 40, 5);
    DrawUpTo(5);
    // Half alpha is 127.5, which is cut to 127, not rounded up.
    EXPECT_EQ(AlphaByte(Draw2D(10, 20)[0].colour), 127u) << "tick 5";
    DrawUpTo(10);
    const std::array<ScreenVertex, 4> open = Draw2D(10, 20);
    EXPECT_EQ(AlphaByte(open[3].colour), 255u) << "tick 10";
    struct Corner {
        float x, y, u, v;
    };
    const Corner corners[] = {{10, 20, 0, 0}, {110, 20, 1, 0}, {10, 60, 0, 1}, {110, 60, 1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(open[i].x, corners[i].x * kToScreenX) << i;
        EXPECT_FLOAT_EQ(open[i].y, corners[i].y * kToScreenY) << i;
        EXPECT_EQ(open[i].z, 0.0f);
        EXPECT_EQ(open[i].rhw, 1.0f);
        EXPECT_EQ(open[i].colour & 0xFFFFFFu, 0xFFFFFFu);
        EXPECT_EQ(open[i].u, corners[i].u) << i;
        EXPECT_EQ(open[i].v, corners[i].v) << i;
    }

    box.Close();
    DrawUpTo(105);
    EXPECT_EQ(AlphaByte(Draw2D(10, 20)[0].colour), 127u) << "tick 105";
    DrawUpTo(110);
    const std::array<ScreenVertex, 4> gone = Draw2D(10, 20);
    EXPECT_EQ(AlphaByte(gone[0].colour), 0u);
    EXPECT_EQ(gone[0].x, gone[3].x) << "no size left";
    EXPECT_EQ(gone[0].y, gone[3].y);
    // From 111 these draws would carry the clock to 261; it stops at 199 instead, with
    // previousClock half a tick behind.
    for (int i = 0; i < 150; ++i)
        box.Draw2D(10, 20, 1.0f, 1);
    EXPECT_EQ(box.clock, 199.0f) << "the final hold";
    EXPECT_EQ(box.previousClock, 198.5f);
}

TEST_F(PopupBoxTest, ABlinkingBoxLoopsItsStandingSpan) {
    box.Open2D(100, 40, 3);
    std::vector<float> clocks, alphas;
    for (int i = 0; i < 200; ++i) {
        // The clock is saved before the draw and the alpha after it, so both belong to the same
        // layout.
        clocks.push_back(box.clock);
        box.Draw2D(0, 0, 1.0f, 1);
        alphas.push_back(box.alpha);
    }
    // Opaque at 0 and 60, invisible at 30; from 90 the clock goes back to 30.
    struct Case {
        size_t frame;
        float clock, alpha;
    };
    const Case cases[] = {{0, 0, 1},    {30, 30, 0},  {60, 60, 1},  {90, 90, 0}, {91, 30, 0},
                          {121, 60, 1}, {151, 90, 0}, {152, 30, 0}, {182, 60, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(clocks[c.frame], c.clock) << "frame " << c.frame;
        EXPECT_NEAR(alphas[c.frame], c.alpha, 1e-5f) << "frame " << c.frame;
    }
    // Ticks 30 and 90 are both drawn, so one pass takes 61 frames, not 60: frame 91 shows 30 and
    // so does frame 91 + 61 = 152.
    for (size_t i = 91; i + 61 < alphas.size(); ++i)
        EXPECT_EQ(alphas[i + 61], alphas[i]) << "frame " << i;
}

TEST_F(PopupBoxTest, ANegativeSizeMirrorsTheBox) {
    box.Open2D(-22, 34, 0);
    const std::array<ScreenVertex, 4> v = Draw2D(200, 100, 1.0f, 0);
    // The right-hand corners carry u 0: the picture is turned left to right.
    EXPECT_FLOAT_EQ(v[0].x, 200 * kToScreenX);
    // 200 - 22 = 178: the second corner keeps u 1 but lies left of the first, which is what
    // mirrors the picture.
    EXPECT_FLOAT_EQ(v[1].x, 178 * kToScreenX);
    EXPECT_EQ(v[1].u, 1.0f);
    EXPECT_LT(v[1].x, v[0].x);
    EXPECT_FLOAT_EQ(v[2].y, 134 * kToScreenY);
    EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::MagFilter),
              static_cast<uint32_t>(TextureFilter::Point))
        << "a box drawn without the linear filter";

    box.Open2D(22, -34, 0);
    const std::array<ScreenVertex, 4> flipped = Draw2D(200, 100);
    EXPECT_LT(flipped[2].y, flipped[0].y) << "upside down";
    EXPECT_EQ(flipped[2].v, 1.0f);
}

TEST_F(PopupBoxTest, TheAlphaFactorScalesTheAlphaByteWithinItsRange) {
    struct Case {
        float factor;
        uint32_t byte;
    };
    const Case cases[] = {{1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {2.0f, 255}, {-1.0f, 0}};
    for (const Case& c : cases) {
        // Style 0 is opaque, so the byte shows the factor alone; 2 and -1 are clamped to give 255
        // and 0.
        box.Open2D(10, 10, 0);
        EXPECT_EQ(AlphaByte(Draw2D(0, 0, c.factor)[0].colour), c.byte) << c.factor;
    }
}

TEST_F(PopupBoxTest, AWorldBoxUnfoldsUnderTheCallersMatrixAndStandsAt90) {
    struct Case {
        float tick;
        float width, height;
        uint32_t alphaByte;
    };
    // 8 x 2: a widening line until 6, then opening to full height at 11.
    const Case cases[] = {
        {0, 0, 0.2f, 76}, {3, 4.8f, 0.2f, 125}, {8, 8, 1.6f, 206}, {11, 8, 2, 255}, {60, 8, 2, 255},
    };
    const Matrix world = Matrix::Translation(1, 2, -50);
    box.Open3D(8, 2, 0);
    // The box is not opened again between cases, so the ticks have to ascend, and none may exceed
    // 90, where the clock holds and the inner loop would never end. The alpha bytes fit 0.3 + 0.7
    // * t / 11: at tick 3 that is 0.4909, times 255 is 125.2, cut to 125.
    for (const Case& c : cases) {
        while (box.clock < c.tick)
            box.Draw3D(world, 1.0f);
        ASSERT_EQ(box.clock, c.tick);
        box.Draw3D(world, 1.0f);
        const RecordedDraw& draw = Device().Draws().back();
        EXPECT_EQ(draw.stride, 24u);
        EXPECT_EQ(draw.world, world);
        const std::array<QuadVertex, 4> v = Corners<QuadVertex>(draw);
        const std::string at = "tick " + std::to_string(c.tick);
        EXPECT_FLOAT_EQ(v[1].x - v[0].x, c.width) << at;
        EXPECT_FLOAT_EQ(v[0].y - v[2].y, c.height) << at;
        EXPECT_FLOAT_EQ(v[0].x, -c.width / 2) << at << ": centred";
        EXPECT_EQ(v[0].u, 0.0f);
        EXPECT_EQ(v[3].v, 1.0f);
        EXPECT_EQ(AlphaByte(v[0].diffuse), c.alphaByte) << at;
    }
    for (int i = 0; i < 100; ++i)
        box.Draw3D(world, 1.0f);
    EXPECT_EQ(box.clock, 90.0f) << "a world box stands still";
    box.Close();
    for (int i = 0; i < 120; ++i)
        box.Draw3D(world, 1.0f);
    EXPECT_EQ(box.clock, 199.0f);
}

TEST_F(PopupBoxTest, BuffersAreMadeOnceAndGivenBack) {
    const int buffers = Device().LiveVertexBuffers();
    // SetUp has already made both buffers, so this call has to give them back or the live count
    // would grow.
    ASSERT_TRUE(box.CreateBuffers()) << "made again in place of the first";
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers);
    box.ReleaseBuffers();
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers - 2);
    EXPECT_EQ(box.quad2D, 0u);
    EXPECT_EQ(box.quad3D, 0u);
    // A second release finds both handles at 0, and TearDown repeats it once more.
    box.ReleaseBuffers();

    const size_t draws = Device().Draws().size();
    box.Open2D(10, 10, 0);
    box.Draw2D(0, 0, 1.0f, 1);
    box.Open3D(1, 1, 0);
    box.Draw3D(Matrix::Identity(), 1.0f);
    EXPECT_EQ(Device().Draws().size(), draws) << "nothing to draw with";
    EXPECT_EQ(box.clock, 1.0f) << "the clock runs all the same";
}

}  // namespace
}  // namespace bex
