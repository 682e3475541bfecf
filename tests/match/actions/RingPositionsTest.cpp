/*
 * Drives the actions numbered 3 to 5, 10 to 12, 32, 33, 48, 49, 56, 57 and 72 and checks which
 * motion they start, how fast it plays and where they lead when it ends. A test writes the status
 * of slot 0 by hand and then runs one or two ticks, mostly through the dispatcher. A lastAction
 * that differs from action asks for the first tick, and an equal one for a later tick. The status
 * is shared by the cases of a loop, so each case has to overwrite whatever the one before it may
 * have left.
 */
#include <gtest/gtest.h>

#include "FmoWriter.h"
#include "match/actions/ActionWorld.h"
#include "match/actions/RingPositions.h"

namespace bex::test {
namespace {

// Bit of status.flags that some of these actions set on their first tick; the tables below tell
// which.
constexpr uint32_t kByHandler = 0x80000000;

// Runs the first tick of `action` on slot 0, coming from action `from`.
void Enter(ActionWorld& w, int32_t action, int32_t from = 255) {
    // The default 255 matches none of the actions entered here, so the dispatcher sees a change
    // and runs the first tick. Clearing placementSet matters as well, because a placement still
    // marked from an earlier case would keep the new one from being taken.
    WrestlerStatus& status = w.Status(0);
    status.action = action;
    status.lastAction = from;
    status.flags2 = 0;
    status.pose.placementSet = 0;
    w.Slots().ActionDispatcher(0);
}

TEST(RingPositions, FirstTickPlaysTheActionsBaseMove) {
    ActionWorld w;
    struct Case {
        int32_t action;
        uint32_t flags;
        float body;
        int8_t subIndex;
        int base;
        bool byHandler;
    };
    // The motion is picked from the action, the flags, Body and subIndex. Action 32 with 0x20000
    // and Body 1 gives 102 + 17 = 119, and action 49 with subIndex 2 gives 177 + 2 = 179. The
    // limits differ: action 32 compares Body with 0, so -5 counts like 0, while action 33 changes
    // between 1001 and 1000.
    const Case cases[] = {
        {3, 0, 10000, 0, 16, false},
        {4, 0, 10000, 0, 17, false},
        {5, 0, 10000, 0, 23, true},
        {10, 0, 10000, 0, 28, true},
        {11, 0, 10000, 0, 35, false},
        {11, 0x20000, 10000, 0, 39, false},
        {12, 0, 10000, 0, 24, false},
        // Lying: 103, one less while any Body is left, the variant set 17 records on.
        {32, 0, 1, 0, 102, false},
        {32, 0, 0, 0, 103, false},
        {32, 0x20000, 1, 0, 119, false},
        {32, 0x20000, -5, 0, 120, false},
        // Getting up: 105, one less above 1000 Body.
        {33, 0, 1001, 0, 104, true},
        {33, 0, 1000, 0, 105, true},
        {33, 0x20000, 1001, 0, 121, true},
        {33, 0x20000, 0, 0, 122, true},
        {48, 0, 10000, 0, 168, false},
        {49, 0, 10000, 0, 177, true},
        {49, 0, 10000, 2, 179, true},
        {56, 0, 10000, 0, 181, false},
        {57, 0, 10000, 0, 188, false},
        {72, 0, 10000, 0, 26, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " flags " << std::hex << c.flags
                                        << std::dec << " Body " << c.body);
        WrestlerStatus& status = w.Status(0);
        // Assigned whole rather than or-ed in, so a handler bit set by the previous case cannot
        // satisfy this one.
        status.flags = c.flags;
        status.Body = c.body;
        status.subIndex = c.subIndex;
        Enter(w, c.action);
        EXPECT_EQ(status.action, c.action);
        EXPECT_EQ(status.move, w.Base(c.base));
        EXPECT_EQ((status.flags & kByHandler) != 0, c.byHandler);
    }
}

TEST(RingPositions, BlockTurnsIntoTheGuardAtItsTenthTickOrItsEnd) {
    auto tables = datakit::MatchMoveHeaders();
    // Points base 18 at a motion of its own, so that it can end before the tenth tick while base
    // 17 keeps the longer one.
    datakit::MatchMoveRecord(tables, "B018").motionName = "Brief";
    MatchWorld world({datakit::MatchMoveHeaderFile(tables),
                      {"QUIBFILES\\Fmo\\Test\\Brief.fmo", datakit::FmoBytes({6, {}})}});
    world.Load(world.Request(0));
    WrestlerSlot& s = world.Game().wrestlers.slots[0];
    WrestlerStatus& status = *s.status;
    struct Case {
        int playing;
        float motionTime;
        int32_t action;
    };
    // Base 17 plays 60 ticks, base 18 here 6.
    const Case cases[] = {{17, 8, 4}, {17, 9, 3}, {18, 4, 4}, {18, 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.playing << " at " << c.motionTime);
        status.action = 4;
        // Equal to action, so this is a later tick; a first tick would start the block's motion
        // again and lose the time set below.
        status.lastAction = 4;
        status.flags2 = 0;
        status.move = BaseMove(s, c.playing);
        status.pose.motionTime = c.motionTime;
        world.Game().wrestlers.ActionDispatcher(0);
        EXPECT_EQ(status.action, c.action);
        if (c.action == 3) {
            // The change of action and the first tick of the new one happen in the same dispatch,
            // so base 16 is already playing here.
            EXPECT_EQ(status.move, BaseMove(s, 16)) << "the guard has begun";
        }
    }
}

TEST(RingPositions, ChordMoveKeepsAGetUpGoingAndCountsTheLockUpDown) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    struct Case {
        int32_t from;
        int playing;
        float motionTime;
    };
    // Out of a get-up the get-up motion plays on; the clock then adds its tick.
    const Case cases[] = {{33, 105, 8}, {0, 23, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from);
        status.move = w.Base(105);
        status.pose.motionTime = 7;
        status.flags = 0;
        // Zero beforehand, so the 3 read below can only come from entering the action.
        status.lockUpTimer = 0;
        Enter(w, 5, c.from);
        EXPECT_EQ(status.move, w.Base(c.playing));
        EXPECT_EQ(status.pose.motionTime, c.motionTime);
        EXPECT_EQ(status.flags & kByHandler, kByHandler);
        EXPECT_EQ(status.lockUpTimer, 3);
        // Enter left lastAction behind the dispatcher's control, so this second call is a later
        // tick and takes the timer from 3 to 2.
        w.Slots().ActionDispatcher(0);
        EXPECT_EQ(status.lockUpTimer, 2);
    }
}

TEST(RingPositions, RecoveryRateSpeedsTheStunTheMatAndTheGetUp) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    struct Case {
        int32_t action;
        float share;
        float rateAfterFirstTick;
    };
    // The share is the part of RecoveryRate added to the motion clock on top of its normal tick.
    // With a rate of 4 and a time of 2, action 12 reaches 2 + 1 + 2 = 5, action 32 reaches 7 and
    // action 33 reaches 4.
    const Case cases[] = {{12, 0.5f, 0}, {32, 1, 0}, {33, 0.25f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        status.RecoveryRate = 4;
        Enter(w, c.action);
        EXPECT_EQ(status.RecoveryRate, c.rateAfterFirstTick);
        // The first tick of actions 12 and 32 has set the rate to 0, so it is given again before
        // the later tick is measured.
        status.RecoveryRate = 4;
        status.pose.motionTime = 2;
        w.Slots().ActionDispatcher(0);
        EXPECT_EQ(status.action, c.action);
        // An exact comparison works because these sums are small and held exactly by a float.
        EXPECT_EQ(status.pose.motionTime, 2 + 1 + c.share * 4);
    }
}

TEST(RingPositions, StunClearsThePendingStun) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    status.action = 12;
    status.lastAction = 0;
    // Two bits go in and just 0x8 may be taken out, which shows that the handler clears one bit
    // and not the whole word.
    status.flags2 = 0x8 | 0x2;
    w.Slots().ActionDispatcher(0);
    EXPECT_EQ(status.flags2 & 0x8, 0u);
    EXPECT_EQ(status.flags2 & 0x2, 0x2u);
}

