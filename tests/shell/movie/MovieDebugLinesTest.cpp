#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/DebugText.h"
#include "shell/MovieTestKit.h"
#include "shell/loop/InitChain.h"
#include "shell/movie/MoviePlayer.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

// The movie thread writes its lines while the main thread's init chain holds back each step's
// lines: every movie line reaches the test's sink whole, none is held (and dropped) as a step's,
// and under ThreadSanitizer nothing races.
TEST(MovieDebugLines, TheMovieThreadsLinesPassAnInitChainHoldingItsSteps) {
    test::TempFolder folder;
    GeneratedMovieDecoder decoder;
    test::MemoryMovieTextures textures;
    MoviePlayer player;
    ASSERT_TRUE(player.Init(decoder, textures, false));
    ASSERT_TRUE(player.CreateTextureSlot(0, 512, 256));
    ASSERT_TRUE(player.ThreadRunning());

    std::mutex linesLock;
    std::vector<std::string> lines;
    const DebugSink previous = SetDebugSink([&](const std::string& line) {
        std::lock_guard guard(linesLock);
        lines.push_back(line);
    });
    constexpr int kMovies = 20;
    for (int m = 0; m < kMovies; ++m) {
        const std::string name = "broken" + std::to_string(m) + ".bik";
        // Every frame fails to decode: the thread writes one line as it gives the movie up.
        decoder.SetClip(name, {320, 240, 100, 250.0, 0, 100});
        MovieOpenParams params;
        params.path = test::TouchFile(folder.Path() / name);
        params.textureSlot = 0;
        ASSERT_TRUE(player.Open(0, &params, true, true));
        MovieStream* stream = player.Stream(0);
        ASSERT_NE(stream, nullptr);
        stream->SetState(kMoviePlaying);
        for (int i = 0; i < 5000 && stream->GetState() != kMovieHalted; ++i) {
            InitChain chain("Chain");
            chain.Add("Step", [] { return true; });
            chain.Run();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ASSERT_EQ(stream->GetState(), kMovieHalted);
        player.CloseSlot(0);
    }
    SetDebugSink(previous);
    const auto given = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("do not decode") != std::string::npos;
    });
    EXPECT_EQ(given, kMovies) << "each movie's line reached the test's sink, none a step's";
}

}  // namespace
}  // namespace bex
