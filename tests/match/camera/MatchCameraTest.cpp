/*
 * Checks what the camera does around its modes: extra catch-up runs, the decaying shake, the
 * countdowns and the choice of a preset view. Update advances the mode and the counters, and
 * ApplyView then sends the view, with any shake added, to the graphics state and the device. The
 * unknown mode keeps the view still where a test needs only the counters or the shake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match/camera/CameraWorld.h"

namespace bex::test {
namespace {

using MatchCameraTest = CameraWorld;

TEST_F(MatchCameraTest, CatchUpStepsRunTheModeExtraTimesAndCountDown) {
    // The wide orbit turns its angle by a fixed step per run, so the angle counts the runs.
    constexpr float kRun = 0.008726646f;
    View().type = CameraMode::kWideOrbit;
    View().direction = 1;
    View().catchUpSteps = 5;
    std::vector<int> runs;
    for (int tick = 0; tick < 7; ++tick) {
        const float before = View().angle;
        Camera().Update();
        runs.push_back(static_cast<int>(std::lround((View().angle - before) / kRun)));
    }
    // A tick runs the mode once plus once per step still left, then takes one step off: 5 left
    // gives 6 runs, and with none left it is 1.
    EXPECT_EQ(runs, (std::vector<int>{6, 5, 4, 3, 2, 1, 1}));
    EXPECT_EQ(View().catchUpSteps, 0);
}

TEST_F(MatchCameraTest, ShakeDecaysAndOffsetsTheViewOnAlternateTicks) {
    View().type = kUnknownMode;
    View().eye = {0, 30, -100};
    View().target = {0, 20, 0};
    Camera().ShakeAtLeast(10.0f, 2.0f);
    // The weaker request changes nothing: the time goes on from 10 and the amplitude from 2.
    Camera().ShakeAtLeast(4.0f, 1.0f);

    Camera().Update();
    EXPECT_FLOAT_EQ(Camera().shakeTime, 9.0f);
    // The time drops first, 10 to 9, and the amplitude is scaled with the new time: 2 * 8/9 =
    // 1.78.
    EXPECT_FLOAT_EQ(Camera().shakeAmplitude, 2.0f * (1.0f - 1.0f / 9.0f));

    // Ticks 9, 7, 5 and 3 to go shake; at 1 the amplitude has faded to 0.
    for (int tick = 0; tick < 12; ++tick) {
        const float amplitude = Camera().shakeAmplitude;
        // A copy predicts the draws without using up the game's own. Comparing the states
        // afterwards shows that a shaking tick draws three numbers, in the order x, y, z, and a
        // still one draws none.
        GameRandom expected = Game().random;
        Vec3 offset;
        if (tick % 2 == 0 && tick < 8) {
            offset.x = (expected.Next() & 1 ? 0.25f : -0.25f) * amplitude;
            offset.y = (expected.Next() & 1 ? 1.0f : -1.0f) * amplitude;
            offset.z = (expected.Next() & 1 ? 0.25f : -0.25f) * amplitude;
        }
        Camera().ApplyView();
        EXPECT_EQ(Game().random.State(), expected.State()) << "tick " << tick;
        // Eye and target shift by the same offset, so the view direction stays. The record keeps
        // its unshaken points, and the shake cannot add up.
        EXPECT_EQ(Graphics().eye, View().eye + offset) << "tick " << tick;
        EXPECT_EQ(Graphics().target, View().target + offset) << "tick " << tick;
        const Matrix built =
            Matrix::LookAtLH(View().eye + offset, View().target + offset, View().up);
        EXPECT_EQ(Device().State().Transform(TransformType::View), built) << "tick " << tick;
        EXPECT_EQ(View().view, built) << "tick " << tick;
        Camera().Update();
    }
    EXPECT_EQ(View().eye, (Vec3{0, 30, -100}));
    EXPECT_EQ(View().target, (Vec3{0, 20, 0}));
    EXPECT_EQ(Camera().shakeTime, 0.0f);
    EXPECT_EQ(Camera().shakeAmplitude, 0.0f);
}

TEST_F(MatchCameraTest, UnknownModeHoldsTheViewButCountsDown) {
    View().type = kUnknownMode;
    View().catchUpSteps = 3;
    View().eye = {1, 2, 3};
    View().target = {4, 5, 6};
    Camera().ShakeAtLeast(5.0f, 1.0f);
    Place(0, {10, 20, 30});
    const float fov = Fov();

    Camera().Update();
    EXPECT_EQ(View().eye, (Vec3{1, 2, 3}));
    EXPECT_EQ(View().target, (Vec3{4, 5, 6}));
    EXPECT_EQ(Fov(), fov);
    // Both countdowns go on without a mode: 3 to 2 steps and 5 to 4 ticks of shake.
    EXPECT_EQ(View().catchUpSteps, 2);
    EXPECT_EQ(Camera().shakeTime, 4.0f);
}

TEST_F(MatchCameraTest, PresetViewTakesTheRowOfTheDrawnNumber) {
    struct Case {
        Vec3 eye;
        float smallestFov;
    };
    // The generator's first three numbers are 41, 18467 and 6334: rows 17, 11 and 22.
    const Case cases[] = {{{-35, 160, 30}, 7}, {{50, 30, 40}, 1}, {{135, 22, -20}, 12}};
    Place(0, {0, 10, 0}, {0, 30, 0});
    Place(2, {20, 10, 40}, {20, 30, 40});
    Game().random.Reset();
    for (const Case& c : cases) {
        // Left over on purpose: choosing a preset must drop pending catch-up steps.
        View().catchUpSteps = 9;
        Camera().SetPresetView(0, 2);
        EXPECT_EQ(View().type, CameraMode::kFixedZoom);
        EXPECT_EQ(View().catchUpSteps, 0);
        EXPECT_EQ(View().eye, c.eye);
        EXPECT_EQ(View().angle, c.smallestFov);
        EXPECT_EQ(View().target, (Vec3{10, 20, 20}));
    }
}

}  // namespace
}  // namespace bex::test
