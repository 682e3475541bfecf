/*
 * Runs the camera modes one by one and checks where the eye, target and field of view end up. A
 * test places wrestlers in slots, writes a mode type and slots into the camera record, and calls
 * Update, often thousands of times, because many modes ease toward their goal rather than jump.
 * The record and the graphics state persist between updates, so a case that needs a known start
 * writes eye, target and fov itself. The later tests cover the limits: zero divisors and slot
 * numbers that name no wrestler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/camera/CameraWorld.h"

namespace bex::test {
namespace {

using CameraModesTest = CameraWorld;

TEST_F(CameraModesTest, SideViewOfTwoWrestlersAtOnePointSettlesBehindAndAbove) {
    struct Case {
        Vec3 point;
        Vec3 eye;
    };
    // 32 behind and 16 above the point, the eye at most 40 off the axis and at least 25 high.
    const Case cases[] = {
        {{10, 20, 30}, {10, 36, -2}},
        {{100, 20, 0}, {40, 36, -32}},
        {{-100, 20, 0}, {-40, 36, -32}},
        {{0, 0, 50}, {0, 25, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        Place(0, c.point);
        Place(3, c.point);
        View().type = CameraMode::kSideView;
        View().slotA = 0;
        View().slotB = 3;
        // Enough ticks for the easing to die out, since each case starts from where the one before
        // left the camera.
        Ticks(3000);
        EXPECT_VEC3_NEAR(View().target, c.point, 0.01f);
        EXPECT_VEC3_NEAR(View().eye, c.eye, 0.01f);
    }
}

TEST_F(CameraModesTest, GroupViewWithNobodyInTheRingSettlesOnTheCentre) {
    // Wrestlers who do not count: waiting outside, out of the CPU's hands, or no wrestler at all.
    Place(1, {200, 0, 200}).waitingOutside = 1;
    Place(4, {-200, 50, -200}).cpuOut = 1;
    // Written without Place, so the slot gets no controller and does not count, even with a point
    // far from the centre.
    Game().wrestlers.slots[2].bodyPoint = {300, 0, 300};
    View().type = CameraMode::kGroupView;
    View().eye = {80, 90, -200};
    View().target = {50, 40, 50};
    Ticks(3000);
    EXPECT_VEC3_NEAR(View().target, (Vec3{0, 0, 0}), 0.01f);
    EXPECT_NEAR(View().eye.x, 0.0f, 0.01f);
    EXPECT_NEAR(View().eye.y, 25.0f, 0.01f);
    // The depth is checked as a range, while the height must rest on 25 and the fov on 25.
    EXPECT_LT(View().eye.z, -25.0f);
    EXPECT_GT(View().eye.z, -60.0f);
    EXPECT_NEAR(Fov(), 25.0f, 0.01f);
}

TEST_F(CameraModesTest, FixedZoomKeepsTheFovBetweenThePresetsSmallestAnd90) {
    struct Case {
        const char* name;
        Vec3 pair;
        float fov;
    };
    // Row 22 of the presets (the third number drawn): eye (135, 22, -20), smallest fov 12.
    const Case cases[] = {
        {"far", {-1500, 10, 2000}, 12.0f},
        {"near", {135, 12, -15}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(0, c.pair);
        Place(1, c.pair);
        // Two numbers are drawn and dropped, so SetPresetView takes the third and lands on row 22.
        Game().random.Reset();
        Game().random.Next();
        Game().random.Next();
        Camera().SetPresetView(0, 1);
        ASSERT_EQ(View().angle, 12.0f);
        for (const uint8_t direction : {0, 1}) {
            View().direction = direction;
            for (int tick = 0; tick < 200; ++tick) {
                // Read before the update, so a tick is judged against the lower limit it started
                // with.
                const float smallest = View().angle;
                Camera().Update();
                ASSERT_GE(Fov(), smallest) << "tick " << tick;
                ASSERT_LE(Fov(), 90.0f) << "tick " << tick;
            }
        }
        EXPECT_NEAR(Fov(), c.fov, 0.5f);
        EXPECT_EQ(View().eye, (Vec3{135, 22, -20}));
    }
}

TEST_F(CameraModesTest, ModesThatChangeTheFovRebuildTheProjection) {
    struct Case {
        uint8_t type;
        bool changesFov;
    };
    // The flag says whether one update moves the fov away from 32, a value that none of the
    // changing modes may leave in place here.
    const Case cases[] = {
        {CameraMode::kSideView, false},       {CameraMode::kGroupView, true},
        {CameraMode::kOrbitHead, true},       {CameraMode::kWideOrbit, true},
        {CameraMode::kFixedZoom, true},       {CameraMode::kInterScene, true},
        {CameraMode::kInterSceneClose, true}, {CameraMode::kCloseUp, true},
        {CameraMode::kStageView, true},       {CameraMode::kFreeCamera, false},
        {CameraMode::kChase, false},          {kUnknownMode, false},
    };
    Place(0, {0, 12, -10});
    Place(1, {10, 12, 40});
    // The inter-scene modes find their wrestlers here rather than in slotA and slotB.
    Game().wrestlers.interScene.attackerSlot = 0;
    Game().wrestlers.interScene.entrantSlot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Graphics().fieldOfView = 32.0f;
        // The field alone does not reach the device, so the projection is built once here to give
        // the comparison a true starting matrix.
        Graphics().SetProjection();
        const Matrix before = DeviceProjection();
        View().type = c.type;
        View().slotA = 0;
        View().slotB = 1;
        View().angle = 1.0f;
        View().eye = {0, 40, -150};
        View().target = {0, 20, 0};
        Camera().Update();
        EXPECT_EQ(Fov() != 32.0f, c.changesFov);
        // Catches a mode that changes the fov but leaves the device with the old projection.
        EXPECT_EQ(DeviceProjection(), Graphics().projection);
        EXPECT_EQ(DeviceProjection() != before, c.changesFov);
    }
}

TEST_F(CameraModesTest, ModesSettleWhereTheyLook) {
    // Slot 0 stands at (30, 15, 20) facing +z, its head 20 above; each mode runs from where the
    // one before left the camera.
    Place(0, {30, 15, 20}, {30, 35, 20}).facing = 0.0f;
    View().slotA = 0;

    View().type = CameraMode::kChase;
    Ticks(1000);
    EXPECT_VEC3_NEAR(View().target, (Vec3{30, 15, 20}), 0.01f);
    // The eye rests 40 behind the body and 10 above it: z 20 - 40 = -20, y 15 + 10 = 25.
    EXPECT_VEC3_NEAR(View().eye, (Vec3{30, 25, -20}), 0.01f);

    View().type = CameraMode::kCloseUp;
    // The close-up treats the x already in the record as its state: -3 becomes -10 in one tick,
    // while 14 falls to 12 in two ticks and later rests at 10. The target is on the head from the
    // first tick.
    View().eye.x = -3.0f;
    Ticks(1);
    EXPECT_EQ(View().target, (Vec3{30, 35, 20}));
    EXPECT_EQ(View().eye, (Vec3{-10, 40, 180}));
    View().eye.x = 14.0f;
    Ticks(2);
    EXPECT_EQ(View().eye.x, 12.0f);
    Ticks(200);
    EXPECT_EQ(View().eye.x, 10.0f);
    EXPECT_NEAR(Fov(), 3.0f, 0.01f);

    View().type = CameraMode::kOrbitHead;
    Ticks(2000);
    // The orbit keeps moving, so the target is held to a looser tolerance than at rest. The eye
    // circles 10 above the head, at 35 + 10 = 45.
    EXPECT_NEAR(Length(View().target - Vec3{30, 35, 20}), 0.0f, 0.5f);
    EXPECT_NEAR(View().eye.y, 45.0f, 0.5f);
    EXPECT_NEAR(Fov(), 15.0f, 0.01f);

    View().type = CameraMode::kWideOrbit;
    Ticks(3000);
    EXPECT_NEAR(View().eye.y, 90.0f, 0.01f);
    // While the angle turns the eye lags on a slightly smaller ellipse than the 360 by 400 circle.
    const float radius = std::hypot(View().eye.x, View().eye.z);
    EXPECT_GT(radius, 250.0f);
    EXPECT_LT(radius, 400.0f);
    EXPECT_NEAR(Fov(), 30.0f, 0.01f);

    View().type = CameraMode::kStageView;
    // The stage view is the same from its first tick: it does not ease, so one update is enough
    // and the values are compared exactly.
    Ticks(1);
    EXPECT_EQ(View().eye, (Vec3{0, 30, -100}));
    EXPECT_EQ(View().target, (Vec3{0, 45, 260}));
    EXPECT_EQ(Fov(), 12.0f);
}

TEST_F(CameraModesTest, FreeCameraFollowsPadZero) {
    struct Case {
        const char* name;
        uint32_t held;
        float stickX;
        float stick2X;
        float stick2Y;
        Vec3 eyeMove;
    };
    // Looking along +z, so the pad's second stick moves along the world's x and z.
    const Case cases[] = {
        {"down", PadBit::kButton7, 0, 0, 0, {0, -0.5f, 0}},
        {"up", PadBit::kButton6, 0, 0, 0, {0, 0.5f, 0}},
        {"down wins", PadBit::kButton6 | PadBit::kButton7, 0, 0, 0, {0, -0.5f, 0}},
        {"slide", 0, 0, 1, -1, {0.75f, 0, -0.75f}},
        {"turn", 0, 1, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadRecord& pad = Game().pads.Pad(0);
        pad.held[0] = c.held;
        pad.stickX = c.stickX;
        pad.stick2X = c.stick2X;
        pad.stick2Y = c.stick2Y;
        View().type = CameraMode::kFreeCamera;
        // Set again for each case, because an update moves both points.
        View().eye = {0, 10, -100};
        View().target = {0, 10, 0};
        Camera().Update();
        EXPECT_VEC3_NEAR(View().eye, (Vec3{0, 10, -100} + c.eyeMove), 1e-4f);
        const Vec3 look = View().target - View().eye;
        EXPECT_NEAR(std::atan2(look.x, look.z), 0.015f * c.stickX, 1e-5f);
        // Eye and target move together and a turn swings the target round the eye, so their
        // distance stays 100.
        EXPECT_NEAR(Length(look), 100.0f, 1e-3f);
    }
}

// A divisor of zero (the victim on the far line, on the centre line, or the eye on the target)
// keeps the fov; nothing that is not a number reaches the projection or the view.
TEST_F(CameraModesTest, ZeroDivisorsKeepTheFov) {
    struct Case {
        const char* name;
        uint8_t type;
        Vec3 attacker;
        Vec3 victim;
    };
    // The far line is z 320 and the centre line z 0. For the fixed zoom, both wrestlers and the
    // eye share (0, 20, 0), so the distance from eye to target is 0.
    const Case cases[] = {
        {"victim on the far line", CameraMode::kInterScene, {0, 14, 320}, {0, 12, 320}},
        {"victim and attacker apart", CameraMode::kInterScene, {0, 14, 100}, {0, 12, 320}},
        {"victim on the centre line", CameraMode::kInterSceneClose, {0, 14, -10}, {0, 12, 0}},
        {"eye on the target", CameraMode::kFixedZoom, {0, 20, 0}, {0, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Body and head are the same point, so the case's numbers hold whichever of the two a mode
        // reads.
        Place(0, c.attacker, c.attacker);
        Place(1, c.victim, c.victim);
        Game().wrestlers.interScene.attackerSlot = 0;
        Game().wrestlers.interScene.entrantSlot = 1;
        View().type = c.type;
        View().slotA = 0;
        View().slotB = 1;
        View().angle = 1.0f;
        View().eye = c.type == CameraMode::kFixedZoom ? Vec3{0, 20, 0} : Vec3{-80, 25, 240};
        View().target = c.type == CameraMode::kFixedZoom ? Vec3{0, 20, 0} : Vec3{80, 25, 240};
        Graphics().fieldOfView = 21.0f;
        Graphics().SetProjection();
        Ticks(5);
        // Update moves the record; ApplyView builds the view matrix from it, which is checked
        // below for bad numbers as well.
        Camera().ApplyView();
        EXPECT_EQ(Fov(), 21.0f);
        EXPECT_TRUE(Finite(DeviceProjection()));
        EXPECT_TRUE(Finite(View().eye));
        EXPECT_TRUE(Finite(View().target));
        EXPECT_TRUE(Finite(View().view));
    }
}

// Slot bytes come from other records: one past the six slots or naming an empty slot holds the
// camera still.
TEST_F(CameraModesTest, SlotsOutsideTheMatchHoldTheCamera) {
    struct Case {
        uint8_t type;
        uint8_t a;
        uint8_t b;
    };
    // Slots 3, 4 and 5 exist but are empty, while 6, 9, 200 and 255 lie past the end. In the
    // two-wrestler modes one bad slot is enough, whichever of the pair it is.
    const Case cases[] = {
        {CameraMode::kSideView, 0, 6},
        {CameraMode::kSideView, 255, 1},
        {CameraMode::kSideView, 0, 5},
        {CameraMode::kOrbitHead, 200, 1},
        {CameraMode::kFixedZoom, 0, 9},
        {CameraMode::kFixedZoom, 4, 1},
        {CameraMode::kInterScene, 0, 6},
        {CameraMode::kInterScene, 3, 1},
        {CameraMode::kInterSceneClose, 255, 1},
        {CameraMode::kCloseUp, 6, 0},
        {CameraMode::kChase, 5, 0},
    };
    Place(0, {10, 12, 40});
    Place(1, {-10, 12, 60});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.a) + " " +
                     std::to_string(c.b));
        View().type = c.type;
        View().slotA = c.a;
        View().slotB = c.b;
        // The same pair goes into both places a mode may take its slots from, so each mode meets
        // the bad number.
        Game().wrestlers.interScene.attackerSlot = c.a;
        Game().wrestlers.interScene.entrantSlot = c.b;
        View().angle = 0.5f;
        View().eye = {1, 2, 3};
        View().target = {4, 5, 6};
        Graphics().fieldOfView = 32.0f;
        Ticks(3);
        EXPECT_EQ(View().eye, (Vec3{1, 2, 3}));
        EXPECT_EQ(View().target, (Vec3{4, 5, 6}));
        // The angle must hold as well, or an orbit would go on turning unseen while the eye stands
        // still.
        EXPECT_EQ(View().angle, 0.5f);
        EXPECT_EQ(Fov(), 32.0f);
    }
}

}  // namespace
}  // namespace bex::test
