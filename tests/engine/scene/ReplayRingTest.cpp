/*
 * Records composed frames into a ring of 80 nodes, plays them back and checks how the live view
 * shrinks meanwhile. A test composes frames with a delta of 4, stops the recording, starts a
 * replay and then calls Frame() tick by tick, reading the ring's playback index or the third
 * viewport. That order matters, because a replay is refused while a recording runs and a recording
 * is refused while a replay plays. The camera's second viewport holds the full live view, and the
 * third is the one the effects change and put back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/GraphicsTestSupport.h"
#include "engine/scene/ScreenEffects.h"

namespace bex::test {
namespace {

class ReplayRingTest : public GraphicsTest {
protected:
    ReplayRingTest() {
        // EXPECT is used because gtest's ASSERT macros return from the enclosing function, which a
        // constructor does not allow.
        EXPECT_TRUE(Effects().Create());
        Camera& camera = game_.Game().camera;
        camera.modeA = 10;
        camera.modeB = 20;
        // The third viewport must equal this rectangle again once a replay is over or the ring is
        // released.
        camera.secondViewport = Viewport{10, 20, 600, 440, 0, 1};
    }

    ScreenEffects& Effects() { return game_.Game().effects; }
    const Viewport& Third() { return game_.Game().camera.thirdViewport; }
    float& Delta() { return game_.Game().frame.delta; }
    // Composed frames of 4 ticks each: every one is recorded.
    void Record(int frames) {
        Delta() = 4.0f;
        for (int i = 0; i < frames; ++i) {
            Effects().BeginFrame(0xFF000000u);
            Effects().ComposeFrame();
        }
        // Back to one tick, so that later Frame() calls advance the replay tick by tick and the
        // counts in the tests hold.
        Delta() = 1.0f;
    }
};

TEST_F(ReplayRingTest, HundredRecordedFramesKeepTheLastEightyAndReplayEachForFiveTicks) {
    ASSERT_TRUE(Effects().CreateReplayRing());
    Effects().StartRecording();
    Record(100);
    EXPECT_EQ(Effects().recordedCount, 100u);
    const ReplayRing& ring = Effects().Ring();
    // Frames 21 to 100 sit in the nodes from the head on; playback starts past the head.
    EXPECT_EQ(ring.Head(), 20u);
    EXPECT_EQ(ring.Playback(), 21u);
    EXPECT_TRUE(Effects().StopRecording());
    Effects().StartReplay(3);
    EXPECT_EQ(Effects().replayPlaying, 3);
    // 312 is 78 frames of 4 ticks each.
    EXPECT_EQ(Effects().remainingLength, 312.0f);
    EXPECT_EQ(Effects().ReplayTexture(), ring.Node(21).texture);
    EXPECT_EQ(Effects().NextReplayTexture(), ring.Node(22).texture);

    // The picture grows for 50 ticks, then the playback moves one frame every 5 ticks.
    int tick = 0;
    std::vector<int> advances;
    uint32_t shown = ring.Playback();
    // The limit of 1000 ends the loop if a replay does not finish; the expected run is about 440
    // ticks.
    while (Effects().replayPlaying && tick < 1000) {
        Effects().Frame();
        ++tick;
        if (ring.Playback() != shown) {
            advances.push_back(tick);
            shown = ring.Playback();
        }
    }
    // 390 ticks with a move every 5 make about 78 moves, so this bound ensures the gaps checked
    // below span nearly the whole replay.
    ASSERT_GE(advances.size(), 70u);
    for (size_t i = 1; i < advances.size(); ++i) {
        const int gap = advances[i] - advances[i - 1];
        EXPECT_EQ(gap, 5) << "at " << i;
    }
    // 50 ticks of growth (one more where the steps of 0.02 fall short of 1), 390 of playback.
    EXPECT_NEAR(tick, 50 + 390, 1);
}

TEST_F(ReplayRingTest, AccumulatorFarOutOrNotFiniteSettlesAtOnce) {
    ASSERT_TRUE(Effects().CreateReplayRing());
    Effects().StartRecording();
    Record(80);
    Effects().StopRecording();
    Effects().StartReplay(1);
    // With the growth already at its end, the first Frame() can move the playback at once.
    Effects().pipProgress = 1.0f;
    const ReplayRing& ring = Effects().Ring();
    // Steps of 4 no longer change a float near 1e10. 1e10 is 2.5e9 frames, whole turns of the
    // ring; 1024 more is 256 frames, 16 past whole turns.
    struct Case {
        float accumulator;
        uint32_t moved;
        float left;
    };
    const Case cases[] = {
        {13.0f, 3, 1.0f},
        {1e10f, 0, 0.0f},
        {1e10f + 1024.0f, 16, 0.0f},
        {std::numeric_limits<float>::infinity(), 0, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0.0f},
    };
    // No time passes in Frame(), so a move can come only from the accumulator set in the loop: 13
    // holds three frames of 4 and leaves 1.
    Delta() = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accumulator);
        // Refilled each time, so that an earlier case cannot use up the length the next one needs.
        Effects().remainingLength = 300.0f;
        Effects().playbackAccumulator = c.accumulator;
        const uint32_t before = ring.Playback();
        Effects().Frame();
        // Adding kFrames first keeps the unsigned difference from wrapping below zero when the
        // playback passes the end of the ring: from 79 to 2 gives (2 + 80 - 79) % 80 = 3.
        EXPECT_EQ((ring.Playback() + ReplayRing::kFrames - before) % ReplayRing::kFrames, c.moved);
        EXPECT_EQ(Effects().playbackAccumulator, c.left);
    }
}

TEST_F(ReplayRingTest, PictureInPictureShrinksTheLiveViewToTheLowerRightAndBack) {
    ASSERT_TRUE(Effects().CreateReplayRing());
    Effects().StartRecording();
    Record(10);
    Effects().StopRecording();
    Effects().Frame();
    EXPECT_EQ(Third(), (Viewport{10, 20, 600, 440, 0, 1}));

    Effects().StartReplay(1);
    for (int i = 0; i < 34; ++i)
        Effects().Frame();
    // The lower right corner stays in place: 142 + 468 = 610 and 108 + 352 = 460, the same as 10 +
    // 600 and 20 + 440.
    EXPECT_EQ(Third(), (Viewport{142, 108, 468, 352, 0, 1}));
    EXPECT_TRUE(Effects().pictureInPicture);
    EXPECT_GT(Effects().replayOverlayFactor, 0.8f);

    // The replay ends 36 / 0.8 ticks after the growth; the picture then takes 34 ticks to
    // grow back.
    for (int i = 0; i < 17 + 46; ++i)
        Effects().Frame();
    // Ten recorded frames leave 9 * 4 = 36 to play, which is 45 ticks at 0.8. The 17 ticks bring
    // the growth to 51, one more than its 50, and 46 is likewise one more than the playback.
    EXPECT_EQ(Effects().replayPlaying, 0);
    for (int i = 0; i < 34; ++i)
        Effects().Frame();
    EXPECT_FALSE(Effects().pictureInPicture);
    EXPECT_EQ(Effects().replayOverlayFactor, 0.0f);
    Effects().Frame();
    EXPECT_EQ(Third(), (Viewport{10, 20, 600, 440, 0, 1}));
}

TEST_F(ReplayRingTest, RecordingAndReplayAreRefusedWithoutARingWhilePlayingOrBlocked) {
    Effects().StartRecording();
    EXPECT_EQ(Effects().recording, 0);
    Effects().StartReplay(1);
    EXPECT_EQ(Effects().replayPlaying, 0);
    EXPECT_EQ(Effects().ReplayTexture(), nullptr);

    ASSERT_TRUE(Effects().CreateReplayRing());
    Effects().replayBlocked = 1;
    Effects().StartRecording();
    EXPECT_EQ(Effects().recording, 0);
    Effects().replayBlocked = 0;

    Effects().StartRecording();
    Effects().StartReplay(1);
    EXPECT_EQ(Effects().replayPlaying, 0) << "recording must stop first";
    Record(3);
    Effects().StopRecording();
    Effects().StartReplay(1);
    // Three recorded frames leave two steps of 4 ticks.
    EXPECT_EQ(Effects().remainingLength, 8.0f);
    Effects().StartRecording();
    EXPECT_EQ(Effects().recording, 0) << "refused while playing";

    Effects().replayEnabled = 0;
    EXPECT_FALSE(Effects().StopRecording());
}

TEST_F(ReplayRingTest, ReleasingTheRingPutsTheLiveViewBack) {
    ASSERT_TRUE(Effects().CreateReplayRing());
    // A rectangle unlike the live view shows that the release itself writes the second viewport
    // back, before another Frame() runs.
    game_.Game().camera.thirdViewport = Viewport{1, 2, 3, 4, 0, 1};
    Effects().ReleaseReplayRing();
    EXPECT_FALSE(Effects().Ring().Exists());
    EXPECT_EQ(Third(), (Viewport{10, 20, 600, 440, 0, 1}));
    Effects().Frame();
    EXPECT_FALSE(Effects().pictureInPicture);
}

}  // namespace
}  // namespace bex::test
