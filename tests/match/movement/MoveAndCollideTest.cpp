/*
 * Checks a wrestler's whole movement step, where animation drive, pairing, ground, ropes and other
 * wrestlers all act on one position. The first two tests call the step on hand-filled slots and
 * compare exact results. The MovementUpdate tests run UpdateAll on a complete world for many ticks
 * instead and check what must hold over time, such as staying on a floor or ending apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/actions/ActionWorld.h"
#include "match/movement/MovementFixture.h"
#include "shell/ShellObjects.h"
#include "shell/input/KeyNames.h"

namespace bex::test {
namespace {

constexpr float kQuarterTurn = 1.5707964f;
constexpr int32_t kPairAttacker = 24;
constexpr int32_t kPairDefender = 25;

// At a quarter turn the sine is 1 and the cosine 0, so the root delta (1, 0.5) becomes (-0.5, 1)
// in the world. The root offsets must end at zero although they started at 3.
TEST(MoveAndCollide, TheRootDriveIsTurnedByTheFacingAndItsOffsetsSpent) {
    MovementFixture m;
    WrestlerSlot& s = m.Stand(0, {0, 12, 0}, kQuarterTurn);
    PoseBlock& pose = m.Status(0).pose;
    pose.rootDrive = 1;
    pose.rootDeltaX = 1.0f;
    pose.rootDeltaZ = 0.5f;
    pose.rootX = pose.rootZ = 3.0f;
    m.Tick(0);
    EXPECT_NEAR(s.position.x, -0.5f, 1e-5f);
    EXPECT_NEAR(s.position.z, 1.0f, 1e-5f);
    EXPECT_EQ(pose.rootX, 0.0f);
    EXPECT_EQ(pose.rootZ, 0.0f);
}

TEST(MoveAndCollide, APairsDefenderLandsOnItsAttackerWhichFollowsItsCorrections) {
    MovementFixture m;
    // Both outside the ropes, on the apron strip.
    WrestlerSlot& attacker = m.Stand(0, {33.6f, 12, 0});
    WrestlerSlot& defender = m.Stand(1, {33.6f, 12, 3});
    attacker.partner = 1;
    defender.partner = 0;
    m.Status(0).action = kPairAttacker;
    m.Status(1).action = kPairDefender;
    // Without this the overlap with the attacker would push the defender too, and the apron
    // strip's 0.1 could not be told apart.
    defender.noWrestlerPush = 1;
    m.Slots().MoveAndCollide(1);
    // On the attacker, then 0.1 further out by the apron strip.
    EXPECT_NEAR(defender.position.x, 33.7f, 1e-5f);
    EXPECT_EQ(attacker.position.x, defender.position.x);
    EXPECT_EQ(attacker.position.z, defender.position.z);
    // The distance is the one from before the defender was moved: 3 along z.
    EXPECT_EQ(defender.partnerDistance, 3.0f);
}

// The kit's wrestlers in slots 0 and 2, put where each test wants them.
class MovementUpdate : public ::testing::Test {
protected:
    void Place(int slot, Vec3 at) { w.Slots().PlaceWrestler(slot, at.x, at.y, at.z); }
    ActionWorld w;
};

// Falling 12 units at 0.06 more per tick takes about 20 ticks; the rest of the 60 ease the last
// gap below the tolerance.
TEST_F(MovementUpdate, AWrestlerAboveTheHallFloorFallsToItAndStays) {
    Place(0, {0, 12, 50});
    Place(2, {0, 12, -20});
    for (int tick = 0; tick < 60; ++tick)
        w.Slots().UpdateAll();
    const WrestlerSlot& s = w.Slot(0);
    EXPECT_NEAR(s.position.y, 0.0f, 1e-3f);
    for (int tick = 0; tick < 20; ++tick) {
        w.Slots().UpdateAll();
        EXPECT_NEAR(s.position.y, 0.0f, 1e-3f);
        EXPECT_EQ(s.liftSpeed, 0.0f);
    }
    EXPECT_NEAR(s.position.z, 50.0f, 1e-3f);
}

TEST_F(MovementUpdate, AWrestlerWalkingIntoTheRopesIsHeldOnTheRingFloor) {
    Place(0, {0, 12, 0});
    Place(2, {-20, 12, -20});
    WrestlerSlot& s = w.Slot(0);
    // Alone, so it steers by itself: its pad holds right, toward +x.
    s.partner = 0;
    s.controller = 1;
    // The keys must be held before the pads are updated, since that one update supplies the input
    // for the whole walk.
    w.world.headless.Platform().input.HoldKeys({Key::kRight});
    Shell().pads.Update();
    float furthest = 0.0f;
    for (int tick = 0; tick < 200; ++tick) {
        w.Slots().UpdateAll();
        ASSERT_NEAR(s.position.y, 12.0f, 1e-3f) << "tick " << tick;
        ASSERT_LT(s.position.x, 31.0f) << "tick " << tick;
        furthest = std::max(furthest, s.position.x);
    }
    EXPECT_EQ(w.Status(0).action, 1);
    // It did walk up to the ropes.
    EXPECT_GT(furthest, 25.0f);
}

TEST_F(MovementUpdate, TwoWrestlersMovedIntoEachOtherEndApart) {
    Place(0, {0, 12, 0});
    Place(2, {1, 12, 0.5f});
    for (int tick = 0; tick < 30; ++tick)
        w.Slots().UpdateAll();
    // Measured in the ground plane between probe points, starting about 1.1 apart. At scale 1
    // contact ends at 2.5 + 3 = 5.5, and each push removes only part of the overlap, so the limit
    // sits slightly lower.
    const Vec3 between = w.Slot(2).probePoint - w.Slot(0).probePoint;
    EXPECT_GT(std::hypot(between.x, between.z), 5.4f);
    for (int slot : {0, 2}) {
        EXPECT_TRUE(std::isfinite(w.Slot(slot).position.x));
        EXPECT_NEAR(w.Slot(slot).position.y, 12.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace bex::test
