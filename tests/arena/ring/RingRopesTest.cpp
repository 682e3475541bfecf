#include <gtest/gtest.h>

#include <array>
#include <map>

#include "arena/ring/RingMotionWorld.h"

namespace bex::test {
namespace {

struct PushCase {
    const char* name;
    Vec3 centre;
    float radius;
    // Rope -> push point in the rope's frame.
    std::map<int, Vec3> pushed;
};

TEST(RingRopes, SpheresBendTheRopesTheyReach) {
    // Two heights 2.05 from the centre: e = 2 - 3 sqrt(1 - (2.05 / 3)^2).
    const float between = -0.190321f;
    const std::array<PushCase, 9> cases = {{
        {"middle rope of side 0", {-29, 20.2f, 0}, 3, {{1, {-1, 0, 0}}}},
        {"top and middle ropes", {-29, 22.25f, 0}, 3, {{0, {between, 0, 0}}, {1, {between, 0, 0}}}},
        {"across corner 0", {-30, 20.2f, 30}, 3, {{1, {-2, 0, 30}}, {4, {-2, 0, -30}}}},
        {"top rope of side 1", {7, 24.3f, 29}, 3, {{3, {-1, 0, 7}}}},
        {"bottom rope of side 2", {29, 16.1f, -5}, 3, {{8, {-1, 0, 5}}}},
        {"top rope of side 3", {10, 24.3f, -29}, 3, {{9, {-1, 0, -10}}}},
        {"inside the ring", {-27.5f, 20.2f, 0}, 3, {}},
        {"between two ropes", {-29, 22.25f, 0}, 1, {}},
        {"below the bottom rope", {-29, 10, 0}, 3, {}},
    }};
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        RingMotionWorld world;
        world.ring.PushRopes(c.centre.x, c.centre.y, c.centre.z, c.radius);
        for (int rope = 0; rope < Ring::kRopes; ++rope) {
            SCOPED_TRACE(rope);
            const Ring::RopeRecord& record = world.ring.ropes[static_cast<size_t>(rope)];
            const auto found = c.pushed.find(rope);
            const bool pushed = found != c.pushed.end();
            EXPECT_EQ(record.pushFlag, pushed ? 1u : 0u);
            EXPECT_EQ(record.releaseLatch, pushed ? 1u : 0u);
            if (pushed) ExpectNearVec(record.pushPoint, found->second);
        }
    }
}

TEST(RingRopes, APushedRopeBendsThroughThePointOfTheFirstSphereOfTheTick) {
    RingMotionWorld world;
    Ring& ring = world.ring;
    ring.PushRopes(-29.0f, 20.2f, 0.0f, 3.0f);
    ring.PushRopes(-30.0f, 20.2f, 5.0f, 3.0f);
    ExpectNearVec(ring.ropes[1].pushPoint, {-1, 0, 0});
    world.Ticks(1);
    EXPECT_EQ(ring.ropes[1].triangleCount, 16u);
    EXPECT_EQ(ring.ropes[1].pushFlag, 0u);
    ExpectNearVec(world.RopeRingCentre(1, 0), {0, 0, -31});
    ExpectNearVec(world.RopeRingCentre(1, 1), {-1, 0, 0});
    ExpectNearVec(world.RopeRingCentre(1, 2), {0, 0, 31});
    // The third segment, drawn too, has no length.
    ExpectNearVec(world.RopeRingCentre(1, 3), {0, 0, 31});
    EXPECT_EQ(ring.ropes[1].vertices[5].u, 0.0f);
    for (int rope : {0, 2, 4})
        EXPECT_EQ(ring.ropes[static_cast<size_t>(rope)].triangleCount, 24u) << rope;

    // The next tick's first sphere sets the point anew.
    ring.PushRopes(-30.0f, 20.2f, 5.0f, 3.0f);
    world.Ticks(1);
    ExpectNearVec(world.RopeRingCentre(1, 1), {-2, 0, 5});
}

// A rope let go gets a kick of 0.5 in the direction it swings (down when still), unless it
// already swings that far; the kick comes on the first tick without a push.
TEST(RingRopes, ReleaseKicksTheSwingOnce) {
    struct Case {
        float before, after;
    };
    const std::array<Case, 6> cases = {
        {{0.0f, -0.5f}, {0.3f, 0.8f}, {0.5f, 0.5f}, {-0.2f, -0.7f}, {-0.5f, -0.5f}, {0.7f, 0.7f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        RingMotionWorld world;
        Ring& ring = world.ring;
        ring.PushRopes(-29.0f, 20.2f, 0.0f, 3.0f);
        world.Ticks(1);
        EXPECT_EQ(ring.ropes[1].releaseLatch, 1u);
        // The release on an ungated tick, so that the kick is not yet decayed.
        ring.ropeAmplitudes[1] = c.before;
        ring.ropeGate = 0;
        world.Ticks(1);
        EXPECT_EQ(ring.ropes[1].releaseLatch, 0u);
        EXPECT_FLOAT_EQ(ring.ropeAmplitudes[1], c.after);
        EXPECT_EQ(ring.ropes[1].triangleCount, 24u);
        ring.ropeAmplitudes[1] = 0.0f;
        ring.ropeGate = 0;
        world.Ticks(1);
        EXPECT_EQ(ring.ropeAmplitudes[1], 0.0f) << "a second kick";
    }
}

TEST(RingRopes, AnOverrideBendsItsRopeForOneTickAheadOfAPush) {
    RingMotionWorld world;
    Ring& ring = world.ring;
    const Vec3 offset = {-2.0f, 1.0f, 5.0f};
    ring.SetRopeOverride(3, offset);
    // The same tick's push of rope 3 goes to a different point.
    ring.PushRopes(7.0f, 24.3f, 29.0f, 3.0f);
    ring.ropeAmplitudes[3] = 0.3f;
    world.Ticks(1);
    EXPECT_EQ(ring.ropes[3].triangleCount, 16u);
    ExpectNearVec(world.RopeRingCentre(3, 1), offset);
    ExpectNearVec(world.RopeRingCentre(3, 2), {0, 0, 31});
    EXPECT_EQ(ring.ropeOverridden[3], 0u);
    ExpectNearVec(ring.ropeOverrides[3], {});
    EXPECT_EQ(ring.ropes[3].pushFlag, 0u);
    for (int rope = 0; rope < Ring::kRopes; ++rope) {
        if (rope != 3) {
            EXPECT_EQ(ring.ropes[static_cast<size_t>(rope)].triangleCount, 24u);
        }
    }

    // The override neither latched nor released the push: the release kick waits for the first
    // tick with neither override nor push.
    ring.SetRopeOverride(3, offset);
    world.Ticks(1);
    EXPECT_EQ(ring.ropes[3].releaseLatch, 1u);
    EXPECT_EQ(ring.ropeAmplitudes[3], 0.3f);
    ring.ropeGate = 0;
    world.Ticks(1);
    EXPECT_EQ(ring.ropes[3].triangleCount, 24u);
    EXPECT_EQ(ring.ropes[3].releaseLatch, 0u);
    EXPECT_FLOAT_EQ(ring.ropeAmplitudes[3], 0.8f);
    ExpectNearVec(world.RopeRingCentre(3, 1), {0, -0.15f, -10});
}

TEST(RingRopes, AnOverrideAloneLeavesTheReleaseLatchClear) {
    RingMotionWorld world;
    Ring& ring = world.ring;
    ring.SetRopeOverride(7, {1.0f, -1.0f, 0.0f});
    world.Ticks(1);
    EXPECT_EQ(ring.ropes[7].releaseLatch, 0u);
    world.Ticks(1);
    EXPECT_EQ(ring.ropeAmplitudes[7], 0.0f);
    EXPECT_EQ(ring.ropes[7].triangleCount, 24u);
}

TEST(RingRopes, ResetClearsPushesAndOverrides) {
    RingMotionWorld world;
    Ring& ring = world.ring;
    ring.PushRopes(-29.0f, 20.2f, 0.0f, 3.0f);
    ring.SetRopeOverride(5, {1.0f, 1.0f, 1.0f});
    ring.ResetRopes();
    EXPECT_EQ(ring.ropes[1].pushFlag, 0u);
    EXPECT_EQ(ring.ropeOverridden[5], 0u);
    world.Ticks(1);
    for (const Ring::RopeRecord& rope : ring.ropes)
        EXPECT_EQ(rope.triangleCount, 24u);
}

}  // namespace
}  // namespace bex::test
