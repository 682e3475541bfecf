/*
 * Checks how CollideWrestlers moves one wrestler out of another. The table calls it directly and
 * reads moveDelta, which isolates the push from ground and ropes, while the other tests go through
 * a full tick. Only the wrestler being processed is moved; the other gets its own turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/movement/MovementFixture.h"

namespace bex::test {
namespace {

constexpr uint32_t kWrestlerPushLying = 4;

// The overlap is measured in three dimensions but applied in the ground plane. At distance 4 it is
// 4 - (2.5 + 3) = -1.5. What exceeds 0.5 is halved, giving -1.0, and 0.4 of that is the delta. An
// overlap of 0.5 or less is not softened, so the shallow case moves 0.5 * 0.4 = 0.2.
TEST(CollideWrestlers, OverlapsAreSoftenedAndShared) {
    struct Case {
        const char* name;
        Vec3 other;
        float otherScale;
        bool lying;
        bool otherWaiting;
        Vec3 delta;
    };
    const Case cases[] = {
        // -1.5 softened to -1.0, 0.4 of it.
        {"probe distance 4", {4, 12, 0}, 1.0f, false, false, {-0.4f, 0, 0}},
        {"shallow", {0, 12, -5.0f}, 1.0f, false, false, {0, 0, 0.2f}},
        // Lying the radius is 5: -4 softened to -2.25, quartered.
        {"lying", {4, 12, 0}, 1.0f, true, false, {-0.225f, 0, 0}},
        // The other counts 3 per unit of its scale: -4.5 softened to -2.5.
        {"a bigger other", {4, 12, 0}, 2.0f, false, false, {-1.0f, 0, 0}},
        {"apart", {5.5f, 12, 0}, 1.0f, false, false, {}},
        {"the other waits outside", {4, 12, 0}, 1.0f, false, true, {}},
        // No ground-plane direction: backs away from its facing (+z).
        {"straight above", {0, 14, 0}, 1.0f, false, false, {0, 0, 0.8f}},
        {"one point", {0, 12, 0}, 1.0f, false, false, {0, 0, 1.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementFixture m;
        WrestlerSlot& s = m.Stand(0, {0, 12, 0}, 3.1415927f);
        WrestlerSlot& o = m.Stand(3, c.other);
        o.modelScale = c.otherScale;
        o.waitingOutside = c.otherWaiting ? 1 : 0;
        if (c.lying) m.Status(0).flags = kWrestlerPushLying;
        m.Slots().CollideWrestlers(0);
        EXPECT_NEAR(s.moveDelta.x, c.delta.x, 1e-5f);
        EXPECT_EQ(s.moveDelta.y, 0.0f);
        EXPECT_NEAR(s.moveDelta.z, c.delta.z, 1e-5f);
    }
}

// Both face the same way, so falling back to the facing has to separate them rather than carry
// them along together or yield NaN.
TEST(CollideWrestlers, TwoAtOnePointEndFinite) {
    MovementFixture m;
    WrestlerSlot& a = m.Stand(0, {10, 12, 10}, 1.0f);
    WrestlerSlot& b = m.Stand(1, {10, 12, 10}, 1.0f);
    for (int tick = 0; tick < 3; ++tick) {
        m.Tick(0);
        m.Tick(1);
    }
    for (const WrestlerSlot* s : {&a, &b}) {
        EXPECT_TRUE(std::isfinite(s->position.x) && std::isfinite(s->position.z));
        EXPECT_NE(s->position, (Vec3{10, 12, 10}));
    }
}

// At distance 4 the push would be 0.4, so an unchanged position shows that the byte suppressed it.
TEST(CollideWrestlers, AMoveWithoutWrestlerPushIsNotPushed) {
    MovementFixture m;
    WrestlerSlot& s = m.Stand(0, {0, 12, 0});
    m.Stand(1, {4, 12, 0});
    s.noWrestlerPush = 1;
    m.Tick(0);
    EXPECT_EQ(s.position, (Vec3{0, 12, 0}));
}

}  // namespace
}  // namespace bex::test