// The handlers are called directly rather than through the dispatcher, so the action they leave
// for can be read before its own first tick changes the pose.
TEST(RingPositions, LeavesWhenTheMotionEnds) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    struct Case {
        void (*later)(WrestlerSlots&, int);
        int32_t action;
        int playing;
        float motionTime;
        int32_t after;
        // The root height offset and the bled byte are cleared on leaving.
        bool clearsHeight;
        bool clearsBled;
    };
    // Base 105 plays 20 ticks, the others 60.
    const Case cases[] = {
        {GetUpLaterTicks, 33, 105, 18, 33, false, false},
        {GetUpLaterTicks, 33, 105, 19, 0, true, true},
        {ApronMoveLaterTicks, 49, 177, 58, 49, false, false},
        {ApronMoveLaterTicks, 49, 177, 59, 48, true, false},
        {RopeReboundLaterTicks, 10, 28, 58, 10, false, false},
        {RopeReboundLaterTicks, 10, 28, 59, 0, false, false},
        {ChordMoveLaterTicks, 5, 23, 58, 5, false, false},
        {ChordMoveLaterTicks, 5, 23, 59, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " at " << c.motionTime);
        status.action = c.action;
        status.move = w.Base(c.playing);
        status.pose.motionTime = c.motionTime;
        status.pose.placementY = 5;
        status.bled = 1;
        // A rate above 0 would speed up the get-up's clock and blur the limit between 18 and 19.
        status.RecoveryRate = 0;
        c.later(w.Slots(), 0);
        EXPECT_EQ(status.action, c.after);
        // While the action goes on, neither value may change. After leaving, just the values a
        // case marks as cleared are checked.
        if (c.after == c.action) {
            EXPECT_EQ(status.pose.placementY, 5);
            EXPECT_EQ(status.bled, 1);
        }
        if (c.clearsHeight) {
            EXPECT_EQ(status.pose.placementY, 0);
        }
        if (c.clearsBled) {
            EXPECT_EQ(status.bled, 0);
        }
    }
}

}  // namespace
}  // namespace bex::test
