/*
 * Draws the menus' video wall on the real GL device, reads the frame back and checks chosen pixels
 * and golden pictures. The fixture boots the game, aims the camera and holds the wall's draw
 * steps. A wall test first swings the camera, then starts the clip, then draws the frame it
 * judges; StartMovie itself draws frames until the movie thread's picture has reached its texture.
 * The last test plays no movie and checks the panel clip alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "game/GameContext.h"
#include "shell/movie/MovieStream.h"

namespace bex::test {
namespace {

constexpr uint32_t kGlVideoWallBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The booted sample on the real GL device, seen from the menus' camera, with the sample's
// background clip (one flat-coloured frame) on the wall's movie quad.
class GlVideoWall : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        // The camera is aimed while the field of view is 45, and the tests then draw with 32, so
        // the order of these three lines matters.
        g_.graphics.fieldOfView = 45.0f;
        AimFrom({0, 0, -100}, {0, 0, 0});
        g_.graphics.fieldOfView = 32.0f;
        // Camera() dereferences this pointer, so the check has to come before the two below. A
        // fatal failure in SetUp also keeps the test body from running.
        ASSERT_NE(g_.menu.backgroundCamera, nullptr);
        ASSERT_NE(Camera().wallModel, nullptr);
        ASSERT_NE(Camera().logoModel, nullptr);
    }
    void TearDown() override {
        // Movies are stopped while the game still exists; the base class takes it down next.
        g_.movieLayer.StopAll(false);
        GlFrontEnd::TearDown();
    }

    BackgroundCamera& Camera() { return *g_.menu.backgroundCamera; }

    void StartMovie() {
        game_.Platform().movies.SetClip("menu_back.bik", {160, 120, 1, 30.0});
        MovieLayer& layer = g_.movieLayer;
        layer.StopAll(false);
        // The quad is centred on the origin: 67.968 is twice 33.984 and 52.864 is twice 26.432.
        // The 160 by 120 matches the clip set above.
        ASSERT_EQ(layer.AddMovie(-33.984f, -26.432f, -35.0f, 67.968f, 52.864f, 160, 120,
                                 "menu\\menu_back.bik", kMovieBackground, kMovieWorldQuad, 1, 0),
                  1);
        layer.StartAll(0);
        // The movie thread decodes on its own: wait for the frame to reach the texture.
        for (int i = 0; i < 400; ++i) {
            // The stream is asked after a draw, so an upload made during that draw is seen at
            // once. 400 tries with 5 ms sleeps wait at least two seconds before the test fails.
            DrawFrame();
            const MovieStream* stream = g_.app.movies.Stream(0);
            if (stream && stream->Uploaded()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        FAIL() << "the clip's frame never arrived";
    }

    // A screen's draw step as the menus make it: the movie first, then the mask, the wall's
    // depth and the wall under the sweep light.
    std::vector<uint32_t> DrawFrame() {
        RenderDevice& device = *g_.app.Device();
        GameMenu& menu = g_.menu;
        menu.SetMenuRenderStates();
        g_.models.skipAlphaStates = 1;
        g_.models.skipLightingStates = 1;
        menu.lights->DisableAll();
        menu.lights->SetMainLight();
        // Reset on each draw, so the sweep light does not depend on how many frames StartMovie had
        // to draw and the golden pictures stay repeatable.
        g_.sweepCounter = 0.0f;
        g_.graphics.Clear(kGlVideoWallBlack, 1.0f, 0);
        device.BeginScene();
        g_.movieLayer.Draw();
        const BackgroundCamera& camera = Camera();
        // Clears depth and leaves colour alone: the movie's pixels stay, while the mask is not
        // tested against depth left from before.
        ClearDepth();
        menu.videoWall->DrawMask(camera.wallSize, camera.screenOffset, camera.screenRotation,
                                 camera.screenPosition);
        // The mask's depth must not decide which parts of the wall pass, so the wall starts from
        // 1.0 again.
        ClearDepth();
        menu.videoWall->DrawFrame(camera.wallSize, camera.screenOffset, camera.screenRotation,
                                  camera.screenPosition);
        menu.lights->EnableSweepLight();
        Camera().Draw(0, 0, 5);
        menu.lights->DisableSweepLight();
        device.EndScene();
        return ReadBackBuffer(g_);
    }

    void ClearDepth() { g_.graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0); }

    // Replays the swing from its start in steps of delta 1.0 until moveClock reaches the tick. The
    // loop ends because MoveSwing advances moveClock. Tick 20 gives a yaw of -45; tick 61 lies
    // past the 60 passed to MoveSwing and gives the rest position.
    void SwingTo(float tick) {
        g_.frame.delta = 1.0f;
        Camera().RestartMove();
        while (Camera().moveClock < tick)
            Camera().MoveSwing(60, 0, 0, 0, 5);
    }
};

// Rows lie one after another from the top: (320, 240) is index 240 * 640 + 320 = 153920. Nothing
// checks the range, so x must stay below 640 and y below 480.
uint32_t WallAt(const std::vector<uint32_t>& frame, int x, int y) {
    return frame[static_cast<size_t>(y) * kGoldenWidth + static_cast<size_t>(x)];
}

TEST_F(GlVideoWall, AtRestTheMovieFillsTheWallsFaceAndTheBorderIsBlack) {
    SwingTo(61);
    ASSERT_EQ(Camera().yaw, 0.0f);
    StartMovie();
    const std::vector<uint32_t> frame = DrawFrame();
    const uint32_t movie = GeneratedMovieDecoder::FrameColour(0);
    EXPECT_EQ(WallAt(frame, 320, 240), movie) << "the wall's middle shows the movie";
    // This pixel and (637, 477) lie equally far from opposite corners of the screen.
    EXPECT_EQ(WallAt(frame, 2, 2), kGlVideoWallBlack) << "masked outside the wall";
    EXPECT_EQ(WallAt(frame, 637, 477), kGlVideoWallBlack);
    ExpectGolden("video_wall_rest", frame);
}

TEST_F(GlVideoWall, HalfwayIntoASwingTheBackAndLogoShow) {
    SwingTo(20);
    ASSERT_NEAR(Camera().yaw, -45.0f, 1e-3f);
    StartMovie();
    const std::vector<uint32_t> frame = DrawFrame();
    const uint32_t movie = GeneratedMovieDecoder::FrameColour(0);
    // The face has turned to the right, the wall's side fills the middle and the logo reaches
    // out of it on the left.
    EXPECT_EQ(WallAt(frame, 560, 240), movie);
    EXPECT_NE(WallAt(frame, 320, 240), movie);
    EXPECT_NE(WallAt(frame, 20, 240), kGlVideoWallBlack) << "the logo";
    EXPECT_EQ(WallAt(frame, 20, 100), kGlVideoWallBlack) << "masked outside the wall";
    ExpectGolden("video_wall_swing20", frame);
}

// A white quad at depth 0.5 over the whole screen after the panel clip: it shows inside the
// panel's rectangle and nowhere else.
TEST_F(GlVideoWall, ClipToPanelLetsDepthTestedDrawingShowOnlyInsideThePanel) {
    RenderDevice& device = *g_.app.Device();
    g_.menu.SetMenuRenderStates();
    g_.graphics.Clear(kGlVideoWallBlack, 1.0f, 0);
    device.BeginScene();
    const Matrix world = Matrix::Translation(-4.0f, 2.0f, -40.0f);
    g_.menu.videoWall->ClipToPanel({13.6f, 12.0f}, world);
    // The rectangle to expect, worked out apart from the clip: x from -6.46 to 6.8 and y from 5.76
    // down to -5.52 in the panel's own space. ProjectCorners then turns the corners into screen
    // positions in place.
    std::array<ScreenVertex, 4> panel =
        VideoWallScreen::Quad(-0.475f * 13.6f, 0.48f * 12.0f, 0.5f * 13.6f, -0.46f * 12.0f, 0, 0);
    VideoWallScreen::ProjectCorners(panel, world, false);
    const std::array<ScreenVertex, 4> quad = VideoWallScreen::Quad(0, 0, 640, 480, 0.5f, kWhite);
    // With LessEqual the quad's 0.5 passes where the stored depth is 0.5 or more, so the depth
    // left by ClipToPanel decides what turns white.
    device.SetRenderState(RenderState::ZEnable, 1);
    device.SetRenderState(RenderState::ZFunc, static_cast<uint32_t>(CompareFunc::LessEqual));
    g_.graphics.DrawPrimitiveUP(PrimitiveType::TriangleFan, 2, quad.data(), sizeof(ScreenVertex));
    device.EndScene();
    const std::vector<uint32_t> frame = ReadBackBuffer(g_);

    // Corner 0 is the upper left and corner 2 the lower right. The cast drops fractions, so the
    // probes below keep a pixel or two away from the edges.
    const int left = static_cast<int>(panel[0].x), top = static_cast<int>(panel[0].y);
    const int right = static_cast<int>(panel[2].x), bottom = static_cast<int>(panel[2].y);
    // At least five pixels each way, so that left + 1 and right - 2 are both inside and do not
    // cross.
    ASSERT_LT(left + 4, right);
    ASSERT_LT(top + 4, bottom);
    EXPECT_EQ(WallAt(frame, (left + right) / 2, (top + bottom) / 2), kWhite);
    EXPECT_EQ(WallAt(frame, left + 1, top + 1), kWhite);
    EXPECT_EQ(WallAt(frame, right - 2, bottom - 2), kWhite);
    // Each of these four probes lies beyond a single edge, so a failure tells which edge of the
    // clip is wrong.
    EXPECT_EQ(WallAt(frame, left - 2, top + 1), kGlVideoWallBlack);
    EXPECT_EQ(WallAt(frame, left + 1, top - 2), kGlVideoWallBlack);
    EXPECT_EQ(WallAt(frame, right + 1, bottom - 2), kGlVideoWallBlack);
    EXPECT_EQ(WallAt(frame, right - 2, bottom + 1), kGlVideoWallBlack);
    EXPECT_EQ(WallAt(frame, 5, 5), kGlVideoWallBlack);
}

}  // namespace
}  // namespace bex::test
