/*
 * Plays a clip through a game whose window, graphics and movie services are replaced by the SDL,
 * GL and FFmpeg ones. The services are swapped in before the game starts, as plain pointers to the
 * test's locals. One stepped frame is drawn and checked by pixel, then the clip is played to its
 * end and its stream must be gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ClipWriter.h"
#include "platform/real/FfmpegMovie.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/SdlWindowSystem.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// A data kit clip decoded by FFmpeg, uploaded into a GL texture and drawn by the movie layer.
TEST(GlMovie, SampleLogoMovieReachesTheScreenAndPlaysToItsEnd) {
    // Must come before the window system exists; the final 0 keeps a driver the environment
    // already names.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    SdlWindowSystem window;
    GlGraphicsSystem graphics(window);
    FfmpegMovieDecoder movies;
    HeadlessGame game(datakit::WithDebugSettings({{"WINDOWMODE", 1}}));
    PlatformServices& services = game.Platform().Services();
    services.window = &window;
    services.graphicsSystem = &graphics;
    services.movies = &movies;
    ASSERT_TRUE(game.Start());
    AppShell& app = game.Game().app;
    ASSERT_TRUE(app.movies.Initialised());
    MovieLayer& layer = game.Game().movieLayer;

    ASSERT_EQ(layer.AddMovie(32, 16, 0, 576, 448, 576, 448, "System\\zaq.sfd", kMovieStepped,
                             kMovieScreenQuad, 0, 1),
              1);
    layer.StartAll(0);
    layer.Step(1, 0);
    RenderDevice& device = *app.Device();
    game.Game().graphics.Clear(0xFF000000u, 1.0f, 0);
    device.BeginScene();
    layer.Draw();
    device.EndScene();
    std::vector<uint32_t> frame;
    ASSERT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
    ASSERT_EQ(frame.size(), 640u * 480u);
    // The movie spans x 32 to 608 and y 16 to 464, so (320, 240) lies inside it and (5, 5)
    // outside.
    EXPECT_EQ(frame[240 * 640 + 320], datakit::ClipFrameColour(0));
    EXPECT_EQ(frame[5 * 640 + 5], 0xFF000000u);  // outside the movie

    EXPECT_TRUE(layer.PlayBlocking(1));
    EXPECT_EQ(app.movies.Stream(1), nullptr);

    // The services point back to the game's own platform parts before the locals above are
    // destroyed.
    services.window = &game.Platform().window;
    services.graphicsSystem = &game.Platform().graphics;
    services.movies = &game.Platform().movies;
}

}  // namespace
}  // namespace bex::test
