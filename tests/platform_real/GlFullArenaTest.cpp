#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GlArenaMatch.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "arena/effects/EffectNode.h"
#include "common/OptionFlags.h"
#include "match/camera/CameraRecord.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "support/ArenaMatch.h"

namespace bex::test {
namespace {

// The start sequence's bit for the bell given.
constexpr uint8_t kBellGiven = 0x2;
constexpr float kSceneFrame = 60.0f;
constexpr int kTicksAfterBell = 150;
// The match picture's view is held for this many ticks before it, so that the afterimage of
// the match's own camera has faded.
constexpr int kHeldViewTicks = 60;
// A camera type the camera's update leaves where it is.
constexpr uint8_t kHeldView = 128;
// From this many ticks after the decision a press of pad 1 ends the match.
constexpr float kSkippableAfter = 180.0f;

// What one run of the script kept, pass by pass since SetUp.
struct ScriptRun {
    std::vector<uint32_t> random;
    std::vector<uint8_t> states;
    std::vector<uint8_t> road;
    int presentsAtPictures = 0;
};

// One pass, kept.
void Step(ArenaMatch& m, ScriptRun& run) {
    m.Frame();
    run.random.push_back(m.Game().random.State());
    run.states.push_back(m.State());
}

bool StepUntil(ArenaMatch& m, ScriptRun& run, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Step(m, run);
    }
    return done();
}

// A camera placed by the test: the wrestlers' update puts the group view back every tick, so
// the view is placed before each pass.
struct HeldMatchView {
    Vec3 eye, target;
    float fieldOfView;
};

// The match's group view keeps close to the six; this view from above the ring's near side
// toward the ramp takes in the wrestlers, the ring, a crate by the ring, the light rig, the ramp
// and the crowd in the stands beyond. Farther than this, or wider, and the sample's wrestlers
// (which have no middle or far model) are not drawn.
constexpr HeldMatchView kFullArenaView = {{-60.0f, 100.0f, -110.0f}, {10.0f, 22.0f, 35.0f}, 19.0f};

void PlaceMatchView(GameContext& game, const HeldMatchView& held = kFullArenaView) {
    CameraRecord& view = game.stage.camera->record;
    view.type = kHeldView;
    view.eye = held.eye;
    view.target = held.target;
    game.graphics.fieldOfView = held.fieldOfView;
    game.graphics.SetProjection();
}

void SetUpWithoutSceneClips(ArenaMatch& m) {
    m.recording = false;
    // The entrance's clips play by the wall clock, so the video wall's picture at a given frame
    // would change from run to run: without them the wall shows the logo.
    std::filesystem::remove_all(m.headless.Install().Path() / "Movie" / "Scene");
    m.SetUp();
}

// Steps to the bell and returns its tick.
int StepToTheBell(ArenaMatch& m, ScriptRun& run, int limit) {
    GameContext& game = m.Game();
    const bool rang = StepUntil(
        m, run,
        [&] { return m.State() == RootState::kPlayHall && (game.rules.startState & kBellGiven); },
        limit);
    EXPECT_TRUE(rang);
    return rang ? m.ticks : -1;
}

// The steps either device takes: the entrance scene drawn at its frame 60, the match drawn on
// the 150th tick after the bell from the placed view, then the decision forced and the wait after
// it cut by pad 1, to the front end. `picture` is called right after the two passes whose frames
// are checked.
void RunScript(ArenaMatch& m, ScriptRun& run, const std::function<void(const char*)>& picture) {
    SetUpWithoutSceneClips(m);
    GameContext& game = m.Game();
    const auto presented = [&](const char* name) {
        const int before = game.graphics.presentCount;
        Step(m, run);
        if (game.graphics.presentCount > before) ++run.presentsAtPictures;
        picture(name);
    };

    ASSERT_TRUE(StepUntil(
        m, run,
        [&] {
            return m.State() == RootState::kPlayScene && game.scenePlayer.playing &&
                   game.scenePlayer.clock >= kSceneFrame;
        },
        200));
    ASSERT_EQ(game.scenePlayer.clock, kSceneFrame);
    presented("scene");
    ASSERT_EQ(m.State(), RootState::kPlayScene);

    const int bell = StepToTheBell(m, run, 200);
    ASSERT_GE(bell, 0);
    ASSERT_TRUE(StepUntil(
        m, run, [&] { return m.ticks == bell + kTicksAfterBell - kHeldViewTicks; }, 200));
    ASSERT_TRUE(StepUntil(
        m, run,
        [&] {
            PlaceMatchView(game);
            return m.ticks == bell + kTicksAfterBell - 1;
        },
        200));
    presented("match");
    ASSERT_EQ(m.State(), RootState::kPlayHall);

    m.ForceDecision();
    ASSERT_TRUE(StepUntil(
        m, run,
        [&] { return game.rules.decided && game.rules.postDecisionClock >= kSkippableAfter; },
        400));
    // Pad 1 is not connected by the default settings; a key on its in-game setup presses it.
    game.app.input.Slot(1).enabled = true;
    m.headless.Platform().input.HoldKeys({Key::kS});
    EXPECT_TRUE(StepUntil(
        m, run, [&] { return m.State() == RootState::kMenu; }, 100));
    m.headless.Platform().input.HoldKeys({});
    run.road = m.road;
}

// One match in the full arena on the GL device: the entrance scene and the match as the game
// composed and presented them, and the same random draws as on the recording device.
TEST(GlFullArena, ShowsTheSceneAndTheMatchAndDrawsAsTheRecordingDeviceDoes) {
    ScriptRun gl;
    {
        GlArenaMatch arena;
        ArenaMatch& m = arena.Match();
        ASSERT_TRUE(m.booted);
        RunScript(m, gl, [&](const char* name) {
            const std::vector<uint32_t> frame = arena.ReadFrame();
            ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight) << name;
            ExpectGolden(std::string("full_arena_") + name, frame);
        });
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(gl.presentsAtPictures, 2) << "both pictures are frames the game presented";
    EXPECT_EQ(gl.road, (std::vector<uint8_t>{33, 129, 128, 130, 34, 32, 35, 193, 194, 160}));

    ScriptRun recording;
    {
        ArenaMatch m;
        ASSERT_TRUE(m.booted);
        m.Recorder()->recording = false;
        RunScript(m, recording, [](const char*) {});
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(recording.road, gl.road);
    ASSERT_EQ(recording.random.size(), gl.random.size()) << "both ran the same passes";
    for (size_t i = 0; i < gl.random.size(); ++i) {
        ASSERT_EQ(recording.random[i], gl.random[i])
            << "random state after pass " << i + 1 << " (state " << int{gl.states[i]} << ")";
    }
}

// From low behind the ring toward the back of the hall: the wrestlers, the spray of their
// strikes and the crowd on the floor beyond. A flash shows only where its pixel of the mask taken
// after the hall is empty, and the whole hall is drawn and fogged; with the stands, the ceiling
// and the wall crowd hidden (the player's options) the floor crowd stands before open dark.
constexpr HeldMatchView kFlashesView = {{10.0f, 20.0f, 62.0f}, {0.0f, 14.0f, -200.0f}, 50.0f};
constexpr uint32_t kOpenHall =
    GameOption::kStandsHidden | GameOption::kCeilingHidden | GameOption::kCrowdGroupsHidden;
// Held from the bell; at this tick a flash shows at a floor spectator's head while the spray of
// a strike is live.
constexpr int kFlashesTick = 86;

TEST(GlFullArena, ShowsAStrikesSprayAndTheCrowdsCameraFlashesInTheMatch) {
    GlArenaMatch arena;
    ArenaMatch& m = arena.Match();
    ASSERT_TRUE(m.booted);
    SetUpWithoutSceneClips(m);
    GameContext& game = m.Game();
    game.app.flags.gameOptions |= kOpenHall;
    ScriptRun run;
    const int bell = StepToTheBell(m, run, 2000);
    ASSERT_GE(bell, 0);
    ASSERT_TRUE(StepUntil(
        m, run,
        [&] {
            PlaceMatchView(game, kFlashesView);
            return m.ticks == bell + kFlashesTick;
        },
        kFlashesTick + 1));
    ASSERT_EQ(m.State(), RootState::kPlayHall);

    int visibleFlashes = 0;
    for (const CameraFlashes::Slot& slot : game.flashes.slots)
        visibleFlashes += slot.live && slot.visible;
    int effects = 0;
    for (const EffectNode* node = game.arenaEffects.head; node; node = node->next)
        ++effects;
    EXPECT_GT(visibleFlashes, 0);
    EXPECT_GT(effects, 0);
    const std::vector<uint32_t> frame = arena.ReadFrame();
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    ExpectGolden("full_arena_flashes", frame);
}

}  // namespace
}  // namespace bex::test
