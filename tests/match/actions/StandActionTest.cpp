/*
 * Checks action 0, in which the wrestler idles and from which flags send it elsewhere. The first
 * tick looks at the flags and picks either another action or an idle motion that depends on Spirit
 * and Body. Later ticks keep that motion or replace it once it has ended. When another action is
 * picked it begins within the same dispatch, so the checks read the state after both steps.
 */
#include <gtest/gtest.h>

#include "match/actions/ActionWorld.h"

namespace bex::test {
namespace {

TEST(StandAction, IdlesByHowTiredTheWrestlerIs) {
    ActionWorld w;
    struct Case {
        float spirit;
        float body;
        int base;
    };
    // Spirit is looked at first: above 0 it gives base 5 whatever Body is, even 0. With Spirit at
    // 0 or below, Body decides between 14 (above 0) and 15 (0 or below).
    const Case cases[] = {{0, 100, 14}, {0, 0, 15}, {-5, -1, 15}, {1, 0, 5}, {10000, 10000, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spirit << " " << c.body);
        WrestlerStatus& status = w.Status(0);
        status.Spirit = c.spirit;
        status.Body = c.body;
        status.action = 0;
        status.lastAction = 255;
        status.flags = 0;
        status.flags2 = 0;
        w.Slots().ActionDispatcher(0);
        EXPECT_EQ(status.action, 0);
        EXPECT_EQ(status.move, w.Base(c.base));
        EXPECT_EQ(status.flags2 & 0x2, 0x2u) << "an idle pass was made";
    }
}

TEST(StandAction, KeepsStandingOrWaitsForTheMotionToEnd) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    struct Case {
        int playing;
        float motionTime;
        int after;
    };
    // Base 14 plays the kit's 60-tick motion.
    const Case cases[] = {{5, 100, 5}, {14, 10, 14}, {14, 59, 5}};
    // Base 5 is kept even at time 100, so its end is not waited for. Base 14 plays on at 10 and
    // gives way to base 5 at 59, the last of its 60 ticks.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " at " << c.motionTime);
        status.action = 0;
        status.lastAction = 0;
        status.flags = 0;
        status.flags2 = 0;
        status.move = w.Base(c.playing);
        status.pose.motionTime = c.motionTime;
        w.Slots().ActionDispatcher(0);
        EXPECT_EQ(status.move, w.Base(c.after));
    }
}

TEST(StandAction, InsideItsActiveWindowTheWrestlerFallsOutOfTheAir) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    status.action = 0;
    status.lastAction = 255;
    // This bit, together with a body well above the floor, turns standing into the jump action 244
    // instead of an idle.
    status.flags2 = 0x40;
    // Caught above the ring.
    w.Slot(0).bodyPoint = {0, 30, 0};
    w.Slots().ActionDispatcher(0);
    EXPECT_EQ(status.action, 244);
    EXPECT_EQ(status.move, w.Base(402));
}

TEST(StandAction, MoveFlagsSendTheWrestlerOn) {
    ActionWorld w;
    struct Case {
        uint32_t flags;
        uint32_t flags2;
        float stun;
        int32_t action;
        float escape;
        uint32_t flags2After;
    };
    // Some flags outrank others: 0xA holds 0x8 but goes to 32, not 8. With 0x10008, bit 0x1 or 0x4
    // of flags2 is needed to reach 9; without them it is 8. Escape is filled to 10000 in just some
    // cases, such as 0x4 with 0x2 in flags2, and stays 0 for 0x10008 with 0x4. Action 12 is
    // reached either through 0x8 in flags2 or through 0x40001 with Stun at 10000.
    const Case cases[] = {
        {0x4, 0x2, 0, 32, 10000, 0},   {0xA, 0, 0, 32, 0, 0},
        {0x8, 0, 0, 8, 0, 0},          {0x10008, 0x1, 0, 9, 10000, 0},
        {0x10008, 0x4, 0, 9, 0, 0},    {0x10008, 0, 0, 8, 0, 0},
        {0x400, 0, 0, 48, 0, 0},       {0x100, 0, 0, 56, 0, 0},
        {0x200, 0x2, 0, 11, 10000, 0}, {0x1000, 0, 0, 72, 0, 0},
        {0x1, 0x8, 0, 12, 10000, 0},   {0x40001, 0, 10000, 12, 10000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << " " << c.flags2);
        WrestlerStatus& status = w.Status(0);
        status.action = 0;
        status.lastAction = 255;
        status.flags = c.flags;
        status.flags2 = c.flags2;
        status.Stun = c.stun;
        // Emptied for every case, so a 10000 read below was filled in during this tick.
        status.Escape = 0;
        w.Slots().ActionDispatcher(0);
        EXPECT_EQ(status.action, c.action);
        EXPECT_EQ(status.Escape, c.escape);
        // The action it goes on to starts in the same tick; its cross-fade leaves its 0x20 mark.
        EXPECT_EQ(status.flags2 & ~0x20u, c.flags2After);
        // Holds for the case that came in with 10000 too: going to action 12 uses the Stun up.
        EXPECT_EQ(status.Stun, 0);
    }
}

}  // namespace
}  // namespace bex::test
