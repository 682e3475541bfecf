#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MatchSetUps.h"
#include "arena/ArenaObjects.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// One frame of the sample entrance as the match states play it.
struct SceneFrame {
    float clock = 0.0f;
    bool performersActive = false;
    Vec3 head;
    Vec3 eye;
    uint8_t captions = 0;
    int flashBurst = 0;
};

// The sample install's entrance scene "c000", queued for the first sample wrestler and played by
// the match states with the arena's own scene player.
class SampleEntrance : public ::testing::Test {
protected:
    void SetUp() override {
        match_.QueueSampleEntrance();
        match_.Start();
    }

    // Plays the scene to its end, one row per frame in which the scene played.
    std::vector<SceneFrame> Play() {
        GameContext& game = match_.Game();
        std::vector<SceneFrame> frames;
        for (int i = 0; i < 400 && match_.State() != RootState::kInitHall2; ++i) {
            match_.Frame();
            if (match_.State() != RootState::kPlayScene || !game.scenePlayer.playing) continue;
            SceneFrame f;
            f.clock = game.scenePlayer.clock;
            f.performersActive = game.performers.active != 0;
            f.head = game.performers.performers[0].headPoints[0];
            f.eye = game.graphics.eye;
            f.captions = game.scenePlayer.captionSwitch;
            f.flashBurst = game.flashes.burstInterval;
            frames.push_back(f);
        }
        return frames;
    }

    MatchDriver match_{MatchWorld::SampleInstall{}, datakit::SampleScenario()};
};

TEST_F(SampleEntrance, TheFirstWrestlerWalksInUnderTheSceneCameraAndTheMatchFollows) {
    GameContext& game = match_.Game();
    const std::vector<SceneFrame> frames = Play();
    EXPECT_EQ(match_.State(), RootState::kInitHall2);
    const std::vector<uint8_t> road(match_.road.begin(), match_.road.end());
    EXPECT_NE(std::find(road.begin(), road.end(), RootState::kKillScene), road.end());

    ASSERT_GT(frames.size(), 100u);
    // The clock runs to the end frame, 120, one tick a frame.
    EXPECT_GE(frames.back().clock, 120.0f);
    const auto at = [&frames](float clock) {
        return *std::find_if(frames.begin(), frames.end(),
                             [clock](const SceneFrame& f) { return f.clock >= clock; });
    };
    EXPECT_FALSE(at(5).performersActive);
    EXPECT_TRUE(at(12).performersActive);
    // The captions' switch comes on at 5 and goes off at 100.
    EXPECT_EQ(at(3).captions, 0);
    EXPECT_EQ(at(50).captions, 1);
    EXPECT_EQ(at(110).captions, 0);
    // The camera holds the path's one key.
    EXPECT_FLOAT_EQ(at(50).eye.x, 0.0f);
    EXPECT_FLOAT_EQ(at(50).eye.y, 60.0f);
    EXPECT_FLOAT_EQ(at(50).eye.z, -150.0f);
    // The walk comes from the stage at z 310 toward the ring.
    const Vec3 start = at(12).head;
    const Vec3 later = at(60).head;
    EXPECT_NEAR(start.z, 310.0f, 20.0f);
    EXPECT_LT(later.z, start.z - 50.0f);
    EXPECT_NEAR(later.x, start.x, 1.0f);

    // The timeline's flash burst came at 40 (the scene's end resets the flashes); the scene's
    // performers were released at its end.
    EXPECT_EQ(at(30).flashBurst, 0);
    EXPECT_EQ(at(50).flashBurst, CameraFlashes::IntervalOf(5));
    EXPECT_EQ(game.performers.count, 0);
    EXPECT_EQ(game.scenePlayer.listFinished, 1);
}

TEST_F(SampleEntrance, TheSoundEventPlays) {
    Play();
    const std::vector<SoundManager::SePlay>& played = match_.played;
    EXPECT_NE(std::find(played.begin(), played.end(), SoundManager::SePlay{100, 0}), played.end());
}

}  // namespace
}  // namespace bex::test
