/*
 * Checks how one dispatch picks and repeats action handlers and moves the motion clock. Some tests
 * pass DispatchAction a made-up lookup whose handlers log their ids in the shared `ran`, so the
 * order and number of runs can be compared; `ran` outlives a test and must be cleared before it is
 * read. The others go through ActionDispatcher with the game's own actions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/actions/ActionDispatcher.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/ActionWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Handlers of a made-up table: action 1 hands over to 2, 2 stays, 3 and 4 hand over to each
// other for ever; each of them resets for a new action, as the game's handlers do. 5 does
// nothing.
std::vector<int> ran;

void Record(WrestlerSlots& slots, int slot, int id) {
    ran.push_back(id);
    slots.ResetForNewAction(slot);
}
void ToTwo(WrestlerSlots& slots, int slot) {
    Record(slots, slot, 1);
    // The hand-over is just this write: the dispatcher finds a different action once the handler
    // returns and runs that one in the same tick.
    slots.slots[slot].status->action = 2;
}
void Stay(WrestlerSlots& slots, int slot) {
    Record(slots, slot, 2);
}
void ToFour(WrestlerSlots& slots, int slot) {
    Record(slots, slot, 3);
    slots.slots[slot].status->action = 4;
}
void ToThree(WrestlerSlots& slots, int slot) {
    Record(slots, slot, 4);
    slots.slots[slot].status->action = 3;
}

void Nothing(WrestlerSlots&, int) {}

constexpr ActionEntry kMadeUp[] = {{1, ToTwo, ToTwo},
                                   {2, Stay, Stay},
                                   {3, ToFour, ToFour},
                                   {4, ToThree, ToThree},
                                   {5, Nothing, Nothing}};

const ActionEntry* MadeUp(int32_t id) {
    for (const ActionEntry& e : kMadeUp) {
        if (e.id == id) return &e;
    }
    // Null tells the dispatcher that the table has no such action.
    return nullptr;
}

TEST(ActionDispatcher, ANewActionRunsInTheSameTickAndTheCrossFadeStartsOnce) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    status.action = 1;
    // With lastAction equal to action the wrestler is already in action 1, so the switch to 2
    // comes from the handler and not from the test's set-up.
    status.lastAction = 1;
    Matrix* pose = status.pose.poseBuffer;
    Matrix* blend = status.pose.blendPose;
    ran.clear();
    DispatchAction(w.Slots(), 0, MadeUp);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(status.action, 2);
    EXPECT_EQ(status.lastAction, 2);
    // Swapped once: a second swap would have put the pose back.
    EXPECT_EQ(status.pose.poseBuffer, blend);
    EXPECT_EQ(status.pose.blendPose, pose);
    // Two handlers ran and both reset, yet the clock stands one frame step past zero: it advances
    // once per dispatch, not once per handler.
    EXPECT_EQ(status.pose.motionTime, FrameDelta());
}

TEST(ActionDispatcher, HandlersThatNeverSettleAreCutOff) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(2);
    status.action = 3;
    ran.clear();
    DebugCapture debug;
    DispatchAction(w.Slots(), 2, MadeUp);
    // Actions 3 and 4 would alternate without end, so the number of handler runs is the limit
    // itself, and the cut-off is told in a single line.
    EXPECT_EQ(ran.size(), static_cast<size_t>(kMaxActionSwitches));
    ASSERT_EQ(debug.lines.size(), 1u);
    EXPECT_NE(debug.lines[0].find("slot 2"), std::string::npos) << debug.lines[0];
    EXPECT_NE(debug.lines[0].find("action 3"), std::string::npos) << debug.lines[0];
    // Even after a cut-off lastAction catches up, so the next tick does not take the action for a
    // new one.
    EXPECT_EQ(status.lastAction, status.action);
}

TEST(ActionDispatcher, AnUnknownActionIsReportedAndKept) {
    ActionWorld w;
    for (int32_t id : {6, 77, 253, -1}) {
        SCOPED_TRACE(id);
        WrestlerStatus& status = w.Status(0);
        status.action = id;
        status.lastAction = 255;
        DebugCapture debug;
        w.Slots().ActionDispatcher(0);
        EXPECT_TRUE(debug.Mentions("*** Error *** UnKnown Action"));
        EXPECT_EQ(status.action, id);
    }
}

TEST(ActionDispatcher, ActionsOffTheGroundSkipIt) {
    ActionWorld w;
    struct Case {
        int32_t action;
        uint8_t skipGround;
    };
    const Case cases[] = {{10, 1}, {128, 1}, {244, 1}, {252, 1}, {1, 0}, {72, 0}, {246, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Cleared for each case, since a 1 left by the case before would hide a missing write.
        w.Slot(0).skipGround = 0;
        // High above the ground, so that a jump goes on.
        w.Slot(0).position.y = 30;
        w.Status(0).action = c.action;
        w.Slots().ActionDispatcher(0);
        EXPECT_EQ(w.Slot(0).skipGround, c.skipGround);
        EXPECT_EQ(w.Status(0).action, c.action) << "a tick of the action: it stays";
    }
}

TEST(ActionDispatcher, TheMotionClockHoldsFollowsOrRuns) {
    ActionWorld w;
    struct Case {
        uint8_t freeze;
        uint8_t follow;
        float expected;
        uint8_t followAfter;
    };
    // A frozen clock leaves the follow byte for the next tick.
    const Case cases[] = {{1, 1, 7.0f, 1}, {0, 1, 30.0f, 0}, {0, 0, 8.0f, 0}};
    for (const Case& c : cases) {
        WrestlerStatus& status = w.Status(0);
        // Action 5 has a handler that does not reset, so a change of the clock comes from the
        // dispatcher alone.
        status.action = 5;
        status.lastAction = 5;
        status.pose.motionTime = 7.0f;
        status.freezeClock = c.freeze;
        status.followPartnerClock = c.follow;
        w.Status(2).pose.motionTime = 30.0f;
        DispatchAction(w.Slots(), 0, MadeUp);
        EXPECT_EQ(status.pose.motionTime, c.expected);
        EXPECT_EQ(status.freezeClock, 0);
        EXPECT_EQ(status.followPartnerClock, c.followAfter);
    }
}

}  // namespace
}  // namespace bex::test
