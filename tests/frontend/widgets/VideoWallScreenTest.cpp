/*
 * Compares the video wall's screen-space quads with positions worked out independently by Project.
 * The fixture fixes the camera to the constants Project uses and then marks how many draws and
 * clears the device has recorded, so each test sees what its own calls add. NewDraws collects
 * those draws, and Corners, ExpectFan and ExpectFullScreen unpack and check the quads. The last
 * test leaves geometry aside and checks the render states that remain after each kind of draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "frontend/widgets/VideoWallScreen.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

// The menu's camera: eye at (0, 0, -100) looking at the origin, 45 degrees high, planes at 1
// and 1100, the 67.968 : 52.864 aspect.
constexpr float kEyeZ = -100.0f;
constexpr float kNear = 1.0f, kFar = 1100.0f;
constexpr float kAspect = 1.2857143f;
const float kYScale = 1.0f / std::tan(22.5f * 3.14159265f / 180.0f);

// Where the video wall puts a world point on the screen: the projected x and y are divided
// once more by the projected depth.
struct Expected {
    float x, y, z;
};
// Holds for a camera looking straight along +z and for points in front of the eye. For the wall's
// top-right corner (39.2, 26.1, -17), d is 83, px about 0.8868 and pz about 0.9889; px / pz is
// 0.8968, which lands at x = 607.0 on a screen 640 wide. Screen y grows downwards, hence the 1 -
// py / pz.
Expected Project(float x, float y, float z) {
    const float d = z - kEyeZ;
    const float px = x * kYScale / kAspect / d;
    const float py = y * kYScale / d;
    const float pz = kFar / (kFar - kNear) * (d - kNear) / d;
    return {(px / pz + 1.0f) * 320.0f, (1.0f - py / pz) * 240.0f, pz};
}

// The wall of the menus at rest: 78.4 x 52.2, its screen 54 in front of a pivot at 38.
const Vec2 kWall{78.4f, 52.2f};
const Vec3 kFaceOffset{0, 0, -54};
const Vec3 kRestPosition{0, 0, 38};
// Corners lie 1 in front of the wall's plane.
constexpr float kWallZ = -54.0f + 38.0f - 1.0f;

class VideoWallScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameContext& game = booted.Game();
        game.menu.ClearScreen();
        ASSERT_TRUE(game.graphics.DepthSurfaceBound());
        // Eye, target and field of view have to agree with kEyeZ and kYScale. Near, far and aspect
        // are not set here, so kNear, kFar and kAspect must match what SetProjection uses.
        game.graphics.eye = {0, 0, kEyeZ};
        game.graphics.target = {0, 0, 0};
        game.graphics.SetView();
        game.graphics.fieldOfView = 45.0f;
        game.graphics.SetProjection();
        // Taken last, so that whatever the boot and ClearScreen recorded is not counted as a
        // test's own output.
        mark = Device().Draws().size();
        clearMark = Device().Clears().size();
    }

    RecordingDevice& Device() { return booted.Device(); }
    // The pointers lead into the device's own list, so fetch a new list after drawing again rather
    // than keeping an old one.
    std::vector<const RecordedDraw*> NewDraws() {
        std::vector<const RecordedDraw*> draws;
        for (size_t i = mark; i < Device().Draws().size(); ++i)
            draws.push_back(&Device().Draws()[i]);
        return draws;
    }
    // Corners run top-left, top-right, bottom-right, bottom-left. A buffer of the wrong size is
    // reported as a failure, and the copy is cut to the smaller size, so a short one leaves the
    // remaining corners zero.
    static std::array<ScreenVertex, 4> Corners(const RecordedDraw& draw) {
        std::array<ScreenVertex, 4> quad{};
        EXPECT_EQ(draw.vertices.size(), sizeof quad);
        std::memcpy(quad.data(), draw.vertices.data(), std::min(sizeof quad, draw.vertices.size()));
        return quad;
    }
    static void ExpectFan(const RecordedDraw& draw) {
        EXPECT_EQ(draw.type, PrimitiveType::TriangleFan);
        EXPECT_EQ(draw.primitiveCount, 2u);
        EXPECT_EQ(draw.stride, 28u);
        EXPECT_EQ(draw.fvf, kScreenVertexFormat);
        EXPECT_EQ(draw.texture, nullptr);
    }
    // The depth 0.01 lies just behind the mask's 0, so where the mask has written depth, a test
    // that keeps the nearer pixel rejects this quad.
    static void ExpectFullScreen(const RecordedDraw& draw, uint32_t colour) {
        const std::array<ScreenVertex, 4> q = Corners(draw);
        const float xs[4] = {0, 640, 640, 0}, ys[4] = {0, 0, 480, 480};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(q[k].x, xs[k]) << k;
            EXPECT_EQ(q[k].y, ys[k]) << k;
            EXPECT_EQ(q[k].z, 0.01f);
            EXPECT_EQ(q[k].rhw, 1.0f);
            EXPECT_EQ(q[k].colour, colour);
        }
        EXPECT_EQ(q[2].u, 1.0f);
        EXPECT_EQ(q[2].v, 1.0f);
    }

    test::BootedGame booted;
    VideoWallScreen wall;
    size_t mark = 0;
    size_t clearMark = 0;
};

TEST_F(VideoWallScreenTest, MaskWritesTheWallAtDepthZeroThenBlackensAroundIt) {
    wall.DrawMask(kWall, kFaceOffset, {}, kRestPosition);
    const std::vector<const RecordedDraw*> draws = NewDraws();
    ASSERT_EQ(draws.size(), 2u);
    ExpectFan(*draws[0]);
    ExpectFan(*draws[1]);

    const std::array<ScreenVertex, 4> q = Corners(*draws[0]);
    // The mask's left edge is pulled in to 0.495 of the width, -38.808 against 39.2 on the right.
    // Both edges have the same depth, so the ratio 0.99 survives the projection.
    const float xs[4] = {-0.495f * 78.4f, 39.2f, 39.2f, -0.495f * 78.4f};
    const float ys[4] = {26.1f, 26.1f, -26.1f, -26.1f};
    for (size_t k = 0; k < 4; ++k) {
        const Expected e = Project(xs[k], ys[k], kWallZ);
        EXPECT_NEAR(q[k].x, e.x, 1e-3f) << k;
        EXPECT_NEAR(q[k].y, e.y, 1e-3f) << k;
        EXPECT_EQ(q[k].z, 0.0f);
        EXPECT_EQ(q[k].colour, 0u) << "transparent: it only writes depth";
    }
    // The left edge stands 0.99 as far from the centre as the right one.
    EXPECT_NEAR((320.0f - q[0].x) / (q[1].x - 320.0f), 0.99f, 1e-5f);
    EXPECT_EQ(q[1].u, 1.0f);
    EXPECT_EQ(q[3].v, 1.0f);
    ExpectFullScreen(*draws[1], 0xFF000000u);
}

TEST_F(VideoWallScreenTest, FrameKeepsEachCornersTrueDepthAndTheFullWidth) {
    wall.DrawFrame(kWall, kFaceOffset, {}, kRestPosition);
    const std::vector<const RecordedDraw*> draws = NewDraws();
    ASSERT_EQ(draws.size(), 1u);
    ExpectFan(*draws[0]);
    const std::array<ScreenVertex, 4> q = Corners(*draws[0]);
    // The frame uses the full half width on the left, so its edges land near 33.0 and 607.0, which
    // add up to 640. The wall is not turned, so one projected depth, about 0.9889, serves all four
    // corners.
    const Expected left = Project(-39.2f, 26.1f, kWallZ);
    EXPECT_NEAR(q[0].x, left.x, 1e-3f);
    for (const ScreenVertex& corner : q)
        EXPECT_NEAR(corner.z, left.z, 1e-6f);
    EXPECT_NEAR(q[0].x + q[1].x, 640.0f, 1e-3f) << "symmetric about the centre";
}

TEST_F(VideoWallScreenTest, ACornerOutsideTheDepthRangeTakesTheOneBeforeIt) {
    // The wall edge-on along the view, its middle 10 in front of the eye: one side of it lies
    // behind the eye.
    const Vec3 near{0, 0, kEyeZ + 10.0f};
    struct Case {
        const char* name;
        float yaw;
        // Per corner: the corner whose values it carries (-1: none, the screen origin).
        int source[4];
    };
    // A quarter turn puts the side edges 39.2 nearer and farther than the middle, at depths 10 -
    // 39.2 = -29.2 and 49.2. Replacement goes in corner order, so it chains: with the right edge
    // behind, corner 1 takes corner 0 and corner 2 takes corner 1, which already holds corner 0's
    // values.
    const Case cases[] = {
        // Corners 1 and 2 (right edge) come towards the eye and fall behind it.
        {"right edge behind", 90.0f, {0, 0, 0, 3}},
        // The left edge falls behind: the first corner has none before it.
        {"left edge behind", -90.0f, {-1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moved on for each case, or the second one would find the first one's draw as well.
        mark = Device().Draws().size();
        wall.DrawFrame(kWall, {}, {0, c.yaw, 0}, near);
        const std::vector<const RecordedDraw*> draws = NewDraws();
        ASSERT_EQ(draws.size(), 1u);
        const std::array<ScreenVertex, 4> q = Corners(*draws[0]);
        for (size_t k = 0; k < 4; ++k) {
            const int from = c.source[k];
            if (from < 0) {
                EXPECT_EQ(q[k].x, 0.0f);
                EXPECT_EQ(q[k].y, 0.0f);
                EXPECT_EQ(q[k].z, 0.0f);
            } else if (from != static_cast<int>(k)) {
                EXPECT_EQ(q[k].x, q[from].x) << k;
                EXPECT_EQ(q[k].y, q[from].y) << k;
                EXPECT_EQ(q[k].z, q[from].z) << k;
            } else {
                // A corner that keeps its own values is checked for a depth in range, not for an
                // exact position.
                EXPECT_GT(q[k].z, 0.0f) << k;
                EXPECT_LE(q[k].z, 1.0f) << k;
            }
        }
    }
}

// The full-screen quad fills the depth buffer at 0.01, and the clear opens the panel's rectangle
// again by setting it to 1.0 there.
TEST_F(VideoWallScreenTest, ClipToPanelClearsDepthInsideThePanelsRectangleOnly) {
    const Matrix world = Matrix::Translation(2.0f, 3.0f, -40.0f);
    wall.ClipToPanel({13.6f, 12.0f}, world);
    const std::vector<const RecordedDraw*> draws = NewDraws();
    ASSERT_EQ(draws.size(), 1u);
    ExpectFan(*draws[0]);
    ExpectFullScreen(*draws[0], 0u);

    ASSERT_EQ(Device().Clears().size(), clearMark + 1);
    const RecordedClear& clear = Device().Clears().back();
    EXPECT_EQ(clear.flags, ClearFlag::kZBuffer);
    EXPECT_EQ(clear.z, 1.0f);
    ASSERT_EQ(clear.rects.size(), 1u);
    // Corners lie 1 in front of the panel, at z = -41, and the margins differ per side. The left
    // edge is 2 - 6.46 = -4.46, which projects to about 273.8; the cast drops the fraction, so the
    // rectangle starts at 273.
    const Expected topLeft = Project(2.0f - 0.475f * 13.6f, 3.0f + 0.48f * 12.0f, -41.0f);
    const Expected bottomRight = Project(2.0f + 0.5f * 13.6f, 3.0f - 0.46f * 12.0f, -41.0f);
    EXPECT_EQ(clear.rects[0].left, static_cast<int32_t>(topLeft.x));
    EXPECT_EQ(clear.rects[0].top, static_cast<int32_t>(topLeft.y));
    EXPECT_EQ(clear.rects[0].right, static_cast<int32_t>(bottomRight.x));
    EXPECT_EQ(clear.rects[0].bottom, static_cast<int32_t>(bottomRight.y));
}

TEST_F(VideoWallScreenTest, FullScreenQuadOnlyFillsDepthAfterAClear) {
    // Opaque black goes in, yet the vertices are expected with colour 0, since the quad is there
    // for its depth. The empty rectangle list means that the clear covers the whole target.
    wall.DrawFullScreenQuad(0xFF000000u);
    ASSERT_EQ(Device().Clears().size(), clearMark + 1);
    EXPECT_EQ(Device().Clears().back().flags, ClearFlag::kZBuffer);
    EXPECT_TRUE(Device().Clears().back().rects.empty());
    const std::vector<const RecordedDraw*> draws = NewDraws();
    ASSERT_EQ(draws.size(), 1u);
    ExpectFan(*draws[0]);
    ExpectFullScreen(*draws[0], 0u);
}

TEST_F(VideoWallScreenTest, EachDrawPutsTheMenuStatesBack) {
    GameContext& game = booted.Game();
    struct Case {
        const char* name;
        bool lighting, specular;
        void (*draw)(VideoWallScreen&);
        uint32_t localViewer;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    // The frame is the one draw that leaves LocalViewer at 1.
    const Case cases[] = {
        {"mask", true, false,
         [](VideoWallScreen& w) { w.DrawMask(kWall, kFaceOffset, {}, kRestPosition); }, 0},
        {"frame", false, true,
         [](VideoWallScreen& w) { w.DrawFrame(kWall, kFaceOffset, {}, kRestPosition); }, 1},
        {"panel", true, true,
         [](VideoWallScreen& w) {
             w.ClipToPanel({13.6f, 12.0f}, Matrix::Identity());
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lighting and specular are set in the game's graphics object, not on the device, because
        // that is where the draws take the values to put back.
        game.graphics.lighting = c.lighting;
        game.graphics.specular = c.specular;
        // These start at values other than the expected ones, LocalViewer at its exact opposite,
        // so a draw that failed to write them would be caught.
        Device().SetRenderState(RenderState::SrcBlend, static_cast<uint32_t>(BlendFactor::One));
        Device().SetRenderState(RenderState::LocalViewer, 1 - c.localViewer);
        Device().SetRenderState(RenderState::NormalizeNormals, 0);
        Device().SetRenderState(RenderState::ZWriteEnable, 0);
        c.draw(wall);
        EXPECT_EQ(Device().GetRenderState(RenderState::SrcBlend),
                  static_cast<uint32_t>(BlendFactor::SrcAlpha));
        EXPECT_EQ(Device().GetRenderState(RenderState::DestBlend),
                  static_cast<uint32_t>(BlendFactor::InvSrcAlpha));
        EXPECT_EQ(Device().GetRenderState(RenderState::ZWriteEnable), 1u);
        EXPECT_EQ(Device().GetRenderState(RenderState::Lighting), c.lighting ? 1u : 0u);
        EXPECT_EQ(Device().GetRenderState(RenderState::SpecularEnable), c.specular ? 1u : 0u);
        EXPECT_EQ(Device().GetRenderState(RenderState::LocalViewer), c.localViewer);
        EXPECT_EQ(Device().GetRenderState(RenderState::NormalizeNormals), 1u);
    }
}

}  // namespace
}  // namespace bex
