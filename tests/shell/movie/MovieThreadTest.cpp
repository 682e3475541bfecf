/*
 * Checks movies that the player decodes on its own thread. A test opens a stream threaded, waiting
 * for the open to finish or not, sets it to playing and lets the thread decode; Draw, called from
 * the test, then uploads the latest frame. The decoder's count of live handles shows whether
 * closing really finished. Around this the tests pin down the rule of one threaded stream at a
 * time, the state left by failed opens, and a prompt shutdown while a frame is pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "shell/MovieTestKit.h"
#include "shell/movie/MoviePlayer.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

using test::MemoryMovieTextures;

class MovieThreadTest : public testing::Test {
protected:
    // Init also starts the thread, and the last check makes sure that it runs, since each test
    // here depends on it.
    void SetUp() override {
        ASSERT_TRUE(player.Init(decoder, textures, false));
        ASSERT_TRUE(player.CreateTextureSlot(0, 512, 256));
        ASSERT_TRUE(player.CreateTextureSlot(1, 1024, 512));
        ASSERT_TRUE(player.ThreadRunning());
    }

    std::string Clip(const std::string& name, GeneratedClip clip = {}) {
        decoder.SetClip(name, clip);
        return test::TouchFile(folder.Path() / name);
    }
    static MovieOpenParams Params(const std::string& path, int textureSlot = kNoTextureSlot) {
        MovieOpenParams params;
        params.path = path;
        params.textureSlot = textureSlot;
        return params;
    }
    // Waits (boundedly) for the thread to bring a stream to a state.
    static bool AwaitState(MovieStream& stream, int state) {
        // The state is read once more after the loop, so running out of tries gives false and the
        // caller's ASSERT fails instead of the test hanging.
        for (int i = 0; i < 5000 && stream.GetState() != state; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return stream.GetState() == state;
    }

    test::TempFolder folder;
    GeneratedMovieDecoder decoder;
    MemoryMovieTextures textures;
    // Comes last so that it is destroyed before the decoder and the textures, which its thread may
    // still be using.
    MoviePlayer player;
};

TEST_F(MovieThreadTest, WaitedOpenReturnsOpenAndCloseReturnsClosed) {
    const MovieOpenParams params = Params(Clip("a.bik"), 0);
    ASSERT_TRUE(player.Open(0, &params, true, true));
    MovieStream* stream = player.Stream(0);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->Threaded());
    EXPECT_TRUE(stream->IsOpen());
    EXPECT_EQ(decoder.live, 1);
    // CloseSlot has to wait for the thread to let go of the file: the live count is read straight
    // afterwards, with no polling, and must already be 0.
    player.CloseSlot(0);
    EXPECT_EQ(decoder.live, 0);
    EXPECT_EQ(player.Stream(0), nullptr);
    EXPECT_FALSE(player.GetTextureSlot(0).inUse);
}

TEST_F(MovieThreadTest, ThreadDecodesToTheEndAndDrawUploadsTheLastFrame) {
    const MovieOpenParams params = Params(Clip("a.bik", {320, 240, 6, 30.0}), 0);
    ASSERT_TRUE(player.Open(0, &params, true, true));
    MovieStream& stream = *player.Stream(0);
    const char vertices[4 * 32] = {};
    EXPECT_FALSE(stream.Draw(textures, 5, 2, vertices, 32));  // nothing decoded yet
    // The stream opens halted, so nothing is decoded before this line and the Draw above has no
    // frame to show. Six frames later the thread halts it, and Draw uploads the last one, frame 5
    // counted from zero.
    stream.SetState(kMoviePlaying);
    ASSERT_TRUE(AwaitState(stream, kMovieHalted));
    EXPECT_EQ(stream.GetFrame(), 6);
    EXPECT_TRUE(stream.Draw(textures, 5, 2, vertices, 32));
    EXPECT_EQ(textures.lastDrawn, player.GetTextureSlot(0).texture);
    EXPECT_EQ(textures.Texel(stream.FirstTexture(), 10, 10),
              MemoryMovieTextures::Packed(GeneratedMovieDecoder::FrameColour(5), player.Surface()));
}

// Unlike a failed stepped open, a failed threaded one keeps its stream in the slot, halted and not
// open, so a caller can go on calling Draw and simply gets false.
TEST_F(MovieThreadTest, FailedThreadedOpenLeavesAHaltedStreamThatDrawsNothing) {
    const MovieOpenParams missing = Params((folder.Path() / "missing.bik").string(), 0);
    EXPECT_FALSE(player.Open(0, &missing, true, true));
    MovieStream* stream = player.Stream(0);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_EQ(stream->GetState(), kMovieHalted);
    const char vertices[4 * 32] = {};
    EXPECT_FALSE(stream->Draw(textures, 5, 2, vertices, 32));
    EXPECT_EQ(textures.draws, 0);

    // A texture slot without a texture fails the same way, before the thread sees it.
    const MovieOpenParams noTexture = Params(Clip("b.bik"), 2);
    // True means only that the request was accepted, as the caller did not ask to wait. The
    // failure has to be read from the stream itself.
    EXPECT_TRUE(player.Open(1, &noTexture, true, false));
    EXPECT_FALSE(player.Stream(1)->IsOpen());
    EXPECT_EQ(player.Stream(1)->GetState(), kMovieHalted);

    // Refused because another stream holds texture slot 0: closing it leaves that slot taken.
    const MovieOpenParams holder = Params(Clip("c.bik"), 0);
    player.CloseSlot(0);
    // The holder is unthreaded, so the threaded open that follows does not close it and finds
    // texture slot 0 taken.
    ASSERT_TRUE(player.Open(2, &holder, false, false));
    const MovieOpenParams refused = Params(Clip("d.bik"), 0);
    EXPECT_TRUE(player.Open(0, &refused, true, false));
    EXPECT_FALSE(player.Stream(0)->IsOpen());
    player.CloseSlot(0);
    EXPECT_TRUE(player.GetTextureSlot(0).inUse);
    player.CloseAll();
    EXPECT_EQ(player.FreeSlot(), 0);
    EXPECT_FALSE(player.GetTextureSlot(0).inUse);
}

TEST_F(MovieThreadTest, OpeningAThreadedStreamClosesTheOtherThreadedSlotFirst) {
    MovieOpenParams params = Params(Clip("a.bik"), 0);
    // Not waited for, so the next open may arrive while this one is still pending or already
    // playing; the player has to cope with both.
    ASSERT_TRUE(player.Open(0, &params, true, false));
    player.Stream(0)->SetState(kMoviePlaying);
    params = Params(Clip("b.bik"), 1);
    // Slot 0 has to be gone entirely, its texture slot free and its decoder handle closed, which
    // leaves b.bik as the one live handle.
    ASSERT_TRUE(player.Open(1, &params, true, true));
    EXPECT_EQ(player.Stream(0), nullptr);
    EXPECT_FALSE(player.GetTextureSlot(0).inUse);
    EXPECT_EQ(decoder.live, 1);

    // An unthreaded stream in another slot is left alone.
    params = Params(Clip("c.bik"));
    ASSERT_TRUE(player.Open(2, &params, false, false));
    params = Params(Clip("d.bik"), 0);
    ASSERT_TRUE(player.Open(0, &params, true, true));
    EXPECT_EQ(player.Stream(1), nullptr);
    EXPECT_NE(player.Stream(2), nullptr);
    // Takes away the stepped stream in slot 2 and spares the threaded one in slot 0.
    player.CloseUnthreaded();
    EXPECT_EQ(player.Stream(2), nullptr);
    EXPECT_NE(player.Stream(0), nullptr);
}

TEST_F(MovieThreadTest, TheSameFileOpensAgainInItsOwnSlotButNotInAnother) {
    const std::string a = Clip("a.bik");
    MovieOpenParams params = Params(a, 0);
    ASSERT_TRUE(player.Open(0, &params, true, true));
    // Kept only to compare addresses. The second open replaces the stream, so this pointer must
    // not be followed after it.
    const MovieStream* first = player.Stream(0);
    player.Stream(0)->SetState(kMoviePlaying);
    // What a menu movie change between two rows of one file asks.
    ASSERT_TRUE(player.Open(0, &params, true, true));
    EXPECT_NE(player.Stream(0), nullptr);
    EXPECT_NE(player.Stream(0), first);
    EXPECT_EQ(decoder.live, 1);
    params = Params(a, 1);
    // The refusal must come before the other threaded slot is closed. Otherwise asking for a file
    // already in use would end the movie in slot 0 and open nothing in its place.
    EXPECT_FALSE(player.Open(1, &params, true, true));
    EXPECT_NE(player.Stream(0), nullptr);
}

TEST_F(MovieThreadTest, ManyOpenAndCloseCyclesLeaveNothingBehind) {
    const std::string a = Clip("a.bik", {64, 64, 4, 250.0});
    const std::string b = Clip("b.bik", {64, 64, 4, 250.0});
    // The remainders by 2, 3 and 5 mix slot, waiting and closing into a pattern that repeats every
    // 30 rounds. Round 0 waits and then closes, while round 5 closes at once without having
    // waited, so the close may meet an open still in progress. In rounds without a close, the next
    // open in the other slot has to end this stream.
    for (int i = 0; i < 1000; ++i) {
        const MovieOpenParams params = Params(i % 2 ? a : b, i % 2);
        const bool wait = i % 3 == 0;
        ASSERT_TRUE(player.Open(i % 2, &params, true, wait));
        MovieStream* stream = player.Stream(i % 2);
        if (wait) {
            ASSERT_TRUE(stream->IsOpen());
        }
        stream->SetState(kMoviePlaying);
        if (i % 5 == 0) {
            player.CloseSlot(i % 2);
            ASSERT_EQ(decoder.live, 0);
        }
    }
    player.CloseAll();
    EXPECT_EQ(decoder.live, 0);
    // Each request reached the decoder exactly once, even those closed or replaced before anyone
    // waited for them.
    EXPECT_EQ(decoder.opened, 1000);
}

TEST_F(MovieThreadTest, ThreadSleepsUntilAFrameIsDueAndQuitsAtOnce) {
    const MovieOpenParams params = Params(Clip("a.bik"), 0);
    ASSERT_TRUE(player.Open(0, &params, true, true));
    // Set while the stream is still halted, so the thread finds no due frame when playing starts.
    decoder.holdFrames = true;
    player.Stream(0)->SetState(kMoviePlaying);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A polling thread would have decoded or asked many times; this one sleeps for the frame.
    EXPECT_EQ(player.Stream(0)->GetFrame(), 0);

    // The held frame is a second away; quitting does not wait for it.
    const auto start = std::chrono::steady_clock::now();
    // Release has to wake the sleeping thread and join it. The limit of 500 ms is half the wait
    // for the held frame, so a thread that slept it out would fail the check.
    player.Release();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(player.ThreadRunning());
    EXPECT_EQ(decoder.live, 0);
}

}  // namespace
}  // namespace bex
