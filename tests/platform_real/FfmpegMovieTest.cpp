/*
 * Plays clips written by the data kit through the FFmpeg decoder and compares pixels, frame
 * numbers, timing and sound with what the clip description asked for. Each frame has its own known
 * colour, so a few pixels tell which frame was decoded. The usual round is Open, then DecodeFrame,
 * CopyToBuffer and NextFrame for each frame. Other tests feed the decoder damaged files, or run it
 * under the movie layer and the threaded player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "ClipWriter.h"
#include "DataWriter.h"
#include "platform/null/GeneratedMovie.h"
#include "platform/real/FfmpegMovie.h"
#include "platform/real/OpenAlSound.h"
#include "shell/MovieTestKit.h"
#include "shell/input/KeyNames.h"
#include "shell/movie/MoviePlayer.h"
#include "support/DebugCapture.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace bex::test {
namespace {

class FfmpegMovieTest : public testing::Test {
protected:
    // The name may contain backslash folders, as the game's own names do; HostPath turns it into
    // the path that Open needs.
    std::string WriteClip(const std::string& name, const datakit::ClipDescription& clip) {
        datakit::WriteFile(folder.Path(), name, datakit::ClipBytes(clip));
        return datakit::HostPath(folder.Path(), name).string();
    }
    // The first three bytes of a pixel copied as X8R8G8B8: blue, green, red.
    static std::vector<uint8_t> Bgr(uint32_t argb) {
        // Each cast keeps only the low byte after its shift, so 0xFF102030 gives 0x30, 0x20, 0x10.
        // The fourth byte is left out because X8R8G8B8 gives it no meaning.
        return {static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 8),
                static_cast<uint8_t>(argb >> 16)};
    }
    static std::vector<uint8_t> PixelBgr(const std::vector<uint8_t>& buffer, size_t pitch, int x,
                                         int y) {
        // Steps 4 bytes for each pixel, so this reads 32-bit surfaces only.
        const uint8_t* p = buffer.data() + pitch * y + x * 4;
        return {p[0], p[1], p[2]};
    }

    // Declared before the decoder and so destroyed after it. Clips are locals of the tests and are
    // gone before either.
    TempFolder folder;
    FfmpegMovieDecoder decoder;
};

TEST_F(FfmpegMovieTest, ClipNamedBikIsFoundByContentAndReportsItsFramesAndRate) {
    datakit::ClipDescription description;
    description.frameCount = 6;
    description.frameRate = 12;
    auto clip = decoder.Open(WriteClip("Movie\\clip.bik", description));
    ASSERT_NE(clip, nullptr);
    const MovieInfo info = clip->Info();
    // The size was not set in the description: 160 by 120 is the data kit's default, and the
    // buffer sizes in these tests rely on it.
    EXPECT_EQ(info.width, 160);
    EXPECT_EQ(info.height, 120);
    EXPECT_EQ(info.frameCount, 6);
    EXPECT_DOUBLE_EQ(info.frameRate, 12.0);

    const size_t pitch = 160 * 4;
    std::vector<uint8_t> buffer(pitch * 120);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(clip->CurrentFrame(), k);
        ASSERT_TRUE(clip->DecodeFrame());
        ASSERT_TRUE(clip->CopyToBuffer(buffer.data(), pitch, 120, MovieSurface::kX8R8G8B8));
        // Opposite corners are compared, so a wrong pitch or a picture cut short is noticed as
        // well as a wrong frame.
        EXPECT_EQ(PixelBgr(buffer, pitch, 0, 0), Bgr(datakit::ClipFrameColour(k))) << k;
        EXPECT_EQ(PixelBgr(buffer, pitch, 159, 119), Bgr(datakit::ClipFrameColour(k))) << k;
        clip->NextFrame();
    }
    // After the sixth step the number is 6, one past the last index. NextFrame does not wrap; the
    // decode that follows does.
    EXPECT_EQ(clip->CurrentFrame(), 6);
    // Past the end the next decode starts over.
    ASSERT_TRUE(clip->DecodeFrame());
    EXPECT_EQ(clip->CurrentFrame(), 0);
    ASSERT_TRUE(clip->CopyToBuffer(buffer.data(), pitch, 120, MovieSurface::kX8R8G8B8));
    EXPECT_EQ(PixelBgr(buffer, pitch, 80, 60), Bgr(datakit::ClipFrameColour(0)));

    // Jumps from frame 0 straight to 4. The picture must be that of frame 4 itself, not of an
    // earlier frame passed on the way.
    ASSERT_TRUE(clip->GoToFrame(4));
    ASSERT_TRUE(clip->DecodeFrame());
    ASSERT_TRUE(clip->CopyToBuffer(buffer.data(), pitch, 120, MovieSurface::kX8R8G8B8));
    EXPECT_EQ(PixelBgr(buffer, pitch, 80, 60), Bgr(datakit::ClipFrameColour(4)));
    // Frames run from 0 to 5, so the frame count itself is not a valid target.
    EXPECT_FALSE(clip->GoToFrame(6));
}

TEST_F(FfmpegMovieTest, CopiesInEveryMovieFormatWithinTheGivenRows) {
    auto clip = decoder.Open(WriteClip("a.bik", {}));
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->DecodeFrame());
    const uint32_t colour = datakit::ClipFrameColour(0);
    for (MovieSurface surface : {MovieSurface::kR8G8B8, MovieSurface::kR5G6B5,
                                 MovieSurface::kX1R5G5B5, MovieSurface::kA8R8G8B8}) {
        const int bytes = MovieSurfaceBytes(surface);
        const size_t pitch = MovieFramePitch(160, bytes);
        // Ten rows only: the copy must not write past them.
        std::vector<uint8_t> buffer(pitch * 10);
        ASSERT_TRUE(clip->CopyToBuffer(buffer.data(), pitch, 10, surface));
        uint8_t expected[4] = {};
        PackMovieColour(colour, surface, expected);
        // The last pixel of the last allowed row, row 9 and column 159. If the copy stopped early,
        // this pixel would still hold the buffer's zeros.
        const uint8_t* last = buffer.data() + pitch * 9 + 159 * bytes;
        EXPECT_EQ(std::vector<uint8_t>(last, last + bytes),
                  std::vector<uint8_t>(expected, expected + bytes))
            << static_cast<int>(surface);
    }
    // A row of 160 pixels at 4 bytes takes 640 bytes, so a pitch of 100 cannot hold it and the
    // copy is refused.
    std::vector<uint8_t> narrow(100);
    EXPECT_FALSE(clip->CopyToBuffer(narrow.data(), 100, 1, MovieSurface::kX8R8G8B8));
}

TEST_F(FfmpegMovieTest, MissingDamagedAndTruncatedFilesDoNotOpenOrEndEarly) {
    EXPECT_EQ(decoder.Open((folder.Path() / "missing.bik").string()), nullptr);
    datakit::WriteText(folder.Path(), "text.bik", "not a movie at all\n");
    EXPECT_EQ(decoder.Open((folder.Path() / "text.bik").string()), nullptr);

    std::vector<uint8_t> bytes = datakit::ClipBytes({});
    bytes.resize(bytes.size() / 2);
    datakit::WriteFile(folder.Path(), "half.bik", bytes);
    auto clip = decoder.Open((folder.Path() / "half.bik").string());
    // Half a file may open or may not, and both are accepted. If it opens, its header can still
    // claim every frame, so the loop leaves at the first one that fails to decode.
    if (clip) {
        const MovieInfo info = clip->Info();
        std::vector<uint8_t> buffer(MovieFramePitch(info.width, 4) * info.height);
        for (int k = 0; k < info.frameCount; ++k) {
            if (!clip->DecodeFrame()) break;
            clip->CopyToBuffer(buffer.data(), MovieFramePitch(info.width, 4), info.height,
                               MovieSurface::kX8R8G8B8);
            clip->NextFrame();
        }
    }
}

TEST_F(FfmpegMovieTest, HeadersClaimingWhatThePlayerCannotHoldAreRefusedAtOpen) {
    const std::vector<uint8_t> good = datakit::ClipBytes({});
    const char tag[] = "strh";
    const size_t header =
        static_cast<size_t>(std::search(good.begin(), good.end(), tag, tag + 4) - good.begin());
    // If the tag is not found, the search returns the end and this check stops the test before
    // anything is patched. The highest field starts at 40 and is 4 bytes long, hence 44.
    ASSERT_LT(header + 44, good.size());
    // Fields of the video stream header: frames per second are rate / scale.
    const struct {
        const char* name;
        size_t field;
        uint32_t value;
    } cases[] = {
        {"frames.bik", 40, 0x7FFFFFFF},  // length
        {"crawl.bik", 28, 1000000000},   // scale
        {"fast.bik", 32, 251},           // rate
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = good;
        // The container stores its numbers low byte first, so 251 is written as FB 00 00 00.
        for (size_t i = 0; i < 4; ++i)
            bytes[header + c.field + i] = static_cast<uint8_t>(c.value >> (8 * i));
        datakit::WriteFile(folder.Path(), c.name, bytes);
        // Must exist before Open, since the refusal is expected to name the file in the debug
        // output.
        DebugCapture debug;
        EXPECT_EQ(decoder.Open((folder.Path() / c.name).string()), nullptr) << c.name;
        EXPECT_TRUE(debug.Mentions(c.name)) << c.name;
    }
}

TEST_F(FfmpegMovieTest, DamagedLogoClipsPlayToTheirEndWithoutInput) {
    datakit::ClipDescription description;
    description.frameCount = 30;
    description.frameRate = 100;
    const std::vector<uint8_t> good = datakit::ClipBytes(description);
    std::vector<uint8_t> middle = good;
    // A fixed formula rather than random bytes, so the damage is the same in every run. The first
    // and last thirds stay as they were written.
    for (size_t i = middle.size() / 3; i < middle.size() * 2 / 3; ++i)
        middle[i] = static_cast<uint8_t>(i * 131 + 7);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut at three quarters", {good.begin(), good.begin() + good.size() * 3 / 4}},
        {"middle third corrupted", middle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame game;
        game.Platform().Services().movies = &decoder;
        ASSERT_TRUE(game.Start());
        // The layer is asked for a .sfd name while the file on disk is a .bik. Finding zaq.bik in
        // the debug output below shows that the damaged file was the one reached.
        datakit::WriteFile(game.Install().Path(), "Movie\\system\\zaq.bik", c.bytes);
        MovieLayer& layer = game.Game().movieLayer;
        DebugCapture debug;
        ASSERT_EQ(layer.AddMovie(32, 16, 0, 576, 448, 576, 448, "System\\zaq.sfd", kMovieStepped,
                                 kMovieScreenQuad, 0, 1),
                  1);
        layer.StartAll(0);
        // A button held after the frame count and a few more frames would end it otherwise.
        std::vector<InputFrame> frames(static_cast<size_t>(description.frameCount) + 4);
        frames.push_back(InputFrame{{Key::kReturn}, {}});
        game.Platform().input.Queue(frames);
        EXPECT_TRUE(layer.PlayBlocking(1));
        EXPECT_TRUE(debug.Mentions("zaq.bik"));
    }
}

// Other tests cut and overwrite clips at positions worked out from their bytes, which hit the same
// place in each run only if the writer is repeatable.
TEST_F(FfmpegMovieTest, ClipBytesAreTheSameEveryTime) {
    datakit::ClipDescription description;
    description.frameCount = 3;
    EXPECT_EQ(datakit::ClipBytes(description), datakit::ClipBytes(description));
}

// At 2 frames a second one frame lasts 500,000,000 ns, the upper limit below. The first frame is
// due at once. The lower limit holds as long as less than that half second passes between the
// decode and the query.
TEST_F(FfmpegMovieTest, FramesComeDueAtTheMovieRate) {
    datakit::ClipDescription description;
    description.frameRate = 2;
    auto clip = decoder.Open(WriteClip("slow.bik", description));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsNextFrameDue());
    ASSERT_TRUE(clip->DecodeFrame());
    clip->NextFrame();
    const int64_t wait = clip->TimeToNextFrameNs();
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 500000000);
}

TEST_F(FfmpegMovieTest, SoundPlaysThroughTheCurrentSoundContext) {
    OpenAlSound sound;
    if (!sound.OpenLoopback(22050)) {
        GTEST_SKIP() << "no OpenAL loopback device";
    }
    decoder.UseSound(true);
    datakit::ClipDescription description;
    description.toneSeconds = 0.5;
    auto clip = decoder.Open(WriteClip("tone.bik", description));
    ASSERT_NE(clip, nullptr);
    // At 22050 Hz, 2205 sample frames are a tenth of a second, and two floats for each make
    // stereo. The tone lasts half a second, so the block rendered after the first decode lies well
    // inside it.
    std::vector<float> mix(2 * 2205);
    sound.RenderLoopback(mix.data(), 2205);
    float before = 0.0f;
    for (float s : mix)
        before = std::max(before, std::fabs(s));
    EXPECT_EQ(before, 0.0f);  // silent until the first frame

    ASSERT_TRUE(clip->DecodeFrame());
    sound.RenderLoopback(mix.data(), 2205);
    float after = 0.0f;
    for (float s : mix)
        after = std::max(after, std::fabs(s));
    EXPECT_GT(after, 0.01f);

    clip->SetSoundPaused(true);
    // These 64 sample frames are rendered and then overwritten, so a short tail of sound after the
    // pause does not count. The full block after them must be silent.
    sound.RenderLoopback(mix.data(), 64);
    sound.RenderLoopback(mix.data(), 2205);
    float paused = 0.0f;
    for (float s : mix)
        paused = std::max(paused, std::fabs(s));
    EXPECT_EQ(paused, 0.0f);
    // The clip goes first, because its sound plays in the context that Close takes down.
    clip.reset();
    sound.Close();
}

TEST_F(FfmpegMovieTest, ThreadedPlayerPlaysADataKitClipToItsEnd) {
    datakit::ClipDescription description;
    description.frameCount = 5;
    description.frameRate = 100;
    const std::string path = WriteClip("Movie\\System\\zaq.bik", description);
    MemoryMovieTextures textures;
    MoviePlayer player;
    ASSERT_TRUE(player.Init(decoder, textures, false));
    ASSERT_TRUE(player.CreateTextureSlot(0, 512, 256));
    MovieOpenParams params;
    params.path = path;
    params.textureSlot = 0;
    ASSERT_TRUE(player.Open(0, &params, true, true));
    MovieStream& stream = *player.Stream(0);
    stream.SetState(kMoviePlaying);
    // Five frames at 100 a second need about 50 ms. The limit of 5000 waits makes a player that
    // never halts fail the test instead of hanging it.
    for (int i = 0; i < 5000 && stream.GetState() != kMovieHalted; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(stream.GetState(), kMovieHalted);
    // The frame number ends one past the last index, while the picture left in the texture is that
    // of frame 4.
    EXPECT_EQ(stream.GetFrame(), 5);
    const char vertices[4 * 32] = {};
    ASSERT_TRUE(stream.Draw(textures, 5, 2, vertices, 32));
    // The picture fills only 160 by 120 of the 512 by 256 slot, so 159, 119 is its last pixel and
    // not the corner of the texture.
    const std::vector<uint8_t> texel = textures.Texel(stream.FirstTexture(), 159, 119);
    EXPECT_EQ(std::vector<uint8_t>(texel.begin(), texel.begin() + 3),
              Bgr(datakit::ClipFrameColour(4)));
    player.Release();
}

}  // namespace
}  // namespace bex::test
