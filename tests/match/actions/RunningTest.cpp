/*
 * Checks the running actions 2, 8 and 9: how the speed builds up, which way it carries the
 * wrestler, and what happens when Spirit runs out. All three play base 10 and keep their speed in
 * jumpSpeed, from which moveDelta is worked out. Action 2 gains speed over its ticks, whereas 8
 * and 9 have it from the first. The tests go through whole ticks where the course over time
 * counts, and call the table's handlers directly where a single step does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "match/actions/ActionTable.h"
#include "match/actions/OneTick.h"
#include "match/wrestlers/WrestlerRecords.h"

namespace bex::test {
namespace {

TEST(Running, AcceleratesToItsTopSpeed) {
    struct Case {
        float scale;
        int8_t speedAbility;
    };
    // Scale 1 with ability 0 gains 0.03 a tick and tops out at 0.6 on tick 20. Scale 1.5
    // multiplies both, so it reaches 0.9 on the same tick. Ability 10 raises just the top, to
    // 0.72, which takes 24 ticks. The 30 ticks below thus cover both the climb and the steady run.
    for (const Case c : {Case{1, 0}, Case{1.5f, 0}, Case{1, 10}}) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << +c.speedAbility);
        ActionWorld w;
        WrestlerSlot& s = w.Slot(0);
        s.modelScale = c.scale;
        s.status->abilities->levels[11] = c.speedAbility;
        s.facing = kPi / 2;
        s.status->action = 2;
        s.status->lastAction = 0;
        OneTick(w, 0);
        EXPECT_EQ(s.status->move, w.Base(10));
        // Drops whatever the first tick gave, so that tick n of the loop stands for exactly n
        // steps of gain.
        s.jumpSpeed = 0;
        const float top = c.scale * 0.6f * (1 + 0.02f * c.speedAbility);
        for (int tick = 1; tick <= 30; ++tick) {
            OneTick(w, 0);
            const float speed = std::min(tick * c.scale * 0.03f, top);
            ASSERT_NEAR(s.jumpSpeed, speed, 1e-5) << "tick " << tick;
            // At a facing of a quarter turn, forward is -x, which is why the speed appears there
            // negated and z stays near 0.
            ASSERT_NEAR(s.moveDelta.x, -speed, 1e-5) << "tick " << tick;
            ASSERT_NEAR(s.moveDelta.z, 0, 1e-5) << "tick " << tick;
        }
        EXPECT_EQ(s.status->action, 2);
    }
}

TEST(Running, OutOfSpiritSlowsToCirclingOrWalking) {
    struct Case {
        int32_t action;
        float spirit;
        bool partner;
        int32_t after;
    };
    // At 0 Spirit or less, actions 2 and 8 give way to 17 with a partner and to 1 without one. A
    // Spirit of 1 is still enough to run on, and action 9 ignores Spirit altogether.
    const Case cases[] = {
        {2, 0, true, 17}, {2, -3, false, 1}, {8, 0, true, 17},
        {8, 0, false, 1}, {2, 1, true, 2},   {9, 0, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " spirit " << c.spirit);
        ActionWorld w;
        WrestlerStatus& status = w.Status(0);
        w.Slot(0).partner = c.partner ? 2 : 0;
        status.action = c.action;
        status.lastAction = c.action;
        status.move = w.Base(10);
        status.Spirit = c.spirit;
        // Called straight from the table, so the action it changes to has not begun yet and
        // lastAction can still be read as the handler left it.
        FindAction(c.action)->laterTicks(w.Slots(), 0);
        EXPECT_EQ(status.action, c.after);
        // A change also sets lastAction to 255, which makes the next dispatch treat the new action
        // as just entered.
        EXPECT_EQ(status.lastAction, c.after == c.action ? c.action : 255);
    }
}

TEST(Running, SentAndWhippedRunsFollowTheBody) {
    struct Case {
        int32_t action;
        float facing;
        float rootYaw;
        Vec3 delta;
    };
    // The direction is facing plus rootYaw. Two quarter turns add up to a half turn, so 0.6 along
    // +z becomes -0.6; a rootYaw of a quarter turn alone gives -0.6 along x.
    const Case cases[] = {
        {8, 0, 0, {0, 0, 0.6f}},
        {8, kPi / 2, kPi / 2, {0, 0, -0.6f}},
        {9, 0, kPi / 2, {-0.6f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.facing << " " << c.rootYaw);
        ActionWorld w;
        WrestlerSlot& s = w.Slot(0);
        s.facing = c.facing;
        s.status->pose.rootYaw = c.rootYaw;
        s.status->action = c.action;
        s.status->lastAction = 0;
        FindAction(c.action)->firstTick(w.Slots(), 0);
        EXPECT_EQ(s.status->move, w.Base(10));
        // Full speed on the first tick, with no build-up as in action 2.
        EXPECT_EQ(s.jumpSpeed, 0.6f);
        EXPECT_NEAR(s.moveDelta.x, c.delta.x, 1e-5);
        EXPECT_EQ(s.moveDelta.y, 0);
        EXPECT_NEAR(s.moveDelta.z, c.delta.z, 1e-5);
        // Two bits checked together: action 9 must set both, and action 8 neither.
        const uint32_t whipped = 0x80010000;
        EXPECT_EQ(s.status->flags & whipped, c.action == 9 ? whipped : 0);
    }
}

}  // namespace
}  // namespace bex::test
