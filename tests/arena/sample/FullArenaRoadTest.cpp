#include <gtest/gtest.h>

#include <algorithm>

#include "arena/sample/FullArenaRun.h"
#include "shell/loop/GameRoot.h"
#include "shell/sound/SoundParams.h"

namespace bex::test {
namespace {

// The first row at or after the clock.
const SceneRow& At(const std::vector<SceneRow>& rows, float clock) {
    static const SceneRow none;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [clock](const SceneRow& r) { return r.clock >= clock; });
    return row == rows.end() ? none : *row;
}

// The clock of the first row that shows the event, or -1.
template <class Event>
float FirstClock(const std::vector<SceneRow>& rows, Event shows) {
    const auto row = std::find_if(rows.begin(), rows.end(), shows);
    return row == rows.end() ? -1.0f : row->clock;
}

TEST(FullArenaRoad, InitHallPreparesTheArena) {
    const FullArenaRun& run = PlainRun();
    ASSERT_TRUE(run.booted);
    const HallStart& hall = run.hall;
    // The ring takes its style from the rules' tournament flag, its pictures reloaded and held.
    EXPECT_EQ(hall.ringStyle, 0);
    EXPECT_TRUE(hall.ringTexturesHeld);
    // The default layout: its box (holding a chair) and its one chair; the sixteen random
    // layouts are empty.
    ASSERT_EQ(hall.items.size(), 2u);
    EXPECT_TRUE(hall.items[0].box);
    EXPECT_EQ(hall.items[0].content, 20);
    EXPECT_EQ(hall.items[0].at, (std::array<float, 3>{0.0f, 0.0f, 60.0f}));
    EXPECT_FALSE(hall.items[1].box);
    EXPECT_EQ(hall.items[1].id, 20);
    EXPECT_EQ(hall.items[1].at, (std::array<float, 3>{40.0f, 0.0f, 40.0f}));
    EXPECT_EQ(hall.itemMasks, run.settingsMasks);
    EXPECT_EQ(hall.pauseCursor, 0);
    EXPECT_EQ(hall.pauseOpen, 0);
}

TEST(FullArenaRoad, TheEntranceSceneReadsItsFilesAndPlaysItsTimeline) {
    const FullArenaRun& run = PlainRun();
    ASSERT_TRUE(run.booted);
    const SceneStart& start = run.scene;
    EXPECT_EQ(start.headerNames, (std::array<std::string, 4>{"c000", "c000", "mu_game_1", "c000"}));
    EXPECT_EQ(start.endFrame, 120.0f);
    EXPECT_EQ(start.cameraEyeZ, -150.0f);
    EXPECT_EQ(start.hallLightLevel, 1.0f);
    EXPECT_EQ(start.announcerStems[0].rfind("vo_ent_0", 0), 0u) << start.announcerStems[0];
    EXPECT_EQ(start.announcerStems[1], start.nameVoice);
    EXPECT_EQ(start.nameVoice, "vo_dname_00");
    EXPECT_EQ(start.performers, 1);
    EXPECT_EQ(start.fireworkInstances, 1);

    const std::vector<SceneRow>& rows = run.rows;
    ASSERT_GT(rows.size(), 100u);
    using R = const SceneRow&;
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.performersActive; }), 10.0f);
    // The camera's caption switch keys at 5 and 100; the timeline takes the switch the camera
    // set a frame later, and flies the captions in and out then.
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.captions != 0; }), 6.0f);
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.clock > 6 && r.captions == 0; }), 101.0f);
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.soundPlays > 0; }), 20.0f);
    EXPECT_EQ(At(rows, 21).soundState, SoundState::kPlaying);
    EXPECT_EQ(rows.back().soundPlays, 1);
    // The sample's tone ends before 60 by itself; the stop shows on the event it uses up.
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.soundStopFrame != 60; }), 60.0f);
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.flashBurst != 0; }), 40.0f);
    EXPECT_EQ(FirstClock(rows, [](R r) { return r.announcerPlaying; }), 30.0f);
    // The list's time runs from the player's first frame (its start wait included) in steps of
    // 1/60 s; the entry of 0.25 s starts emitting within one step of it.
    const auto emitting =
        std::find_if(rows.begin(), rows.end(), [](R r) { return r.fireworkEmitting; });
    ASSERT_NE(emitting, rows.end());
    EXPECT_GE(emitting->fireworkClock, 0.25f - 1e-4f);
    EXPECT_LE((emitting - 1)->fireworkClock, 0.25f + 1e-4f);
    // The clock reaches the end frame, 120, and the next frame kills the scene.
    EXPECT_GE(run.finishedAt, 120.0f);
    EXPECT_LE(run.finishedAt, 122.0f);

    // The whole road: hall, the scene, the match, the forced decision, the result and back.
    EXPECT_EQ(run.road, (std::vector<uint8_t>{RootState::kInitHall, RootState::kInitScene,
                                              RootState::kPlayScene, RootState::kKillScene,
                                              RootState::kInitHall2, RootState::kPlayHall,
                                              RootState::kKillHall, RootState::kInitResult,
                                              RootState::kResult, RootState::kMenu}));
    // No loader of the arena, the scene or the match complained on the way.
    EXPECT_EQ(run.debugLines, std::vector<std::string>{});
}

}  // namespace
}  // namespace bex::test
