/*
 * Runs the hall's frame step and checks how far it moves the crowd and the targets of the sweep
 * spots. A test sets shell, arena and hall state by hand, calls Frame() and compares the outcome
 * with values worked out beside it. The light nodes and performers live in engine and arena state,
 * so the fixture takes them back out after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "HallWorld.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex::test {
namespace {

class HallFrame : public ::testing::Test {
protected:
    // The nodes leave the engine's light set before the list is cleared, because the list holds
    // the pointers needed to remove them. A second call meets an empty list, so a test may also
    // call this between two rounds.
    void TearDown() override {
        for (LightNode* node : hall_.sweepLights)
            Engine().lights.RemoveLight(node);
        hall_.sweepLights.clear();
        Arena().performers.prop.slot.reset();
        Arena().performers.active = 0;
    }

    // Scene lighting in force with the sweep spots on and the given number of sweep lights.
    void SweepWith(int lights, uint16_t mode) {
        hall_.sceneLighting = 1;
        hall_.sceneLightLevel = 1.0f;
        hall_.SetSwitch(8, true);
        hall_.sweepMode = mode;
        // Nodes are appended, so a second call without TearDown() in between would leave the hall
        // with the lights of both.
        for (int i = 0; i < lights; ++i)
            hall_.sweepLights.push_back(Engine().lights.AddLight());
    }

    HallWorld world_;
    Hall& hall_ = world_.TheHall();
};

TEST_F(HallFrame, TheCrowdStepsOncePerWholeTickUnlessBothCrowdPassesAreHidden) {
    struct Case {
        float delta;
        uint32_t options;
        int steps;
    };
    // The step count is the whole part of the delta but at least one: 2.5 gives 2 and 0.5 still
    // gives 1. Hiding one crowd pass changes nothing; only both flags together stop the steps.
    const Case cases[] = {
        {1.0f, 0, 1},
        {2.5f, 0, 2},
        {0.5f, 0, 1},
        {4.0f, GameOption::kCrowdBlocksHidden, 4},
        {2.5f, GameOption::kCrowdBlocksHidden | GameOption::kCrowdGroupsHidden, 0},
    };
    for (const Case& c : cases) {
        Shell().app.flags.gameOptions = c.options;
        Shell().frame.delta = c.delta;
        const int before = Arena().audience.frames;
        hall_.Frame();
        EXPECT_EQ(Arena().audience.frames - before, c.steps) << c.delta << " " << c.options;
        EXPECT_FLOAT_EQ(Shell().frame.delta, c.delta);
    }
}

TEST_F(HallFrame, WithoutSceneLightingAndAtLevelZeroNothingAfterTheCrowdMoves) {
    SweepWith(2, 1);
    hall_.sceneLighting = 0;
    hall_.sceneLightLevel = 0.0f;
    hall_.SetSwitch(1, true);
    hall_.SetGroupMode(0, 0);
    // Mode 0 would switch the lamp back on.
    hall_.lamps[0].SetOn(0);
    const Vec3 target{5.0f, 6.0f, 7.0f};
    hall_.spotTargets[0] = target;
    hall_.Frame();
    EXPECT_EQ(hall_.spotTargets[0], target);
    EXPECT_FLOAT_EQ(hall_.sweepAngleA, 0.0f);
    EXPECT_EQ(hall_.lamps[0].on, 0) << "the groups did not animate";
}

TEST_F(HallFrame, SweepModeOneSwingsTheSpotsAcrossTheRamp) {
    SweepWith(2, 1);
    hall_.spotTargets = {Vec3{1.0f, 2.0f, 3.0f}, Vec3{4.0f, 5.0f, 6.0f}};
    Vec3 expected0 = hall_.spotTargets[0];
    Vec3 expected1 = hall_.spotTargets[1];
    // Both angles grow by a fixed step and wrap at a full turn. Seventy frames are enough to cross
    // the wrap: a passes it at the 63rd frame (6.3), b at the 32nd (6.4) and again at the 63rd.
    float a = 0.0f, b = 0.0f;
    for (int frame = 0; frame < 70; ++frame) {
        a += 0.1f;
        if (a > 6.2831855f) a -= 6.2831855f;
        b += 0.2f;
        if (b > 6.2831855f) b -= 6.2831855f;
        const float z = 240.0f + 30.0f * std::sin(b);
        expected0.x = 0.9f * expected0.x + 0.1f * (-20.0f - 40.0f * std::cos(a));
        expected0.z = 0.9f * expected0.z + 0.1f * z;
        expected1.x = 0.9f * expected1.x + 0.1f * (20.0f + 40.0f * std::cos(a));
        expected1.z = 0.9f * expected1.z + 0.1f * z;
        hall_.Frame();
        ASSERT_NEAR(hall_.spotTargets[0].x, expected0.x, 1e-4f) << frame;
        ASSERT_NEAR(hall_.spotTargets[0].z, expected0.z, 1e-4f) << frame;
        ASSERT_NEAR(hall_.spotTargets[1].x, expected1.x, 1e-4f) << frame;
        ASSERT_NEAR(hall_.spotTargets[1].z, expected1.z, 1e-4f) << frame;
        ASSERT_FLOAT_EQ(hall_.spotTargets[0].y, 2.0f);
    }
}

TEST_F(HallFrame, SweepModeZeroFollowsThePerformersAndAimsAtTheOriginWithoutAny) {
    ScenePerformers& performers = Arena().performers;
    WrestlerSlot walkers[3];
    walkers[0].position = {10.0f, 0.0f, 200.0f};
    walkers[1].position = {-10.0f, 20.0f, 300.0f};
    walkers[2].position = {30.0f, 0.0f, 100.0f};
    for (size_t i = 0; i < 3; ++i)
        performers.performers[i].slot = &walkers[i];
    struct Case {
        const char* what;
        uint8_t active;
        uint16_t count;
        bool prop;
        Vec3 goal0, goal1;
    };
    // The count includes the prop, which is not followed: three with a prop gives the same goals
    // as two walkers, and one with a prop leaves nobody, so both spots aim at the origin. Walker 2
    // stands elsewhere to show up if it were counted.
    const Case cases[] = {
        {"two walk", 1, 2, false, {10, 0, 200}, {0, 20, 280}},
        {"one walks", 1, 1, false, {10, 0, 200}, {10, 0, 200}},
        {"two and a prop", 1, 3, true, {10, 0, 200}, {0, 20, 280}},
        {"only a prop", 1, 1, true, {}, {}},
        {"none active", 0, 2, false, {}, {}},
    };
    SweepWith(2, 0);
    for (const Case& c : cases) {
        performers.active = c.active;
        performers.count = c.count;
        if (c.prop) {
            performers.prop.slot = std::make_unique<WrestlerSlot>();
        } else {
            performers.prop.slot.reset();
        }
        const Vec3 start{50.0f, 50.0f, 50.0f};
        hall_.spotTargets = {start, start};
        hall_.Frame();
        const Vec3 goals[2] = {c.goal0, c.goal1};
        for (size_t j = 0; j < 2; ++j) {
            const Vec3& t = hall_.spotTargets[j];
            // One frame covers a twentieth of the way: from 50 towards 10 the target lands on 0.5
            // + 47.5 = 48.
            EXPECT_FLOAT_EQ(t.x, 0.05f * goals[j].x + 0.95f * start.x) << c.what << " " << j;
            EXPECT_FLOAT_EQ(t.y, 0.05f * goals[j].y + 0.95f * start.y) << c.what << " " << j;
            EXPECT_FLOAT_EQ(t.z, 0.05f * goals[j].z + 0.95f * start.z) << c.what << " " << j;
        }
    }
    // The slots point at the local walkers, so they are cleared before those go out of scope.
    for (ScenePerformer& performer : performers.performers)
        performer.slot = nullptr;
    performers.count = 0;
}

TEST_F(HallFrame, WithOneSweepLightOnlyTheFirstSpotMovesAndIsDrawn) {
    for (uint16_t mode : {0, 1}) {
        SweepWith(1, mode);
        const Vec3 second{7.0f, 8.0f, 9.0f};
        hall_.spotTargets = {Vec3{1.0f, 1.0f, 1.0f}, second};
        hall_.Frame();
        EXPECT_EQ(hall_.spotTargets[1], second) << "mode " << mode;
        EXPECT_NE(hall_.spotTargets[0], (Vec3{1.0f, 1.0f, 1.0f})) << "mode " << mode;
        hall_.DrawSpotLights();
        EXPECT_EQ(hall_.sweepLights[0]->depthTest, 0);
        EXPECT_EQ(hall_.sweepLights[0]->target, hall_.spotTargets[0]);
        // Takes the light of this round out, or the second mode would run with two.
        TearDown();
    }
}

}  // namespace
}  // namespace bex::test
