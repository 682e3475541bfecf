/*
 * Checks the camera path of a scene: eight value tracks of keys, and switch tracks that turn on
 * and off at given frames. Parse fills the tracks from a file image and at once sets the opening
 * view; Evaluate then takes a time, applies switch edges and writes eye, target, roll and field of
 * view. Following a performer replaces the target while its switch is on. Edges are used up one
 * per call, so results depend on the order of calls as well as on the time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneFileWriters.h"
#include "arena/scenes/SceneCamera.h"

namespace bex::test {
namespace {

TEST(SceneCameraTrack, ValuesAlongTheKeys) {
    struct Case {
        const char* what;
        std::vector<CameraKey> keys;
        float t;
        float want;
    };
    // A key is frame, value, in-tangent and out-tangent.
    const std::vector<CameraKey> line = {{0, 0.0f, 0.0f, 0.0f}, {10, 10.0f, 0.0f, 0.0f}};
    const std::vector<CameraKey> later = {{10, 4.0f, 0.0f, 0.0f}, {20, 8.0f, 0.0f, 0.0f}};
    const std::vector<CameraKey> three = {
        {0, 0.0f, 0.0f, 0.0f}, {10, 10.0f, 0.0f, 0.0f}, {20, 30.0f, 0.0f, 0.0f}};
    // Between keys the value follows a cubic Hermite curve. Halfway, flat tangents give the mean,
    // 5; an out-tangent of 10 adds 10/8 for 6.25, and an in-tangent of 8 on the next key takes off
    // 8/8 for 4. Tangents are not multiplied by the segment's 10 frames. A quarter of the way,
    // 3/16 - 2/64 = 0.15625 of the rise of 10 gives 1.5625. Outside the keys the nearest end value
    // holds.
    const std::vector<Case> cases = {
        {"no keys", {}, 5.0f, 0.0f},
        {"one key before it", {{3, 7.5f, 1.0f, 1.0f}}, 0.0f, 7.5f},
        {"one key after it", {{3, 7.5f, 1.0f, 1.0f}}, 100.0f, 7.5f},
        {"halfway, flat tangents", line, 5.0f, 5.0f},
        {"halfway, out-tangent 10 unscaled",
         {{0, 0.0f, 0.0f, 10.0f}, {10, 10.0f, 0.0f, 0.0f}},
         5.0f,
         6.25f},
        {"halfway, in-tangent of the next key",
         {{0, 0.0f, 0.0f, 0.0f}, {10, 10.0f, 8.0f, 0.0f}},
         5.0f,
         4.0f},
        {"before the first key", later, 2.0f, 4.0f},
        {"on a key", later, 20.0f, 8.0f},
        {"past the last key", later, 50.0f, 8.0f},
        {"second segment", three, 15.0f, 20.0f},
        {"between whole frames", line, 2.5f, 1.5625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneCamera camera;
        camera.tracks[6] = c.keys;
        EXPECT_FLOAT_EQ(camera.EvaluateTrack(6, c.t), c.want);
    }
}

TEST(SceneCameraTrack, EyeTargetRollAndFieldOfViewComeFromTheirTracks) {
    SceneCamera camera;
    // Each track holds its own constant, 10 to 80, so a result shows which track it came from: 0
    // to 2 eye, 3 to 5 target, 6 roll, 7 field of view.
    for (int track = 0; track < SceneCamera::kTracks; ++track)
        camera.tracks[static_cast<size_t>(track)] = {{0, 10.0f * (track + 1), 0.0f, 0.0f}};
    camera.Evaluate(3.0f);
    EXPECT_FLOAT_EQ(camera.time, 3.0f);
    EXPECT_EQ(camera.eye, (Vec3{10.0f, 20.0f, 30.0f}));
    EXPECT_EQ(camera.target, (Vec3{40.0f, 50.0f, 60.0f}));
    EXPECT_FLOAT_EQ(camera.roll, 70.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 80.0f);
    // The roll of 70 is kept apart and does not tilt the up vector.
    EXPECT_EQ(camera.up, (Vec3{0.0f, 1.0f, 0.0f}));
}

// Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
// After a failed parse the test goes on with whatever the camera holds.
SceneCamera Loaded(const datakit::CameraFile& file) {
    SceneCamera camera;
    std::string error;
    EXPECT_TRUE(camera.Parse(datakit::CameraBytes(file), error)) << error;
    return camera;
}

// The scene's first frame is drawn before its first step, so a loaded path's results are its
// opening keys at once, whatever the camera showed before: a fresh camera's field of view of 0
// gave an infinite projection, and the last scene's view made a later match differ from the first.
TEST(SceneCameraTrack, ALoadedPathShowsItsOpeningViewBeforeItsFirstStep) {
    datakit::CameraFile file;
    for (int track = 0; track < SceneCamera::kTracks; ++track) {
        const float at0 = 10.0f * (track + 1);
        // The second key differs by 5, so a view taken from anywhere but the start of the path
        // would show.
        file.tracks[static_cast<size_t>(track)] = {{0, at0, 0.0f, 0.0f},
                                                   {10, at0 + 5.0f, 0.0f, 0.0f}};
    }
    file.switches[2] = {{0, 20}};
    const Vec3 head{7.0f, 8.0f, 9.0f};
    struct Case {
        const char* what;
        std::function<void(SceneCamera&)> before;
    };
    const std::vector<Case> cases = {
        {"a fresh camera", [](SceneCamera&) {}},
        {"the last scene's view, following its performer",
         [&head](SceneCamera& camera) {
             camera.time = 90.0f;
             camera.eye = {1.0f, 2.0f, 3.0f};
             camera.target = {4.0f, 5.0f, 6.0f};
             camera.roll = 12.0f;
             camera.fieldOfView = 40.0f;
             // If following outlived the load, the target would be the head at (7, 8, 9) and not
             // the path's (40, 50, 60).
             camera.followTarget = &head;
             camera.follow = 1;
             camera.switchOn[2] = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneCamera camera;
        c.before(camera);
        std::string error;
        ASSERT_TRUE(camera.Parse(datakit::CameraBytes(file), error)) << error;
        EXPECT_FLOAT_EQ(camera.time, 0.0f);
        EXPECT_EQ(camera.eye, (Vec3{10.0f, 20.0f, 30.0f}));
        EXPECT_EQ(camera.target, (Vec3{40.0f, 50.0f, 60.0f}));
        EXPECT_FLOAT_EQ(camera.roll, 70.0f);
        EXPECT_FLOAT_EQ(camera.fieldOfView, 80.0f);
        // The switch keys wait for the first step.
        EXPECT_EQ(camera.switchTracks[2].front().onFrame, 1);
    }
}

TEST(SceneCameraSwitches, EdgesComeOnePerCallAtTheirFrames) {
    datakit::CameraFile file;
    // On at 0 reads as 1.
    file.switches[0] = {{0, 20}};
    SceneCamera camera = Loaded(file);
    // The on edge waits for frame 1, so 0 and 0.5 are still off; the off edge applies at exactly
    // 20.
    const std::vector<std::pair<float, int>> steps = {{0.0f, 0},  {0.5f, 0},  {1.0f, 1},
                                                      {19.0f, 1}, {20.0f, 0}, {40.0f, 0}};
    for (const auto& [t, on] : steps) {
        camera.Evaluate(t);
        EXPECT_EQ(camera.switchOn[0], on) << "t = " << t;
    }

    // A clock already past both frames takes the on edge first and the off edge next call.
    SceneCamera late = Loaded(file);
    late.Evaluate(25.0f);
    EXPECT_EQ(late.switchOn[0], 1);
    // The same time again: the pending off edge needs another call, not a later clock.
    late.Evaluate(25.0f);
    EXPECT_EQ(late.switchOn[0], 0);
}

TEST(SceneCameraSwitches, FollowingThePerformerNeedsTheFollowFlag) {
    datakit::CameraFile file;
    file.tracks[3] = {{0, 1.0f, 0.0f, 0.0f}};
    file.switches[2] = {{5, 100}};
    SceneCamera camera = Loaded(file);
    const Vec3 head{7.0f, 8.0f, 9.0f};
    camera.followTarget = &head;

    camera.Evaluate(6.0f);
    // The key's on frame, 5, has passed, but without the follow flag the switch stays off and the
    // target comes from the tracks.
    EXPECT_EQ(camera.switchOn[2], 0);
    EXPECT_EQ(camera.target, (Vec3{1.0f, 0.0f, 0.0f}));

    SceneCamera following = Loaded(file);
    following.followTarget = &head;
    following.follow = 1;
    following.Evaluate(6.0f);
    EXPECT_EQ(following.switchOn[2], 1);
    EXPECT_EQ(following.target, head);
    // Clearing the flag ends the following at the next call, long before the key's off frame of
    // 100, and the target returns to its track.
    following.follow = 0;
    following.Evaluate(7.0f);
    EXPECT_EQ(following.switchOn[2], 0);
    EXPECT_EQ(following.target, (Vec3{1.0f, 0.0f, 0.0f}));
}

TEST(SceneCameraSwitches, ClearFreesTheTracksAndKeepsTheView) {
    datakit::CameraFile file;
    file.tracks[0] = {{0, 5.0f, 0.0f, 0.0f}};
    file.switches[1] = {{1, 9}};
    SceneCamera camera = Loaded(file);
    camera.Evaluate(2.0f);
    // Clear drops the keys but not the results computed from them, so the last view can still be
    // drawn.
    camera.Clear();
    EXPECT_TRUE(camera.tracks[0].empty());
    EXPECT_TRUE(camera.switchTracks[1].empty());
    EXPECT_FLOAT_EQ(camera.eye.x, 5.0f);
    // The switch came on at frame 1 and stays on: its off edge at 9 went with the track.
    EXPECT_EQ(camera.switchOn[1], 1);
}

}  // namespace
}  // namespace bex::test
