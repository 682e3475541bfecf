/*
 * Draws a help bar into a recording device and checks the quads, textures, alphas, matrices and
 * device states that result. The fixture boots a game, clears the menu's screen and initialises
 * one bar, so each test starts with a bar that is ready to draw. A test notes the current length
 * of the device's draw list or log, calls Draw, and then looks only at the entries added past that
 * mark. The last test counts live textures and vertex buffers around Init, Release and the
 * destructor instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/textures/TextureEntry.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/HelpBar.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

using Vertex = HelpBar::Vertex;

// One quad as drawn: where, which picture, how opaque, and its four corners.
struct DrawnQuad {
    Matrix world;
    const BaseTexture* texture;
    // The diffuse alpha of the material in force at the draw; the vertices carry only position,
    // normal and texture coordinates.
    float alpha;
    Vertex corners[4];
};

class HelpBarTest : public ::testing::Test {
protected:
    // The assertion is fatal, so when Init fails the test body is not run and never dereferences
    // textures that were not loaded.
    void SetUp() override {
        booted.Game().menu.ClearScreen();
        ASSERT_TRUE(help.Init());
    }
    RecordingDevice& Device() { return booted.Device(); }
    // The checks on each draw are non-fatal, so a wrong draw is reported but still yields a quad,
    // and the caller's indices stay in step with the draw list.
    std::vector<DrawnQuad> QuadsSince(size_t mark) {
        std::vector<DrawnQuad> quads;
        const auto& draws = Device().Draws();
        for (size_t i = mark; i < draws.size(); ++i) {
            const RecordedDraw& draw = draws[i];
            EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
            // Two triangles of a strip share an edge, so four vertices are enough to fill the
            // corners.
            EXPECT_EQ(draw.primitiveCount, 2u);
            EXPECT_EQ(draw.stride, sizeof(Vertex));
            EXPECT_EQ(draw.fvf, HelpBar::kVertexFormat);
            DrawnQuad quad{draw.world, draw.texture, draw.material.diffuse.a, {}};
            EXPECT_EQ(draw.vertices.size(), sizeof quad.corners);
            // The smaller of the two sizes bounds the copy: short vertex data leaves the remaining
            // corners at zero, and long data cannot run past the array.
            std::memcpy(quad.corners, draw.vertices.data(),
                        std::min(sizeof quad.corners, draw.vertices.size()));
            quads.push_back(quad);
        }
        return quads;
    }
    // Used for comparing identity only. It dereferences the bar's texture entry, so it needs a
    // successful Init with no Release since.
    const BaseTexture* BarPicture() const { return help.barTexture->texture.get(); }
    const BaseTexture* HelpPicture() const { return help.helpTexture->texture.get(); }

    // Declared before the bar, so it is destroyed after it and the device still exists when the
    // bar's destructor releases its textures and buffer.
    test::BootedGame booted;
    HelpBar help;
};

void ExpectMatrixNear(const Matrix& actual, const Matrix& expected, const std::string& what) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-5f) << what << " [" << r << c << "]";
}

// A quad of the half size with the texture rectangle, corners top-left, top-right,
// bottom-left, bottom-right, facing the viewer.
void ExpectQuad(const DrawnQuad& quad, float halfWidth, float halfHeight, float left, float top,
                float right, float bottom, const std::string& what) {
    // The order is that of the triangle strip, and v grows downwards while y grows upwards. For a
    // bar of 7.5 by 0.5 the first corner is (-7.5, 0.5) with texture (0, 0), and the last is (7.5,
    // -0.5) with (1, 1).
    const Vertex expected[4] = {
        {-halfWidth, halfHeight, 0, 0, 0, -1, left, top},
        {halfWidth, halfHeight, 0, 0, 0, -1, right, top},
        {-halfWidth, -halfHeight, 0, 0, 0, -1, left, bottom},
        {halfWidth, -halfHeight, 0, 0, 0, -1, right, bottom},
    };
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quad.corners[i];
        const Vertex& e = expected[i];
        // Compared exactly, as whole vectors, so that a failure prints all eight numbers of the
        // corner.
        EXPECT_EQ((std::vector<float>{v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v}),
                  (std::vector<float>{e.x, e.y, e.z, e.nx, e.ny, e.nz, e.u, e.v}))
            << what << " corner " << i;
    }
}

TEST_F(HelpBarTest, ALayoutDrawsItsBarsAtHalfAlphaThenItsImages) {
    struct Image {
        float x, y;
        // Checked where given (half width 0: position only).
        float halfWidth, halfHeight, left, top, right, bottom;
    };
    struct Case {
        uint8_t layout;
        float alpha;
        // The height of each bar; x is 0 for all of them.
        std::vector<float> bars;
        std::vector<Image> images;
    };
    // Layout 0, for example, expects two bars and four images, six quads in all. At alpha 0.5 its
    // bars are drawn at 0.25 and its images at 0.5.
    const Case cases[] = {
        {7,
         1.0f,
         {0.25f},
         {{-5.6f, 0.25f, 2.4f, 0.8f, 0, 0.3175f, 0.375f, 0.375f},
          {3.5f, 0.25f, 1.6f, 0.8f, 0.25f, 0, 0.5f, 0.0625f}}},
        {0,
         0.5f,
         {1.25f, -0.75f},
         {{-5.6f, 1.2f, 2.4f, 0.8f, 0, 0.3175f, 0.375f, 0.375f},
          {-4.0f, -0.75f, 4.0f, 0.8f, 0.375f, 0.316f, 1, 0.375f},
          {3.5f, 1.25f, 0, 0, 0, 0, 0, 0},
          {3.5f, -0.75f, 1.6f, 0.8f, 0, 0, 0.25f, 0.0625f}}},
        {11,
         1.0f,
         {1.5f, 0.25f, -1.0f},
         {{-5.6f, 1.5f, 0, 0, 0, 0, 0, 0},
          {-4.0f, 0.3f, 0, 0, 0, 0, 0, 0},
          {-1.8f, -1.0f, 6.0f, 0.85f, 0, 0.6875f, 0.875f, 0.7625f},
          {3.5f, 1.5f, 0, 0, 0, 0, 0, 0},
          {3.5f, 0.25f, 0, 0, 0, 0, 0, 0},
          {3.5f, -1.0f, 1.6f, 0.8f, 0.75f, 0, 1, 0.0625f}}},
    };
    // The scale makes the order of the product matter. A bar at height 0.25 is offset first and
    // then scaled and moved, so it lands at 2 * 0.25 - 18 = -17.5; the reverse order would give
    // -17.75.
    const Matrix world = Matrix::Scaling(2, 2, 2) * Matrix::Translation(1, -18, -50);
    for (const Case& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        help.SetAlpha(c.alpha);
        const size_t mark = Device().Draws().size();
        help.Draw(world, c.layout);
        const std::vector<DrawnQuad> quads = QuadsSince(mark);
        // Fatal, because the loops below index the quads by these counts.
        ASSERT_EQ(quads.size(), c.bars.size() + c.images.size());
        for (size_t i = 0; i < c.bars.size(); ++i) {
            const std::string what = "bar " + std::to_string(i);
            ExpectMatrixNear(quads[i].world, Matrix::Translation(0, c.bars[i], -0.01f) * world,
                             what);
            ExpectQuad(quads[i], 7.5f, 0.5f, 0, 0, 1, 1, what);
            EXPECT_EQ(quads[i].texture, BarPicture()) << what;
            EXPECT_FLOAT_EQ(quads[i].alpha, c.alpha * 0.5f) << what;
        }
        for (size_t k = 0; k < c.images.size(); ++k) {
            const Image& e = c.images[k];
            const DrawnQuad& quad = quads[c.bars.size() + k];
            const std::string what = "image " + std::to_string(k);
            ExpectMatrixNear(quad.world, Matrix::Translation(e.x, e.y, -0.01f) * world, what);
            if (e.halfWidth > 0)
                ExpectQuad(quad, e.halfWidth, e.halfHeight, e.left, e.top, e.right, e.bottom, what);
            EXPECT_EQ(quad.texture, HelpPicture()) << what;
            EXPECT_FLOAT_EQ(quad.alpha, c.alpha) << what;
        }
        // This is the material left on the device by the last quad. That quad is an image, so the
        // alphas are the full ones and not the halved ones of a bar.
        const Material material = Device().GetMaterial();
        EXPECT_FLOAT_EQ(material.power, 50.0f);
        EXPECT_EQ(material.emissive, (ColourValue{0, 0, 0, 0}));
        EXPECT_FLOAT_EQ(material.ambient.a, c.alpha);
        EXPECT_FLOAT_EQ(material.specular.a, c.alpha);
    }
    EXPECT_EQ(Device().GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(Device().GetRenderState(RenderState::CullMode),
              static_cast<uint32_t>(CullMode::None));
    EXPECT_EQ(Device().GetRenderState(RenderState::ZEnable), 1u) << "a depth surface is bound";
    EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::AlphaArg2), TextureArg::kDiffuse);
}

// Layouts 12 and 200 draw no quads, yet the light must still go on and off around the empty draw.
TEST_F(HelpBarTest, ThePanelLightIsOnOnlyWhileTheBarDraws) {
    for (uint8_t layout : {7, 12, 200}) {
        SCOPED_TRACE(int{layout});
        const size_t mark = Device().Log().size();
        const size_t draws = Device().Draws().size();
        help.Draw(Matrix::Identity(), layout);
        std::vector<std::string> sequence;
        for (size_t i = mark; i < Device().Log().size(); ++i) {
            const std::string& entry = Device().Log()[i];
            // Keeps only the switches of light 5 and the draws, so other state changes in the log
            // do not disturb the order being checked.
            if (entry.starts_with("LightEnable 5 ") || entry.starts_with("DrawPrimitive"))
                sequence.push_back(entry.starts_with("Draw") ? "draw" : entry);
        }
        // Fatal, because front and back need a non-empty list and the subtraction below would wrap
        // around on fewer than two entries.
        ASSERT_GE(sequence.size(), 2u);
        EXPECT_EQ(sequence.front(), "LightEnable 5 1");
        EXPECT_EQ(sequence.back(), "LightEnable 5 0");
        // With the first and last entries taken by the light, all entries between must be draws,
        // so the light is not switched halfway. Layout 7 gives five entries: on, three draws, off.
        EXPECT_EQ(sequence.size() - 2, Device().Draws().size() - draws);
        EXPECT_EQ(layout == 7 ? 3u : 0u, Device().Draws().size() - draws);
    }
}

TEST_F(HelpBarTest, TwoCallsInAFrameDrawTwoBarsAndKeepTheSecondMatrix) {
    const Matrix first = Matrix::Translation(0, -18, -50);
    const Matrix second = Matrix::Translation(10, 18, -40);
    const size_t mark = Device().Draws().size();
    help.Draw(first, 1);
    help.Draw(second, 1);
    const std::vector<DrawnQuad> quads = QuadsSince(mark);
    ASSERT_EQ(quads.size(), 6u) << "a bar, K and A each";
    ExpectMatrixNear(quads[0].world, Matrix::Translation(0, 0.25f, -0.01f) * first, "first bar");
    ExpectMatrixNear(quads[3].world, Matrix::Translation(0, 0.25f, -0.01f) * second, "second bar");
    // The bar keeps the caller's matrix as it was passed, without the small offset that each quad
    // adds.
    EXPECT_EQ(help.barMatrix, second);
}

TEST_F(HelpBarTest, InitAndReleaseLeaveTexturesAndBuffersAsBefore) {
    // The screens' own help bars hold the same two pictures.
    for (int index = 0; index < GameMenu::kScreenCount; ++index) {
        // Not every index has a screen, so null is skipped. Unless these holds are dropped, the
        // pictures could stay alive and the counts below would not move by two.
        if (MenuScreen* screen = booted.Game().menu.Screen(index)) screen->Release();
    }
    help.Release();
    EXPECT_EQ(help.helpTexture, nullptr);
    EXPECT_EQ(help.barTexture, nullptr);
    EXPECT_EQ(help.quadBuffer, 0u);
    // The baseline is taken after everything above has been released, so the two textures and one
    // buffer counted below belong to the other bar alone.
    const int textures = Device().LiveTextures();
    const int buffers = Device().LiveVertexBuffers();
    {
        HelpBar other;
        ASSERT_TRUE(other.Init());
        EXPECT_EQ(Device().LiveTextures(), textures + 2);
        EXPECT_EQ(Device().LiveVertexBuffers(), buffers + 1);
        EXPECT_FLOAT_EQ(other.alpha, 1.0f);
        ASSERT_TRUE(other.Init()) << "a second Init gives back what the first took";
        EXPECT_EQ(Device().LiveTextures(), textures + 2);
        EXPECT_EQ(Device().LiveVertexBuffers(), buffers + 1);
        other.Release();
        EXPECT_EQ(Device().LiveTextures(), textures);
        EXPECT_EQ(Device().LiveVertexBuffers(), buffers);
        // Init must work again after Release, and it gives the destructor something to release
        // when the scope ends.
        ASSERT_TRUE(other.Init());
    }
    EXPECT_EQ(Device().LiveTextures(), textures) << "the destructor releases";
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers);
}

}  // namespace
}  // namespace bex
