/*
 * Checks the camera's viewports, its angles and its two movements against a recording graphics
 * device. Eye and target are kept by the graphics layer, not by the camera: the tests place them
 * there, set the camera's step, call the movement and read the new positions back.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "common/MathTestUtil.h"
#include "engine/GraphicsTestSupport.h"
#include "shell/save/SettingsTargets.h"

namespace bex::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class CameraTest : public GraphicsTest {
protected:
    Camera& Cam() { return game_.Game().camera; }
    // Leaves the camera's angles as they were. The movement tests do not call UpdateAngles
    // afterwards, so MoveLocal and Rotate have to work from the positions placed here.
    void Place(Vec3 eye, Vec3 target) {
        Graphics().eye = eye;
        Graphics().target = target;
    }
};

TEST_F(CameraTest, ViewportsStartFullScreenAndResetKeepsTheMain) {
    const Viewport full{0, 0, 640, 480, 0.0f, 1.0f};
    EXPECT_EQ(Cam().mainViewport, full);
    EXPECT_EQ(Cam().secondViewport, full);
    EXPECT_EQ(Cam().thirdViewport, full);

    const Viewport inset{100, 50, 320, 240, 0.25f, 0.5f};
    Cam().mainViewport = inset;
    Cam().secondViewport = {10, 10, 20, 20, 0, 1};
    Cam().thirdViewport = {30, 30, 40, 40, 0, 1};
    Cam().ApplyViewport();
    EXPECT_EQ(Device().GetViewport(), inset);
    Cam().ApplySubViewport();
    EXPECT_EQ(Device().GetViewport(), (Viewport{10, 10, 20, 20, 0, 1}));

    // The two modes are simply stored. 7 and 9 differ from the zeros that applying the settings
    // gives further down.
    Cam().ResetViewports(7, 9);
    EXPECT_EQ(Cam().modeA, 7);
    EXPECT_EQ(Cam().modeB, 9);
    EXPECT_EQ(Cam().mainViewport, inset);
    EXPECT_EQ(Cam().secondViewport, full);
    EXPECT_EQ(Cam().thirdViewport, full);

    // Applying the settings resets them with modes 0, 0.
    Cam().secondViewport = inset;
    ApplyCameraViewportReset();
    EXPECT_EQ(Cam().secondViewport, full);
    EXPECT_EQ(Cam().modeA, 0);
    EXPECT_EQ(Cam().modeB, 0);
}

TEST_F(CameraTest, AnglesComeFromEyeToTarget) {
    struct Case {
        Vec3 eye, target;
        float yaw, pitch, distance;
    };
    // Yaw is 0 along +z and grows towards +x; pitch is positive upwards. In the last case the
    // target is 3 away towards -x and 4 lower, so the distance is 5, the yaw -90 degrees and the
    // sine of the pitch -4/5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 5}, 0.0f, 0.0f, 5.0f},
        {{0, 0, 0}, {1, 1, 1}, kPi / 4, 0.61547971f, 1.7320508f},
        {{2, 3, 4}, {2, 3, -6}, kPi, 0.0f, 10.0f},
        {{0, 10, 0}, {-3, 6, 0}, -kPi / 2, -0.92729522f, 5.0f},
    };
    for (const Case& c : cases) {
        Place(c.eye, c.target);
        Cam().UpdateAngles();
        EXPECT_NEAR(Cam().yaw, c.yaw, 1e-6f);
        EXPECT_NEAR(Cam().pitch, c.pitch, 1e-6f);
        EXPECT_NEAR(Cam().distance, c.distance, 1e-5f);
    }
}

TEST_F(CameraTest, MoveLocalStepsInTheYawFrame) {
    struct Case {
        Vec3 step;
        Vec3 move;
    };
    // Looking along +x (yaw 90 degrees): forward is +x, sideways +x of the step is -z.
    const Case cases[] = {
        {{0, 0, 2}, {2, 0, 0}},
        {{1, 0, 0}, {0, 0, -1}},
        {{0, 3, 0}, {0, 3, 0}},
    };
    // Eye and target must shift by the same amount, so the view direction stays the same. Both are
    // placed again for each case, or the moves would add up.
    for (const Case& c : cases) {
        Place({5, 1, 5}, {15, 1, 5});
        Cam().step = c.step;
        Cam().MoveLocal();
        ExpectNear(Graphics().eye, Vec3{5, 1, 5} + c.move);
        ExpectNear(Graphics().target, Vec3{15, 1, 5} + c.move);
    }
}

TEST_F(CameraTest, RotateTurnsTheTargetAboutTheEye) {
    Place({1, 2, 3}, {1, 2, 13});
    // For Rotate the step holds angles: y turns sideways, x tilts. A quarter turn takes the target
    // from 10 ahead on +z to 10 ahead on +x.
    Cam().step = {0, kPi / 2, 0};
    Cam().Rotate();
    ExpectNear(Graphics().eye, {1, 2, 3});
    ExpectNear(Graphics().target, {11, 2, 3}, 1e-4f);

    // Continues from the turned view, with y back at 0 so that it does not turn again. Tilting by
    // 30 degrees raises the target by 10 x 0.5 = 5 and shortens its reach along x to about 8.66,
    // while the distance stays 10.
    Cam().step = {kPi / 6, 0, 0};
    Cam().Rotate();
    ExpectNear(Graphics().target, {1 + 10 * std::cos(kPi / 6), 2 + 5, 3}, 1e-4f);
    EXPECT_NEAR(Cam().distance, 10.0f, 1e-5f);
}

}  // namespace
}  // namespace bex::test
