/*
 * Runs the movie player against a generated decoder and textures kept in memory, so that results
 * can be checked texel by texel. A test registers a clip under a file name, opens it into a movie
 * slot, sets the stream to playing and calls Step, which decodes a due frame and uploads it on the
 * calling thread. A movie either borrows one of the shared textures made by the fixture or gets
 * tiles of its own. Further tests cover refused files, damaged frames, handles opened ahead,
 * window activation and the choice of surface format, and some of these open threaded streams as
 * well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <thread>

#include "shell/MovieTestKit.h"
#include "shell/movie/MoviePlayer.h"
#include "support/DebugCapture.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

using test::MemoryMovieTextures;

class MoviePlayerTest : public testing::Test {
protected:
    // Texture slots 0 (512 by 256) and 1 (1024 by 512) get a texture and slot 2 stays without one;
    // the tests rely on both facts. A failed ASSERT here keeps gtest from running the test body.
    void SetUp() override {
        ASSERT_TRUE(player.Init(decoder, textures, false));
        ASSERT_TRUE(player.CreateTextureSlot(0, 512, 256));
        ASSERT_TRUE(player.CreateTextureSlot(1, 1024, 512));
    }

    // A usable movie needs both halves: the clip tells the decoder which size, frame count and
    // rate to generate, and the touched file gives the player a path that exists on disk.
    std::string Clip(const std::string& name, GeneratedClip clip = {}) {
        decoder.SetClip(name, clip);
        return test::TouchFile(folder.Path() / name);
    }
    static MovieOpenParams Params(const std::string& path, int textureSlot = kNoTextureSlot,
                                  bool loop = false) {
        MovieOpenParams params;
        params.path = path;
        params.textureSlot = textureSlot;
        params.loop = loop;
        return params;
    }
    // Frames count from zero here. The colour is packed in the format the player chose, so the
    // expected bytes hold whichever surface format Init settled on; call it only after Init.
    std::vector<uint8_t> FrameTexel(int frame) const {
        return MemoryMovieTextures::Packed(GeneratedMovieDecoder::FrameColour(frame),
                                           player.Surface());
    }

    test::TempFolder folder;
    GeneratedMovieDecoder decoder;
    MemoryMovieTextures textures;
    // Declared last so that it is destroyed first: the player goes on using the decoder and
    // textures handed to Init, so they have to outlive it.
    MoviePlayer player;
};

// Each side is rounded up to a power of two, 320 to 512 and 240 to 256, which fits in a single
// tile.
TEST_F(MoviePlayerTest, OwnTexturesOfA320By240MovieAreOne512By256Tile) {
    const MovieOpenParams params = Params(Clip("a.bik"));
    ASSERT_TRUE(player.Open(0, &params, false, false));
    MovieStream* stream = player.Stream(0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Tiling().TileCount(), 1);
    // The far edge lies half a texel inside the movie, (320 - 0.5) / 512 and (240 - 0.5) / 256.
    // That is the centre of the last movie texel, so linear filtering there does not blend in the
    // unused texels beyond it.
    EXPECT_FLOAT_EQ(stream->UMax(), 319.5f / 512.0f);
    EXPECT_FLOAT_EQ(stream->VMax(), 239.5f / 256.0f);
    EXPECT_EQ(textures.created, 2);  // the two shared slots; tiles wait for the first frame
    // Step leaves a halted stream alone, so the state must be set first; the step then creates the
    // tile along with the first frame.
    stream->SetState(kMoviePlaying);
    player.Step(0, true);
    ASSERT_EQ(stream->TileTextures().size(), 1u);
    const auto& tile = textures.textures.at(stream->FirstTexture());
    EXPECT_EQ(tile.width, 512);
    EXPECT_EQ(tile.height, 256);
    player.CloseSlot(0);
    EXPECT_EQ(textures.textures.size(), 2u);  // the tile went with its stream
}

// The refusals for movie slot 1 come in a row and a good open into the same slot follows, which
// shows that a refused open leaves neither a stream nor a claimed texture behind.
TEST_F(MoviePlayerTest, SharedTextureSlotRules) {
    const std::string a = Clip("a.bik"), b = Clip("b.bik");
    const std::string big = Clip("big.bik", {1024, 512, 4, 30.0});

    MovieOpenParams params = Params(a, 0);
    EXPECT_TRUE(player.Open(0, &params, false, false));
    EXPECT_TRUE(player.GetTextureSlot(0).inUse);
    EXPECT_FLOAT_EQ(player.Stream(0)->UMax(), 319.5f / 512.0f);

    params = Params(b, 0);  // texture slot 0 is taken
    EXPECT_FALSE(player.Open(1, &params, false, false));
    params = Params(b, 2);  // texture slot 2 has no texture
    EXPECT_FALSE(player.Open(1, &params, false, false));
    params = Params(big, 0);  // larger than texture slot 0
    EXPECT_FALSE(player.Open(1, &params, false, false));
    params = Params(big, 1);  // exactly the size of texture slot 1: one tile
    EXPECT_TRUE(player.Open(1, &params, false, false));
    EXPECT_EQ(player.Stream(1)->Tiling().TileCount(), 1);
    EXPECT_EQ(player.Stream(1)->Tiling().TileWidth(0), 1024);

    // No shared texture is asked for, so the only ground for refusal is that slot 0 already plays
    // this file. Slots 0 and 1 are occupied, which makes 2 the first free one.
    params = Params(a, kNoTextureSlot);  // the same file in a second slot
    EXPECT_FALSE(player.Open(2, &params, false, false));
    EXPECT_EQ(player.Stream(2), nullptr);
    EXPECT_EQ(player.FreeSlot(), 2);

    // Closing the stream gives its texture back, and b.bik, refused above while the texture was
    // taken, now opens with the same parameters.
    player.CloseSlot(0);
    EXPECT_FALSE(player.GetTextureSlot(0).inUse);
    params = Params(b, 0);
    EXPECT_TRUE(player.Open(0, &params, false, false));
}

TEST_F(MoviePlayerTest, StepsUploadFrameByFrameAndStopAtTheEnd) {
    const MovieOpenParams params = Params(Clip("a.bik", {320, 240, 5, 25.0}), 0);
    ASSERT_TRUE(player.Open(0, &params, false, false));
    MovieStream& stream = *player.Stream(0);
    EXPECT_EQ(stream.Info().frameCount, 5);
    EXPECT_DOUBLE_EQ(stream.Info().frameRate, 25.0);

    player.Step(0, true);  // halted streams do not move
    EXPECT_FALSE(stream.Uploaded());
    stream.SetState(kMoviePlaying);
    // GetFrame counts the frames delivered, while the texture shows a zero-based frame: after the
    // first step the count is 1 and frame 0 is visible. The fifth step shows frame 4 and halts the
    // stream in the same call, with no further step needed to notice the end.
    for (int k = 1; k <= 5; ++k) {
        player.Step(0, true);
        // Texel (319, 239) is the last one of the picture, so a partly uploaded frame would show
        // here.
        EXPECT_EQ(textures.Texel(stream.FirstTexture(), 319, 239), FrameTexel(k - 1)) << k;
        EXPECT_EQ(stream.GetFrame(), k);
        EXPECT_EQ(stream.GetState(), k < 5 ? kMoviePlaying : kMovieHalted);
    }
    // A step after the end must neither wrap round to frame 0 nor clear the texture.
    player.Step(0, true);
    EXPECT_EQ(textures.Texel(stream.FirstTexture(), 0, 0), FrameTexel(4));
    // Texels outside the movie stay black.
    EXPECT_EQ(textures.Texel(stream.FirstTexture(), 320, 0), std::vector<uint8_t>(4, 0));
}

TEST_F(MoviePlayerTest, LoopingMovieKeepsPlayingFromItsFirstFrame) {
    const MovieOpenParams params = Params(Clip("a.bik", {64, 64, 3, 30.0}), kNoTextureSlot, true);
    ASSERT_TRUE(player.Open(0, &params, false, false));
    MovieStream& stream = *player.Stream(0);
    stream.SetState(kMoviePlaying);
    // Seven steps over three frames show 0, 1, 2, 0, 1, 2, 0, so the movie has wrapped twice and
    // ends on frame 0 again.
    for (int k = 0; k < 7; ++k)
        player.Step(0, true);
    EXPECT_EQ(stream.GetState(), kMoviePlaying);
    EXPECT_EQ(textures.Texel(stream.FirstTexture(), 0, 0), FrameTexel(0));
}

TEST_F(MoviePlayerTest, StepWithoutWaitingDecodesOnlyADueFrame) {
    const MovieOpenParams params = Params(Clip("a.bik"));
    ASSERT_TRUE(player.Open(0, &params, false, false));
    player.Stream(0)->SetState(kMoviePlaying);
    // With frames held back none is due. Step is told not to wait, so it has to return without
    // decoding, and the count stays 0 until the hold is lifted.
    decoder.holdFrames = true;
    player.Step(0, false);
    EXPECT_EQ(player.Stream(0)->GetFrame(), 0);
    decoder.holdFrames = false;
    player.Step(0, false);
    EXPECT_EQ(player.Stream(0)->GetFrame(), 1);
}

TEST_F(MoviePlayerTest, UnusableFilesFailCleanly) {
    // Each row breaks one limit of an otherwise plain clip. Some rates give no usable frame
    // period: 0 has none, 1e-9 would mean 10^12 ms, which a 32-bit int cannot hold, and 251 gives
    // just under 4 ms, where 250 with exactly 4 ms is still accepted by the pause test below. The
    // other rows have no frames, the largest int as frame count, or a width of 1048576.
    const struct {
        const char* name;
        GeneratedClip clip;
    } cases[] = {
        {"still.bik", {320, 240, 10, 0.0}},
        {"crawl.bik", {320, 240, 10, 1e-9}},
        {"nan.bik", {320, 240, 10, std::nan("")}},
        {"endless.bik", {320, 240, 10, std::numeric_limits<double>::infinity()}},
        {"fast.bik", {320, 240, 10, 251.0}},
        {"empty.bik", {320, 240, 0, 30.0}},
        {"long.bik", {320, 240, 0x7FFFFFFF, 30.0}},
        {"wide.bik", {1 << 20, 240, 10, 30.0}},
    };
    // The same movie slot and texture slot serve every row, so one refusal that kept either would
    // spoil the next. The capture is made anew for each row, so a message about an earlier file
    // cannot satisfy the check.
    for (const auto& c : cases) {
        test::DebugCapture debug;
        const MovieOpenParams params = Params(Clip(c.name, c.clip), 0);
        EXPECT_FALSE(player.Open(0, &params, false, false)) << c.name;
        EXPECT_EQ(player.Stream(0), nullptr);
        EXPECT_FALSE(player.GetTextureSlot(0).inUse);
        EXPECT_TRUE(debug.Mentions(c.name)) << c.name;
    }
    // No file and no clip exist under this name. Both the stepped and the waited threaded open
    // report the failure to the caller, and neither may leave a decoder handle alive.
    const MovieOpenParams missing = Params((folder.Path() / "missing.bik").string());
    EXPECT_FALSE(player.Open(0, &missing, false, false));
    EXPECT_FALSE(player.Open(0, &missing, true, true));
    EXPECT_EQ(decoder.live, 0);
}

// What is no movie is named once however often it is asked for, and what is no regular file
// (a pipe no one writes, an endless device, a folder) never reaches a decoder that would wait
// on it or read it without end.
TEST_F(MoviePlayerTest, WhatIsNoMovieIsNamedOnceAndNoPipeReachesTheDecoder) {
    namespace fs = std::filesystem;
    // Each place function puts something unplayable at the path. They return void because
    // ASSERT_EQ, used for the pipe, leaves its function with a plain return.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> place;
    } cases[] = {
        {"garbage.bik",
         [&](const fs::path& p) {
             // Clip joins the folder and the name itself, so passing just the file name ends at
             // the same path as p. The zero width and height are what make this clip unusable.
             Clip(p.filename().string(), {0, 0, 10, 30.0});
         }},
        {"pipe.bik", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"zero.bik", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder.bik", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.Path() / c.name;
        c.place(path);
        const int opened = decoder.opened;
        test::DebugCapture debug;
        const MovieOpenParams params = Params(path.string(), 0);
        // Three rounds of three ways to open make nine requests for one path, and together they
        // may produce a single message. The threaded open can leave a failed stream in slot 0, so
        // the slot is emptied before the next round.
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(player.Open(0, &params, false, false));
            EXPECT_FALSE(player.OpenDirect(path.string()));
            EXPECT_FALSE(player.Open(0, &params, true, true));
            player.CloseSlot(0);
        }
        EXPECT_EQ(std::count_if(debug.lines.begin(), debug.lines.end(),
                                [&](const std::string& line) {
                                    return line.find(c.name) != std::string::npos;
                                }),
                  1);
        EXPECT_EQ(decoder.opened, opened) << "nothing was opened";
    }
}

TEST_F(MoviePlayerTest, FramesThatDoNotDecodeArePassedOverAndARunOfThemEndsTheMovie) {
    // The last two clip values bound the damaged frames, the second one exclusive: 10 and 20
    // damage frames 10 to 19. In the middle rows frame 9 stays on the texture because the run ends
    // the movie before the good frame 20 is reached, looping or not. In one-bad.bik only frame 4
    // is lost and play goes on to frame 9.
    const struct {
        const char* name;
        GeneratedClip clip;
        bool loop;
        // The frame on the texture once the movie has ended.
        int lastShown;
    } cases[] = {
        {"cut.bik", {64, 64, 20, 30.0, 15, 20}, false, 14},
        {"middle.bik", {64, 64, 30, 30.0, 10, 20}, false, 9},
        {"middle-loop.bik", {64, 64, 30, 30.0, 10, 20}, true, 9},
        {"one-bad.bik", {64, 64, 10, 30.0, 4, 5}, false, 9},
    };
    // Stepping and the thread must treat damage alike, so both go through the same table and the
    // same checks.
    for (const bool threaded : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (threaded ? " threaded" : " stepped"));
            test::DebugCapture debug;
            const MovieOpenParams params = Params(Clip(c.name, c.clip), 0, c.loop);
            ASSERT_TRUE(player.Open(0, &params, threaded, true));
            MovieStream& stream = *player.Stream(0);
            stream.SetState(kMoviePlaying);
            if (threaded) {
                // The thread decodes by itself, so the test polls until the stream leaves the
                // playing state, with a bound that keeps a stuck thread from hanging the run. Draw
                // is still needed afterwards, because a threaded stream's decoded frame reaches
                // the texture only there.
                for (int i = 0; i < 5000 && stream.GetState() == kMoviePlaying; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const char vertices[4 * 32] = {};
                stream.Draw(textures, 5, 2, vertices, 32);
            } else {
                // The frame count and a few more steps at most.
                for (int step = 0; step < c.clip.frameCount + 4; ++step)
                    player.Step(0, true);
            }
            EXPECT_EQ(stream.GetState(), kMovieHalted);
            EXPECT_LE(stream.GetFrame(), c.clip.frameCount);
            EXPECT_EQ(textures.Texel(stream.FirstTexture(), 63, 63), FrameTexel(c.lastShown));
            // A run of frames that do not decode is reported with the file name; one alone is not.
            EXPECT_EQ(debug.Mentions(c.name), c.clip.damagedTo - c.clip.damagedFrom > 1);
            player.CloseSlot(0);
        }
    }
}

TEST_F(MoviePlayerTest, PauseLengthFollowsTheRateAndNeverGoesNegative) {
    // The values fit the frame period in whole milliseconds less 4: 1000 / 30 gives 33 and so 29,
    // 1000 / 15 gives 66 and so 62, and 250 frames a second leave exactly 0.
    const struct {
        double rate;
        int pause;
    } cases[] = {{30.0, 29}, {15.0, 62}, {1.0, 996}, {250.0, 0}};
    for (const auto& c : cases) {
        const MovieOpenParams params = Params(Clip("a.bik", {32, 32, 2, c.rate}));
        ASSERT_TRUE(player.Open(0, &params, false, false));
        EXPECT_EQ(player.Stream(0)->PauseMs(), c.pause) << c.rate;
        player.CloseSlot(0);
    }
}

TEST_F(MoviePlayerTest, PreopenedHandleServesOnlyItsOwnPath) {
    const std::string first = Clip("first.bik", {64, 32, 2, 30.0});
    const std::string second = Clip("second.bik", {128, 64, 2, 30.0});
    ASSERT_TRUE(player.OpenDirect(first));
    // Success here means only that a handle is open, not that it belongs to this path: the count
    // stays at 1 and second.bik has not been opened.
    EXPECT_TRUE(player.OpenDirect(second));  // one is already open
    EXPECT_EQ(decoder.opened, 1);

    // The waiting handle belongs to first.bik, so this open must make its own. The width of 128
    // proves that the stream did not take the wrong file.
    MovieOpenParams params = Params(second);
    ASSERT_TRUE(player.Open(0, &params, false, false));
    EXPECT_EQ(player.Stream(0)->Info().width, 128);
    EXPECT_EQ(decoder.opened, 2);

    params = Params(first);
    ASSERT_TRUE(player.Open(1, &params, false, false));
    EXPECT_EQ(player.Stream(1)->Info().width, 64);
    EXPECT_EQ(decoder.opened, 2);  // the handle opened ahead
    player.CloseDirect();
}

// On the thread too: the stream takes the handle opened ahead for its path (a menu opens its
// wall movie ahead and then plays it threaded).
TEST_F(MoviePlayerTest, AThreadedOpenTakesThePreopenedHandleOfItsPath) {
    const std::string path = Clip("wall.bik", {64, 32, 2, 30.0});
    ASSERT_TRUE(player.OpenDirect(path));
    const MovieOpenParams params = Params(path);
    ASSERT_TRUE(player.Open(0, &params, true, true));
    ASSERT_NE(player.Stream(0), nullptr);
    EXPECT_EQ(player.Stream(0)->Info().width, 64);
    EXPECT_EQ(decoder.opened, 1) << "no second open";
    player.CloseSlot(0);
}

// Slot 0 is playing and slot 2 still halted when focus goes, so restoring has to bring back each
// stream's own state and not simply start them all.
TEST_F(MoviePlayerTest, DeactivationStopsEveryStreamAndReactivationRestoresIt) {
    MovieOpenParams params = Params(Clip("a.bik"));
    ASSERT_TRUE(player.Open(0, &params, false, false));
    params = Params(Clip("b.bik"));
    ASSERT_TRUE(player.Open(2, &params, false, false));
    player.Stream(0)->SetState(kMoviePlaying);

    player.OnActivate({WindowEventType::FocusLost});
    EXPECT_EQ(player.Stream(0)->GetState(), kMovieStopped);
    EXPECT_EQ(player.Stream(2)->GetState(), kMovieStopped);
    // Saving again at this point would record the stopped state over the playing one, and slot 0
    // would stay stopped after the restore.
    player.OnActivate({WindowEventType::Minimised});  // no change: nothing is saved again
    player.OnActivate({WindowEventType::Restored});
    EXPECT_EQ(player.Stream(0)->GetState(), kMoviePlaying);
    EXPECT_EQ(player.Stream(2)->GetState(), kMovieHalted);
}

TEST(MoviePlayerInitTest, FormatChoiceFollowsTheListAndNeedsAnAlphaFormat) {
    GeneratedMovieDecoder decoder;
    MemoryMovieTextures textures;
    MoviePlayer player;
    // With the first opaque choice refused, the player has to move on to the next format in its
    // list.
    textures.refused = {MovieSurface::kX8R8G8B8};
    ASSERT_TRUE(player.Init(decoder, textures, true));
    EXPECT_EQ(player.Surface(), MovieSurface::kR8G8B8);
    EXPECT_TRUE(decoder.soundOn);

    // Opaque formats are available again, yet Init must fail because all three alpha formats are
    // refused. The player was initialised before, so this also checks that a failed second Init
    // leaves it uninitialised, with no thread running.
    textures.refused = {MovieSurface::kA8R8G8B8, MovieSurface::kA4R4G4B4, MovieSurface::kA1R5G5B5};
    EXPECT_FALSE(player.Init(decoder, textures, false));
    EXPECT_FALSE(player.Initialised());
    EXPECT_FALSE(player.ThreadRunning());

    MovieOpenParams params;
    params.path = "x";
    EXPECT_FALSE(player.Open(0, &params, false, false));
}

}  // namespace
}  // namespace bex
