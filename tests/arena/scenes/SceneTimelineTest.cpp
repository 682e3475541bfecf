/*
 * Plays scenes frame by frame and checks at which clock the timeline's events, captions and camera
 * changes come. The clock is 0 when a scene begins to play and moves on by the services' frame
 * delta, so with the default delta of 1, frame numbers and clock values agree. Calls gather in one
 * list in the services, which the tests count or sort by clock. A switch on the scripted camera
 * has to be set before the frame that is meant to see it.
 */
#include <gtest/gtest.h>

#include <map>

#include "arena/scenes/SceneWorld.h"

namespace bex::test {
namespace {

// The clock at the start of each frame in which a call was made, by call.
using CallClocks = std::map<std::string, std::vector<int>>;

// Plays frames until the list finishes, noting when each call came and when the performers
// became active.
CallClocks PlayLogged(SceneWorld& world, int* performersOnAt = nullptr, int limit = 400) {
    CallClocks clocks;
    for (int frame = 0; frame < limit && !world.player.listFinished; ++frame) {
        // Read before Frame moves the clock on, so each call is filed under the clock its update
        // ran at.
        const int clock = static_cast<int>(world.player.clock);
        const size_t before = world.services.calls.size();
        const bool wasActive = world.player.performersActive;
        world.player.Frame(false);
        // A call made twice is pushed twice, so comparing with a one-element vector checks both
        // when it came and that it came once.
        for (size_t i = before; i < world.services.calls.size(); ++i)
            clocks[world.services.calls[i]].push_back(clock);
        if (performersOnAt && !wasActive && world.player.performersActive) *performersOnAt = clock;
    }
    return clocks;
}

datakit::EffectFile ScheduledTimeline() {
    datakit::EffectFile timeline = Timeline(100);
    timeline.performerStart = 10;
    timeline.announcerStart = 30;
    timeline.musicStart = 50;
    // Sound 7 starts at 20 and is stopped at 40.
    timeline.sounds = {{20, 40, 7}};
    return timeline;
}

TEST(SceneTimeline, OneShotEventsFireOnceAtTheirFrames) {
    SceneWorld world(EntranceSceneFiles("c000", "e000", ScheduledTimeline(), "theme"));
    world.AddScene(0);
    ASSERT_TRUE(world.player.Start());

    int performersOnAt = -1;
    CallClocks clocks = PlayLogged(world, &performersOnAt);

    EXPECT_EQ(performersOnAt, 10);
    // Looking up a call that never came gives an empty vector, so a missing event fails the
    // comparison instead of throwing.
    EXPECT_EQ(clocks["PlaySe 98 0 0"], std::vector<int>{0});
    EXPECT_EQ(clocks["PlaySeById 7 0"], std::vector<int>{20});
    EXPECT_EQ(clocks["StopSeById 7"], std::vector<int>{40});
    EXPECT_EQ(clocks["PlayAnnouncer 0"], std::vector<int>{30});
    EXPECT_EQ(clocks["PlayBgm theme 0"], std::vector<int>{50});
    // The update at clock 100 runs no one-shot and ends the scene.
    EXPECT_EQ(clocks["ResetHallLights"], std::vector<int>{100});
    EXPECT_EQ(clocks["ResetCaptions"], std::vector<int>{100});
    EXPECT_EQ(clocks["ReleaseFireworks"], std::vector<int>{100});
    EXPECT_EQ(world.player.doneFlags & SceneDone::kPerformersOff, 0u);
    // The frame that ends the scene still moves the clock on, from 100 to 101.
    EXPECT_EQ(world.player.clock, 101.0f);
    EXPECT_TRUE(world.player.listFinished);
}

TEST(SceneTimeline, NoMusicForNull) {
    // The timeline sets a music start of 50, but the name "NULL" leaves nothing to play.
    SceneWorld world(EntranceSceneFiles("c000", "e000", ScheduledTimeline(), "NULL"));
    world.AddScene(0);
    ASSERT_TRUE(world.player.Start());
    PlayLogged(world);
    EXPECT_EQ(world.services.CountOf("PlayBgm"), 0);
}

TEST(SceneTimeline, CaptionsFlyInOnceAndOutOnceWithTheirSwitch) {
    SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(40)));
    world.AddScene(0);
    world.StartPlaying();
    // Covers clocks 0 to 39 and stops short of the end frame, 40, so the single fly-out comes from
    // the switch going off after clock 19 and not from the scene's end.
    for (int frame = 0; frame < 40; ++frame) {
        world.camera.switchOn[1] = world.player.clock >= 5 && world.player.clock < 20;
        world.player.Frame(false);
    }
    EXPECT_EQ(world.services.Count("ShowCaptionsIn"), 1);
    EXPECT_EQ(world.services.Count("ShowCaptionsOut"), 1);
}

