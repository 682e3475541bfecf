/*
 * Checks how the offset that a motion gives the root is moved into the slot's position and facing,
 * and back out again. The three calls under test work on the same state: the slot holds where the
 * wrestler is, and the placement fields of the pose hold a correction. That correction makes up
 * for the jump in position, and placementSet marks that one was made this tick.
 */
#include <gtest/gtest.h>

#include "match/actions/ActionWorld.h"

namespace bex::test {
namespace {

// A quarter turn, at which an offset along the root's x comes out along the world's z.
constexpr float kHalfPi = 1.5707964f;

TEST(CommitRootMotion, FoldsTheRootOffsetIntoThePositionAlongTheFacing) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    PoseBlock& pose = s.status->pose;
    // With rootX 1 and this quarter turn, z goes from 3 to 4 and x stays at 2. The x is compared
    // with a tolerance because the cosine of a float quarter turn is not exactly 0.
    s.position = {2, 12, 3};
    s.facing = kHalfPi;
    pose.rootX = 1;
    pose.rootZ = 0;
    pose.rootYaw = 0.25f;
    pose.placementY = 5;
    w.Slots().CommitRootMotion(0);
    EXPECT_NEAR(s.position.x, 2, 1e-6);
    EXPECT_EQ(s.position.y, 12);
    EXPECT_FLOAT_EQ(s.position.z, 4);
    EXPECT_EQ(pose.placementSet, 1);
    // The placement holds the root offset negated and unrotated, so rootX 1 gives -1.
    EXPECT_EQ(pose.placementX, -1);
    EXPECT_EQ(pose.placementZ, 0);
    EXPECT_EQ(pose.placementY, 0) << "root height offset";
    EXPECT_EQ(pose.placementYawA, 0.25f);
    EXPECT_EQ(pose.yawOffsetB, 0.25f);
    EXPECT_FLOAT_EQ(s.facing, kHalfPi + 0.25f);
    // Both angles take in the root's yaw, so no turn back to the old facing is left over.
    EXPECT_EQ(s.wantedFacing, s.facing);
}

TEST(CommitRootMotion, DropsToTheGroundOrSettlesOnItsLowestPointWhenAsked) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        uint32_t flags2;
        Vec3 bodyPoint;
        float height;
        float offset;
    };
    // Bit 0x200 drops to the ground under the body: 12 in the ring's middle, 0 at x and z of 50.
    // The offset keeps the lost height, 20 - 12 = 8 or 20 - 0 = 20. Bit 0x400 settles on the
    // lowest body point instead, which here gives the height it already has.
    const Case cases[] = {
        {0x200, {0, 20, 0}, 12, 8},
        {0x200, {50, 20, 50}, 0, 20},
        {0x400, {0, 20, 0}, 20, 0},
    };
    for (const Case& c : cases) {
        s.position = {0, 20, 0};
        s.bodyPoint = c.bodyPoint;
        // The soles, the wrestler's lowest point, at the height of its position.
        s.leftFootPoint = s.rightFootPoint = {c.bodyPoint.x, 21.5f, c.bodyPoint.z};
        // Higher than the feet, so the head cannot be taken for the lowest point.
        s.headPoint = {c.bodyPoint.x, 30, c.bodyPoint.z};
        s.status->flags2 = c.flags2;
        // Clears the placement that the previous case's commit has marked and filled.
        s.status->pose = {};
        w.Slots().CommitRootMotion(0);
        EXPECT_EQ(s.position.y, c.height);
        EXPECT_EQ(s.status->pose.placementY, c.offset);
        EXPECT_EQ(s.status->flags2, 0u) << "the request is used up";
    }
}

TEST(ResetRootOffset, TakesTheRootOffsetBackOutOfThePosition) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    PoseBlock& pose = s.status->pose;
    s.position = {2, 12, 3};
    pose.rootX = 1;
    pose.rootZ = -2;
    pose.rootYaw = 0.5f;
    pose.placementY = 4;
    w.Slots().ResetRootOffset(0);
    // The root offset is subtracted: 2 - 1 = 1 and 3 - (-2) = 5, while the height stays.
    EXPECT_EQ(s.position, (Vec3{1, 12, 5}));
    EXPECT_EQ(pose.placementSet, 1);
    EXPECT_EQ(pose.placementX, -1);
    EXPECT_EQ(pose.placementZ, 2);
    EXPECT_EQ(pose.placementY, 0);
    // Unlike a commit, a reset does not carry the root's yaw on: 0.5 went in and both yaw fields
    // end at 0.
    EXPECT_EQ(pose.placementYawA, 0);
    EXPECT_EQ(pose.yawOffsetB, 0);
}

TEST(SetPlacement, OnlyTheFirstOfATickTakesAndEasesOut) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    s.position = {1, 12, 2};
    s.facing = 1;
    // Opens the tick for a placement; the first call below closes it again.
    s.status->pose.placementSet = 0;
    w.Slots().SetPlacement(0, -30.3f, 12, 30.3f, 3.9269907f);
    EXPECT_EQ(s.position, (Vec3{-30.3f, 12, 30.3f}));
    EXPECT_EQ(s.facing, 3.9269907f);
    EXPECT_EQ(s.wantedFacing, 3.9269907f);
    const PoseBlock& pose = s.status->pose;
    // The offsets are old minus new: 1 - (-30.3) = 31.3, 2 - 30.3 = -28.3, and for the yaw
    // 3.9269907 - 1 = 2.9269907.
    EXPECT_FLOAT_EQ(pose.placementX, 31.3f);
    EXPECT_FLOAT_EQ(pose.placementZ, -28.3f);
    EXPECT_FLOAT_EQ(pose.yawOffsetB, 2.9269907f);
    // If this second call were taken, the position would become the origin, so the unchanged
    // position proves it was ignored.
    w.Slots().SetPlacement(0, 0, 0, 0, 0);
    EXPECT_EQ(s.position, (Vec3{-30.3f, 12, 30.3f}));
}

}  // namespace
}  // namespace bex::test
