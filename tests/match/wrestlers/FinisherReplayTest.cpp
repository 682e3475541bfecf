/*
 * Checks how CheckFinisherCinematic records a finishing move and plays it back. The method is
 * called every tick but acts on one tick in 15, so the tests drive it in blocks of 15 and read the
 * result between blocks. A recording shows in three places that must agree: the slots' replay
 * object, the engine's screen effects and the double feature stage. It can end in a replay, when
 * the move finishes, or without one, when the camera goes too far away.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "match/actions/ActionWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

// One of the actions in which a finisher is recorded; the cases below also use 52 and 64.
constexpr int32_t kGrappleAction = 26;

// Counts starts, so a test can tell that the stage is started once for a recording and not again
// when the replay begins.
class CountingFeature : public DoubleFeatureStage {
public:
    void Start() override { ++starts; }
    int starts = 0;
};

// Slot 0 starts a grapple that hits; the screen effects can record unless told otherwise.
class FinisherWorld {
public:
    explicit FinisherWorld(const std::string& name, bool effects = true) {
        grapple.kind = 2;
        grapple.values[0] = 5;
        grapple.name = name;
        w.Slots().ResetSceneScriptState();
        if (effects) {
            EXPECT_TRUE(Engine().effects.Create());
            EXPECT_TRUE(Engine().effects.CreateReplayRing());
        } else {
            // Releases whatever effects exist, so that the check runs with nothing to record into.
            Engine().effects.Release();
        }
        Match().stage.doubleFeature = &feature;
        WrestlerStatus& attacker = w.Status(0);
        attacker.action = kGrappleAction;
        attacker.move = &grapple;
        // Early enough in the motion to count as just started: the cases below accept 15 and
        // refuse 16.
        attacker.pose.motionTime = 3.0f;
    }
    ~FinisherWorld() {
        Match().stage.doubleFeature = &Match().stage.standIns.doubleFeature;
        Engine().effects.ReleaseReplayRing();
    }

    // One check: the counter reaches 15 once in 15 ticks.
    void Check() {
        for (int tick = 0; tick < 15; ++tick)
            w.Slots().CheckFinisherCinematic();
    }

    ActionWorld w;
    DescB grapple;
    CountingFeature feature;
};

TEST(FinisherReplay, AnExGrappleIsRecordedFromItsStartAndReplayedWhenItEnds) {
    FinisherWorld f("GFThrEX_A");
    // Fourteen ticks stay one short of the check, so nothing may be recorded until the single call
    // that follows.
    for (int tick = 0; tick < 14; ++tick)
        f.w.Slots().CheckFinisherCinematic();
    EXPECT_FALSE(f.w.Slots().replay.Recording());
    f.w.Slots().CheckFinisherCinematic();
    EXPECT_EQ(Engine().effects.recording, 1);
    EXPECT_TRUE(f.w.Slots().replay.Recording());
    EXPECT_EQ(f.w.Slots().replay.Watched(), &f.w.Slot(0));
    EXPECT_EQ(f.feature.starts, 1);

    // Going on into another filmed action keeps the recording.
    f.w.Status(0).pose.motionTime = 40.0f;
    // At motion time 40 this action could not begin a recording, but the time limit applies to
    // starting one and not to keeping it.
    f.w.Status(0).action = 52;
    f.Check();
    EXPECT_EQ(Engine().effects.recording, 1);
    EXPECT_EQ(Engine().effects.replayPlaying, 0);

    // Action 0 is not a filmed one, so the next check ends the recording and goes over to the
    // replay.
    f.w.Status(0).action = 0;
    f.Check();
    EXPECT_EQ(Engine().effects.recording, 0);
    EXPECT_FALSE(f.w.Slots().replay.Recording());
    EXPECT_EQ(Engine().effects.replayPlaying, 1);
    EXPECT_EQ(f.feature.starts, 1);
}

TEST(FinisherReplay, OnlyTheFinishersJustStartedAreRecorded) {
    struct Case {
        const char* what;
        const char* name;
        int32_t action;
        float motionTime;
        uint32_t options;
        bool recorded;
    };
    // The name must match in full: GFThrEX_A is recorded and GFThrEX is not. The easy option lifts
    // the name condition, as T430 shows.
    const Case cases[] = {
        {"a finisher", "DBDExt_A", 64, 15.0f, 0, true},
        {"the EX grapple", "NCGrp_EX_A", 52, 0.0f, 0, true},
        {"a name that only begins like one", "GFThrEX", 26, 3.0f, 0, false},
        {"a plain grapple", "T430", 26, 3.0f, 0, false},
        {"any grapple with the easy option", "T430", 26, 3.0f, DebugOption::kEasyDoubleFt, true},
        {"past its start", "GFThrEX_A", 26, 16.0f, 0, false},
        {"another action", "GFThrEX_A", 24, 3.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinisherWorld f(c.name);
        // Set in every case, also to 0, so the easy option does not stay on for the cases after
        // it.
        Shell().app.flags.debugOptions = c.options;
        f.w.Status(0).action = c.action;
        f.w.Status(0).pose.motionTime = c.motionTime;
        f.Check();
        EXPECT_EQ(f.w.Slots().replay.Recording(), c.recorded);
        EXPECT_EQ(Engine().effects.recording, c.recorded ? 1 : 0);
        EXPECT_EQ(f.feature.starts, c.recorded ? 1 : 0);
    }
}

TEST(FinisherReplay, AFarCameraStopsTheRecordingUnlessThePairCameraFilms) {
    FinisherWorld f("GFThrEX_A");
    f.Check();
    ASSERT_EQ(Engine().effects.recording, 1);
    CameraRecord& camera = Match().stage.camera->record;
    camera.eye = {0, 0, 0};
    // Puts the target 121 from the eye, far enough to stop a recording.
    camera.target = {0, 0, 121};
    f.w.Slots().pairCamera.Film(f.w.Slot(0), f.w.Slot(2));
    f.Check();
    EXPECT_EQ(Engine().effects.recording, 1);
    // The action and the camera distance stay the same; with the pair camera stopped, the distance
    // counts again. The recording is then dropped, and replayPlaying stays 0, unlike when the move
    // ends by itself.
    f.w.Slots().pairCamera.Stop();
    f.Check();
    EXPECT_EQ(Engine().effects.recording, 0);
    EXPECT_FALSE(f.w.Slots().replay.Recording());
    EXPECT_EQ(Engine().effects.replayPlaying, 0);
}

// Every match runs the check; without screen effects nothing starts and nothing breaks.
TEST(FinisherReplay, WithoutScreenEffectsAFinisherChangesNothing) {
    FinisherWorld f("GFThrEX_A", false);
    ASSERT_NE(Match().rules.displayFlags & 0x10, 0u);
    f.Check();
    // Ending the action also takes the check through the point where a recording would turn into a
    // replay.
    f.w.Status(0).action = 0;
    f.Check();
    EXPECT_FALSE(f.w.Slots().replay.Recording());
    EXPECT_EQ(f.feature.starts, 0);
    EXPECT_EQ(Engine().effects.recording, 0);
    EXPECT_EQ(Engine().effects.replayPlaying, 0);
}

TEST(FinisherReplay, TheSceneResetClearsThePairCameraAndTheRecording) {
    FinisherWorld f("GFThrEX_A");
    f.Check();
    // The pair camera and the recording are both running before the reset, so the checks below
    // show that it clears them, along with the wrestlers they point to.
    f.w.Slots().pairCamera.Film(f.w.Slot(0), f.w.Slot(2));
    f.w.Slots().ResetSceneScriptState();
    EXPECT_FALSE(f.w.Slots().pairCamera.Filming());
    EXPECT_EQ(f.w.Slots().pairCamera.Attacker(), nullptr);
    EXPECT_FALSE(f.w.Slots().replay.Recording());
    EXPECT_EQ(f.w.Slots().replay.Watched(), nullptr);
}

}  // namespace
}  // namespace bex::test