// The switch state the timeline sees from a clock on; the view ApplyCamera gives at each clock.
std::vector<SceneView> ViewsWithSwitch0(SceneWorld& world, int on, int off) {
    world.StartPlaying();
    world.camera.eye = {1, 2, 3};
    world.camera.target = {4, 5, 6};
    world.camera.fieldOfView = 40;
    for (int frame = 0; frame < 30; ++frame) {
        const float clock = world.player.clock;
        world.camera.switchOn[0] = clock >= on && clock < off;
        world.player.Frame(false);
        // Called once after each frame, which gives one view per clock value, 30 in all.
        world.player.ApplyCamera();
    }
    return world.services.views;
}

bool IsFixedView(const SceneView& view) {
    // Exact comparison works because the fixed view is a set of constants; a view blended with the
    // camera's own would not match.
    return view.eye == Vec3{10.2094f, 12.0008f, 90.9162f} &&
           view.target == Vec3{0.142048f, 78.0f, 290.0f} && view.fieldOfView == 12.8f &&
           view.rollRadians == 0.0f;
}

TEST(SceneTimeline, Switch0BringsTheFixedCameraUnlessItCameOnEarly) {
    {
        SCOPED_TRACE("on at clock 3");
        SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(100)));
        world.AddScene(0);
        // The switch stays on to the last frame, clock 29, and still never brings the fixed view:
        // what counts is when it came on.
        for (const SceneView& view : ViewsWithSwitch0(world, 3, 100)) {
            EXPECT_FALSE(IsFixedView(view));
        }
    }
    {
        SCOPED_TRACE("on at clock 6, off at 20");
        SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(100)));
        world.AddScene(0);
        const std::vector<SceneView> views = ViewsWithSwitch0(world, 6, 20);
        // views[i] follows the update at clock i.
        for (size_t clock = 0; clock < views.size(); ++clock) {
            SCOPED_TRACE(clock);
            EXPECT_EQ(IsFixedView(views[clock]), clock >= 6 && clock < 20);
        }
        // Once the switch is off, the scripted camera's own view comes back, field of view
        // included.
        EXPECT_EQ(views.back().eye, (Vec3{1, 2, 3}));
        EXPECT_EQ(views.back().target, (Vec3{4, 5, 6}));
        EXPECT_EQ(views.back().fieldOfView, 40.0f);
    }
}

TEST(SceneTimeline, WithoutCameraNamesTheCameraKeepsItsView) {
    SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(100)));
    world.AddScene(0);
    world.StartPlaying();
    for (int frame = 0; frame < 10; ++frame)
        world.player.Frame(false);
    world.player.ApplyCamera();

    // The camera is never stepped when the timeline names none, yet ApplyCamera still passes one
    // view on.
    EXPECT_TRUE(world.camera.times.empty());
    ASSERT_EQ(world.services.views.size(), 1u);
    EXPECT_EQ(world.services.views[0].eye, (Vec3{0, 100, -200}));
    EXPECT_EQ(world.services.views[0].target, (Vec3{0, 0, 220}));
}

TEST(SceneTimeline, EachWholeTickOfTheFrameStepsCameraAndPerformers) {
    datakit::EffectFile timeline = Timeline(100);
    timeline.cameras = {"cam0"};
    std::vector<datakit::ArchiveFile> files = EntranceSceneFiles("c000", "e000", timeline);
    // The timeline names cam0, so its file must be in the archives too.
    files.push_back({"QOFILES\\Cam\\cam0.wcb", datakit::CameraBytes({})});
    SceneWorld world(files);
    world.AddScene(0);
    world.StartPlaying();
    world.services.frameDelta = 3.7f;

    world.player.Frame(false);

    // A delta of 3.7 gives three whole ticks, at times 0, 1 and 2. The remaining 0.7 gets no tick
    // of its own.
    EXPECT_EQ(world.camera.times, (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(world.performers.tickDeltas, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(world.services.Count("AnimateCaptions"), 3);
    // The performers see a delta of 1 in each tick, but after the frame the services hold the full
    // 3.7 again, and the clock has moved by 3.7 rather than 3.
    EXPECT_EQ(world.services.frameDelta, 3.7f);
    EXPECT_FLOAT_EQ(world.player.clock, 3.7f);
}

}  // namespace
}  // namespace bex::test
