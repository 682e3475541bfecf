#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frontend/FrontendObjects.h"
#include "platform/real/FfmpegMovie.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The sample's menu movie rows name clips that the FFmpeg decoder plays: the wall's loop on the
// movie thread and the full-screen clip to its end.
TEST(FfmpegMenuMovieTest, SampleMenuClipsPlayOnTheWallAndFullScreen) {
    FfmpegMovieDecoder decoder;
    HeadlessGame game;
    game.Platform().Services().movies = &decoder;
    ASSERT_TRUE(game.Start());
    MenuMovieList& movies = game.Game().menuMovies;
    ASSERT_TRUE(movies.Load("FemtalFiles\\movielist\\MenuMovie.txt"));

    ASSERT_TRUE(movies.Play(0, 1));
    MovieStream* wall = game.Game().app.movies.Stream(0);
    ASSERT_NE(wall, nullptr);
    for (int i = 0; i < 5000 && !wall->IsOpen(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(wall->IsOpen());
    EXPECT_EQ(wall->Info().width, 160);
    EXPECT_EQ(wall->Info().frameCount, 40);
    EXPECT_EQ(movies.GetLayerState(), 2);

    const int presents = game.Game().graphics.presentCount;
    EXPECT_TRUE(movies.Play(63, 0));
    // The clip's forty frames and the closing clear.
    EXPECT_GE(game.Game().graphics.presentCount - presents, 41);
    EXPECT_EQ(movies.GetLayerState(), 8);
}

}  // namespace
}  // namespace bex::test
