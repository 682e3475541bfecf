/*
 * Drives single performers tick by tick and checks what each tick leaves in the pose, face, world
 * matrix and camera target. PerformerWorld supplies the slots, their buffers and still motions; a
 * test binds a performer with Walk, sets its start or tracks, calls Start and then AdvanceMotion,
 * Tick or TrackHead. Start must come after the start position is set, since it copies that into
 * the slot. The frame delta is 1, so one call is one frame, and the expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/scenes/PerformerWorld.h"

namespace bex::test {
namespace {

TEST(PerformerMotion, TheChainMovesOnAtTheMotionLengthAndTheLastMotionHoldsItsEnd) {
    PerformerWorld world;
    WrestlerSlot& s = world.Fill(0);
    ScenePerformer& p = world.Walk(0, s, {"walk30.fmo", "walk20.fmo"});
    p.start = {5, 0, 300};
    p.Start();
    PoseBlock& pose = s.status->pose;
    ASSERT_EQ(pose.motion, p.chain[0].motion);

    // 29 calls bring the clock to 29, one short of the 30-frame motion, so the chain must still be
    // on its first line.
    for (int tick = 1; tick < 30; ++tick)
        p.AdvanceMotion();
    EXPECT_EQ(p.cursor, 0u);
    EXPECT_FLOAT_EQ(pose.motionTime, 29.0f);
    // The root has drifted: moving on takes the drift into the position and starts from zero.
    pose.rootX = 3.0f;
    pose.rootY = 2.0f;
    pose.rootZ = -4.0f;
    p.AdvanceMotion();
    EXPECT_EQ(p.cursor, 1u);
    EXPECT_EQ(pose.motion, p.chain[1].motion);
    EXPECT_FLOAT_EQ(pose.motionTime, 0.0f);
    EXPECT_EQ(pose.rootX, 0.0f);
    EXPECT_EQ(pose.rootY, 0.0f);
    EXPECT_EQ(pose.rootZ, 0.0f);
    // The drift is subtracted, since the performer is drawn turned half about y: 5 - 3 = 2 and 300
    // - (-4) = 304.
    EXPECT_FLOAT_EQ(s.position.x, 2.0f);
    EXPECT_FLOAT_EQ(s.position.z, 304.0f);

    // The 20th call would reach the length, 20. With no line left, the clock is held at 20 - 1 =
    // 19 instead of wrapping or moving on.
    for (int tick = 0; tick < 20; ++tick)
        p.AdvanceMotion();
    EXPECT_EQ(p.cursor, 1u);
    EXPECT_FLOAT_EQ(pose.motionTime, 19.0f);
    for (int tick = 0; tick < 5; ++tick)
        p.AdvanceMotion();
    EXPECT_FLOAT_EQ(pose.motionTime, 19.0f) << "the last motion holds at its length - FrameDelta";
}

TEST(PerformerMotion, ALineWithoutBlendLengthEndsTheCrossFade) {
    PerformerWorld world;
    WrestlerSlot& s = world.Fill(0);
    ScenePerformer& p = world.Walk(0, s, {"walk30.fmo", "walk20.fmo"});
    p.chain[0].blendStep = 0.25f;
    p.Start();
    PoseBlock& pose = s.status->pose;
    // Switched on by hand, so that the first line's step has a cross-fade to advance.
    pose.blending = 1;
    p.AdvanceMotion();
    p.AdvanceMotion();
    // Two ticks of 0.25. Four more would give 1.5 without the limit at 1.
    EXPECT_FLOAT_EQ(pose.blendWeight, 0.5f);
    for (int tick = 0; tick < 4; ++tick)
        p.AdvanceMotion();
    EXPECT_FLOAT_EQ(pose.blendWeight, 1.0f) << "the weight stops at 1";
    // The second line has blend step 0: the cross-fade that moving on starts ends at once.
    for (int tick = 6; tick < 30; ++tick)
        p.AdvanceMotion();
    EXPECT_EQ(p.cursor, 1u);
    EXPECT_EQ(pose.blending, 0);
}

TEST(PerformerFaces, AFaceKeyCoversItsStartThroughStartPlusLength) {
    struct Case {
        int t;
        uint8_t texture;
    };
    const Case cases[] = {{99, 0}, {100, 3}, {110, 3}, {120, 3}, {121, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.t);
        PerformerWorld world;
        WrestlerSlot& s = world.Fill(0);
        ScenePerformer& p = world.Walk(0, s, {"walk30.fmo"});
        // Key fields are value, a second field left at 0, start and length. Track 0 chooses the
        // face texture; track 1, used further down, chooses the head shape.
        p.faceTracks[0] = {{3, 0, 100, 20}};
        p.Start();
        // A value that no case expects, so a result of 0 shows that the tick wrote it.
        s.status->faceTexture = 7;
        // The face clock counts the tick before the keys are read.
        p.faceClockOffset = c.t - 1;
        p.AdvanceMotion();
        EXPECT_EQ(s.status->faceTexture, c.texture);
    }
}

TEST(PerformerFaces, NoKeysAreReadBeforeTheStartFrameOrWithAFixedExpression) {
    for (const bool fixed : {false, true}) {
        PerformerWorld world;
        WrestlerSlot& s = world.Fill(0);
        ScenePerformer& p = world.Walk(0, s, {"walk30.fmo"});
        p.faceTracks[0] = {{3, 0, 0, 1000}};
        p.Start();
        s.status->faceTexture = 5;
        s.fixedExpression = fixed ? 1 : 0;
        // Each run isolates one condition. With the fixed expression the time is 11, well inside
        // the key, so only the flag can stop it. Otherwise the clock's first tick gives -2 + 1 =
        // -1, still before the start frame.
        p.faceClockOffset = fixed ? 10 : -2;
        p.AdvanceMotion();
        EXPECT_EQ(s.status->faceTexture, 5) << "fixed " << fixed;
    }
}

TEST(PerformerFaces, TheHeadShapeBlendsInEighthsAndTurnsBackMidwayOnAChange) {
    PerformerWorld world;
    WrestlerSlot& s = world.Fill(0);
    ScenePerformer& p = world.Walk(0, s, {"walk30.fmo"});
    p.faceTracks[1] = {{2, 0, 0, 1000}};
    p.Start();
    std::vector<float> blends;
    for (int tick = 0; tick < 2; ++tick) {
        p.AdvanceMotion();
        blends.push_back(p.faceBlend);
    }
    // Each tick adds an eighth, and during the blend the old face 0 stays in previousFace.
    EXPECT_EQ(blends, (std::vector<float>{0.125f, 0.25f}));
    EXPECT_EQ(p.previousFace, 0);
    EXPECT_EQ(p.currentFace, 2);

    // A new wanted face at 0.25 continues from 0.75 toward it.
    p.faceTracks[1] = {{3, 0, 0, 1000}};
    // The faces swap roles, so the weight is mirrored to 1 - 0.25 = 0.75, and the same tick adds
    // its 0.125 to give 0.875. Without the mirroring the head would jump.
    p.AdvanceMotion();
    EXPECT_EQ(p.previousFace, 2);
    EXPECT_EQ(p.currentFace, 3);
    EXPECT_FLOAT_EQ(p.faceBlend, 0.875f);
    // 0.875 + 0.125 reaches 1: the new face becomes the previous one as well and the weight
    // returns to 0, where it stays while the wanted face is unchanged.
    p.AdvanceMotion();
    EXPECT_EQ(p.previousFace, 3) << "a finished blend leaves the new face alone";
    EXPECT_EQ(p.faceBlend, 0.0f);
    p.AdvanceMotion();
    EXPECT_EQ(p.faceBlend, 0.0f);
}

TEST(PerformerPlace, AGroundLineStandsOnTheArenaGroundAndOthersAtHeightZero) {
    struct Case {
        uint8_t ground;
        float x, z;
        float height;
    };
    // The height depends on the line's flag as well as the place: (0, 0) gives 12 with the flag
    // and 0 without it. With the flag set, (0, 180) gives 10 and (0, 50) gives 0.
    const Case cases[] = {
        {1, 0, 0, 12}, {1, -34, 34, 12}, {1, 0, 180, 10}, {0, 0, 0, 0}, {1, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ground " << int{c.ground} << " at " << c.x << ", " << c.z);
        PerformerWorld world;
        WrestlerSlot& s = world.Fill(0);
        ScenePerformer& p = world.Walk(0, s, {"walk30.fmo"}, c.ground);
        p.start = {c.x, 0, c.z};
        p.Start();
        p.Tick();
        EXPECT_FLOAT_EQ(s.probePoint.y, c.height);
        // Row 3 of the world matrix is the translation, so the height must reach both the slot's
        // probe point and the drawn matrix.
        EXPECT_FLOAT_EQ(p.world(3, 1), c.height);
        // Half a turn about y at the slot.
        EXPECT_EQ(p.world(0, 0), -1.0f);
        EXPECT_EQ(p.world(2, 2), -1.0f);
        EXPECT_FLOAT_EQ(p.world(3, 0), c.x);
        EXPECT_FLOAT_EQ(p.world(3, 2), c.z);
    }
}

// The neck's bone matrix carries the head point (0, 17, 0.25) to the given world point.
void HoldHeadAt(ScenePerformer& p, WrestlerSlot& s, const Vec3& head) {
    // With no rotation, the translation is the wanted point minus the head point: for a head at
    // (10, 80, 300) it is (10, 63, 299.75). The performer needs its head bone, so call this after
    // Walk.
    Matrix& neck = s.status->pose.boneMatrices[p.headBones[0]->index];
    neck = Matrix::Identity();
    neck.SetTranslation(head - Vec3{0, 17, 0.25f});
}

TEST(PerformerHead, AStillHeadGivesTheFastestSegmentAfterTheFirst) {
    struct Case {
        Vec3 head;
        // At height 0 the speed is 0.5 for a z of 300 and of 0 alike, while heights of 1 and 80
        // give 0.02 and 0.4.
        float speed;
    };
    // The first segment ends at the middle of what the head covered, here the head itself.
    const Case cases[] = {
        {{10, 0, 300}, 0.5f},
        {{10, 80, 300}, 0.4f},
        {{10, 1, 300}, 0.02f},
        {{10, 0, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "head y " << c.head.y << " z " << c.head.z);
        PerformerWorld world;
        WrestlerSlot& s = world.Fill(0);
        ScenePerformer& p = world.Walk(0, s, {"walk30.fmo"});
        p.start = {10, 0, 300};
        p.Start();
        ASSERT_NE(p.headBones[0], nullptr);
        HoldHeadAt(p, s, c.head);
        // Start sets a segment speed of 0.1, so about ten calls run through the first segment. The
        // speed under test is the one chosen for the next.
        for (int tick = 0; tick < 10; ++tick)
            p.TrackHead();
        ASSERT_LT(p.segmentParameter, 0.1f) << "the first segment has ended";
        EXPECT_FLOAT_EQ(p.segmentSpeed, c.speed);
    }
}

TEST(PerformerHead, TheTargetLeansATenthTowardThePreviousPosition) {
    PerformerWorld world;
    WrestlerSlot& s = world.Fill(0);
    ScenePerformer& p = world.Walk(0, s, {"walk30.fmo"});
    p.start = {0, 0, 100};
    p.Start();
    HoldHeadAt(p, s, {20, 0, 100});
    for (int tick = 0; tick < 12; ++tick)
        p.TrackHead();
    // Moved only after the segments are under way, so the tenth taken from the slot's position can
    // be told apart from the head's path.
    s.probePoint = {-5, 2, 50};
    p.TrackHead();
    EXPECT_NEAR(Length(p.headPoints[0] - Vec3{20, 0, 100}), 0.0f, 1e-4f);
    const Vec3 along = Lerp(p.segmentA, p.segmentB, p.segmentParameter);
    const Vec3 expected = along * 0.9f + Vec3{-5, 2, 50} * 0.1f;
    EXPECT_NEAR(Length(p.cameraTarget - expected), 0.0f, 1e-4f);
    // x = 10 lies halfway between the start at 0 and the head at 20.
    EXPECT_NEAR(Length(p.segmentB - Vec3{10, 0, 100}), 0.0f, 1e-4f);
}

TEST(PerformerStart, PlacesTheSlotAtTheStartWithTheFirstMotionFromItsBeginning) {
    PerformerWorld world;
    WrestlerSlot& s = world.Fill(0);
    ScenePerformer& p = world.Walk(0, s, {"walk30.fmo", "walk20.fmo"});
    p.start = {7, 0, 310};
    // The slot, pose and clocks get leftovers from earlier use, so the checks below show what
    // Start resets and what it must keep, the bone matrix buffer and the scale among them.
    s.position = {1, 2, 3};
    s.status->pose.motionTime = 12.0f;
    s.status->pose.rootX = 4.0f;
    s.status->freezeClock = 1;
    s.modelScale = 1.1f;
    p.faceClock = 40;
    p.Start();
    EXPECT_EQ(s.position, (Vec3{7, 0, 310}));
    EXPECT_EQ(s.probePoint, (Vec3{7, 0, 310}));
    EXPECT_EQ(p.segmentA, (Vec3{7, 0, 310}));
    EXPECT_FLOAT_EQ(p.segmentSpeed, 0.1f);
    EXPECT_EQ(s.status->pose.motion, p.chain[0].motion);
    EXPECT_EQ(s.status->pose.motionTime, 0.0f);
    EXPECT_EQ(s.status->pose.rootX, 0.0f);
    EXPECT_NE(s.status->pose.boneMatrices, nullptr) << "the buffers are kept";
    EXPECT_EQ(s.status->freezeClock, 0);
    EXPECT_EQ(p.faceClock, 0);
    EXPECT_FLOAT_EQ(s.modelScale, 1.1f) << "only the two listed superstars are resized";
}

}  // namespace
}  // namespace bex::test
