/*
 * Covers the ring camera and the drawing pass of the move preview. The camera tests call Steer,
 * LookAt and Eye on plain RingCamera values; the others run Draw with the moves clock and the main
 * timeline set by hand, since those two decide whether anything is drawn and when the camera is
 * reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/moves/preview/MovePreviewFixture.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/RingCamera.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

using C = RingCamera;

TEST(RingCameraTest, HeldButtonsTurnRaiseAndMoveTheCameraWithinItsBounds) {
    struct Case {
        const char* what;
        RingCamera from;
        uint32_t held;
        float delta;
        RingCamera to;
    };
    // For each unit of delta, yaw changes by 2 and height and distance by 0.5, so turning right
    // from 10 with delta 2 gives 14. Yaw wraps (1 - 2 becomes 359), while height stops at -10 and
    // 40 and distance at -80 and 80.
    const Case cases[] = {
        {"nothing held", {}, 0, 1, {0, 10, 0}},
        {"turning needs its shoulder button", {}, C::kRight | C::kRaise, 1, {0, 10, 0}},
        {"turn right", {10, 10, 0}, C::kTurnHold | C::kRight, 2, {14, 10, 0}},
        {"turn left past 0", {1, 10, 0}, C::kTurnHold | C::kLeft, 1, {359, 10, 0}},
        {"turn right past 360", {359, 10, 0}, C::kTurnHold | C::kRight, 1, {1, 10, 0}},
        {"raise", {0, 10, 0}, C::kRaiseHold | C::kRaise, 2, {0, 11, 0}},
        {"lower", {0, 10, 0}, C::kRaiseHold | C::kLower, 1, {0, 9.5f, 0}},
        {"no higher than 40", {0, 39.8f, 0}, C::kRaiseHold | C::kRaise, 1, {0, 40, 0}},
        {"no lower than -10", {0, -9.8f, 0}, C::kRaiseHold | C::kLower, 1, {0, -10, 0}},
        {"nearer without a shoulder button", {0, 10, 5}, C::kNearer, 2, {0, 10, 4}},
        {"farther", {0, 10, 5}, C::kFarther, 1, {0, 10, 5.5f}},
        {"no nearer than -80", {0, 10, -79.8f}, C::kNearer, 1, {0, 10, -80}},
        {"no farther than 80", {0, 10, 79.8f}, C::kFarther, 1, {0, 10, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RingCamera camera = c.from;
        camera.Steer(c.held, c.delta);
        EXPECT_NEAR(camera.yaw, c.to.yaw, 1e-4f);
        EXPECT_FLOAT_EQ(camera.height, c.to.height);
        EXPECT_FLOAT_EQ(camera.distance, c.to.distance);
    }
}

TEST(RingCameraTest, TheEyeStandsBehindAndAboveAPointBesideTheTarget) {
    const RingCamera camera;
    // Ten degrees in radians. Its cosine is about 0.985, so the point looked at lies about 14.77
    // beside the target in x and the eye about 118.18 behind it in z.
    const float e = 10.0f * 0.017453292f;
    const Vec3 at = camera.LookAt(2.0f, 3.0f);
    const Vec3 eye = camera.Eye(2.0f, 3.0f);
    EXPECT_NEAR(at.x, 2.0f + 15.0f * std::cos(e), 1e-4f);
    EXPECT_FLOAT_EQ(at.y, 12.0f);
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);
    EXPECT_NEAR(eye.x, at.x, 1e-4f);
    EXPECT_FLOAT_EQ(eye.y, 20.0f);
    EXPECT_NEAR(eye.z, 3.0f + 120.0f * std::cos(e), 1e-3f);
}

TEST_F(MovePreviewTest, ThePassDrawsOnlyFromTheMovesTenthTickUntilTheEditingEnds) {
    datakit::EditMoveEntry strike = BlankEntry(2);
    Rec(strike, 0).kind = 1;
    SetMotion(strike, 0, "Sample", "Idle");
    AtLeaf(2, {strike});
    ASSERT_TRUE(E().MoveScene().Select());
    struct Case {
        float moveTime;
        float mainTime;
        bool drawn;
    };
    // Both limits are inclusive: drawing starts at moves clock 10 and still happens at main time
    // 300, but not at 301.
    for (const Case c : {Case{9.5f, 150, false}, Case{10, 150, true}, Case{140, 300, true},
                         Case{140, 301, false}}) {
        SCOPED_TRACE(testing::Message() << c.moveTime << " " << c.mainTime);
        MoveClock().Set(c.moveTime);
        E().mainTimeline.Set(c.mainTime);
        // Taken before Draw, which advances the motion clock only when it really draws.
        const float clock = State().motionClock;
        const auto draws = DrawsDuring(W().Device(), [&] { E().MoveScene().Draw(); });
        EXPECT_EQ(!draws.empty(), c.drawn);
        EXPECT_EQ(State().motionClock != clock, c.drawn) << "posed only when drawn";
    }
}

TEST_F(MovePreviewTest, TheCameraIsResetWhenTheMovesClockCrossesTenAndKeptAfterwards) {
    RingCamera& camera = Frontend().moveRingCamera;
    const RingCamera turned{100.0f, 30.0f, 50.0f};
    E().mainTimeline.Set(150);
    // All three values differ from the defaults, so both the reset and the later absence of one
    // can be seen.
    camera = turned;
    MoveClock().Set(10);
    E().MoveScene().Draw();
    EXPECT_FLOAT_EQ(camera.yaw, 0.0f);
    EXPECT_FLOAT_EQ(camera.height, 10.0f);
    EXPECT_FLOAT_EQ(camera.distance, 0.0f);

    camera = turned;
    // The clock is now at 11, past the crossing, so a second Draw must keep what the player has
    // steered.
    MoveClock().Advance(1);
    E().MoveScene().Draw();
    EXPECT_FLOAT_EQ(camera.yaw, turned.yaw);
    EXPECT_FLOAT_EQ(camera.height, turned.height);
    EXPECT_FLOAT_EQ(camera.distance, turned.distance);
}

}  // namespace
}  // namespace bex::test
