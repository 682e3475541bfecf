/*
 * Plays motions whose records carry timed events and checks on which tick each event takes effect.
 * Quiet blanks a record of slot 0, the test fills in the fields it is about, Start makes the
 * record the current move, and each Tick advances the motion clock and then runs the events. What
 * happened is read from the status, the slot or the recording seams. Things that Start sets, such
 * as the action, have to be overridden after it and not before.
 */
#include <gtest/gtest.h>

#include "match/events/EventWorld.h"

namespace bex::test {
namespace {

constexpr uint16_t kNever = datakit::kMatchNever;
// This effect makes one ShakeAtLeast call on the camera, so in these tests a camera call stands
// for an event that fired.
constexpr uint8_t kShake = 48;
constexpr uint32_t kInActiveWindow = 0x40;

// A record of no events, no windows and a mask time never reached.
DescB& Quiet(EventWorld& w, int n = 20) {
    // A reference into the slot's own records, so what a test writes stays there from case to case
    // until it is overwritten.
    DescB& move = w.Record(n);
    move.kind = 0;
    move.mask1 = move.mask2 = 0;
    // times4[2] is the mask time. The two windows run from times4[3] to times3[0] and from
    // times3[1] to times3[2]; a start of kNever keeps them shut whatever the end is.
    move.times4 = {0, 0, kNever, kNever};
    move.times3 = {0, kNever, 0};
    move.shapeCodes = {};
    move.impactStrengths = {};
    move.eventBytes3 = {};
    move.eventBytes10 = {};
    for (MoveSound& sound : move.sounds)
        sound = {0xFFFF, nullptr};
    move.impactTimes.fill(kNever);
    move.soundTimes.fill(kNever);
    move.eventTimes3.fill(kNever);
    move.eventTimes10.fill(kNever);
    return move;
}

TEST(MotionEvents, EachFiresOnceAMotionFromItsTime) {
    struct Case {
        uint16_t time;
        std::vector<int> firingTicks;
    };
    // Tick n runs with motion time n.
    const Case cases[] = {{0, {1}}, {1, {1}}, {3, {3}}, {kNever, {}}};
    // The first tick already has motion time 1, so an event at time 0 fires there, just like one
    // at time 1. Starting the motion again for each case lets the same event fire anew.
    EventWorld w;
    DescB& move = Quiet(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        move.eventBytes3[1] = kShake;
        move.eventTimes3[1] = c.time;
        w.Start(move);
        std::vector<int> firing;
        for (int tick = 1; tick <= 6; ++tick) {
            // Cleared before each tick, so a call found afterwards belongs to that tick. An event
            // that fired twice would add a second number to the list.
            w.camera.calls.clear();
            w.Tick();
            if (!w.camera.calls.empty()) firing.push_back(tick);
        }
        EXPECT_EQ(firing, c.firingTicks);
    }
}

TEST(MotionEvents, ARestartedOrChainedMotionFiresAgain) {
    EventWorld w;
    DescB& first = Quiet(w, 20);
    DescB& second = Quiet(w, 21);
    for (DescB* move : {&first, &second}) {
        move->eventBytes3[0] = kShake;
        move->eventTimes3[0] = 0;
        move->eventBytes10[0] = 5;
        move->eventTimes10[0] = 0;
    }
    // The link to the next record is kept as a reference made by the headers, not as a plain
    // pointer.
    first.next = w.Slot().motionHeaders->RefOf(&second);
    w.Start(first);
    w.Tick();
    w.Tick();
    EXPECT_EQ(w.camera.calls.size(), 1u);
    // Starting the same move again forgets what has fired: the count goes from 1 after two ticks
    // to 2 after one more.
    w.Slots().StartActionMotion(0);
    w.Tick();
    EXPECT_EQ(w.camera.calls.size(), 2u);
    // Chaining moves on to the second record, whose own event brings the count to 3. The extra
    // tick after it must add nothing.
    ASSERT_TRUE(w.Slots().ChainMotion(0));
    w.Tick();
    w.Tick();
    EXPECT_EQ(w.camera.calls.size(), 3u);
    EXPECT_EQ(w.Status().firedFlags[16], 1) << "the pad event is marked too";
}

TEST(MotionEvents, FromTheMaskTimeTheSecondWordReplacesTheFirst) {
    EventWorld w;
    DescB& move = Quiet(w);
    move.mask1 = 0x00F0;
    move.mask2 = 0x0300;
    move.times4[2] = 2;
    w.Start(move);
    // These bits are in neither mask and must survive both. Tick 1 gives 0x5 | 0xF0 = 0xF5; tick 2
    // reaches the mask time, takes 0xF0 out and puts 0x300 in, which gives 0x305.
    w.Status().flags |= 0x5;
    w.Tick();
    EXPECT_EQ(w.Status().flags, 0x00F5u);
    EXPECT_EQ(w.Slot().skipGround, 0);
    w.Tick();
    EXPECT_EQ(w.Status().flags, 0x0305u);
    EXPECT_EQ(w.Slot().skipGround, 1) << "0x100 is one of the flags that skip the ground";
    // A bit of the first mask set by hand after the change is taken out again on the next tick.
    w.Status().flags |= 0x10;
    w.Tick();
    EXPECT_EQ(w.Status().flags, 0x0305u) << "applied every tick from then on";
}

TEST(MotionEvents, WindowsHoldTheirBothEnds) {
    struct Case {
        uint16_t start, end;
        int32_t action;
        std::vector<int> activeTicks;
        bool wantedFollows;
    };
    const Case cases[] = {
        {2, 4, EventWorld::kPlay, {2, 3, 4}, true},
        {3, 3, EventWorld::kPlay, {3}, true},
        {kNever, 0, EventWorld::kPlay, {}, false},
        // Running and the lock-up push keep the facing they aim at.
        {2, 4, 2, {2, 3, 4}, false},
        {2, 4, 28, {2, 3, 4}, false},
    };
    EventWorld w;
    DescB& move = Quiet(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " action " << c.action);
        // Both windows get the same ends, so one list of ticks serves for both. With 2 and 4 they
        // hold on ticks 2, 3 and 4, and with 3 and 3 on tick 3 alone.
        move.times4[3] = c.start;
        move.times3[0] = c.end;
        move.times3[1] = c.start;
        move.times3[2] = c.end;
        w.Start(move);
        w.Status().action = c.action;
        w.Status().lastAction = c.action;
        WrestlerSlot& s = w.Slot();
        // The two facings differ so that the end shows whether wantedFacing was pulled to the
        // current facing (1) or kept its aim (2).
        s.facing = 1.0f;
        s.wantedFacing = 2.0f;
        std::vector<int> active;
        std::vector<int> locked;
        for (int tick = 1; tick <= 6; ++tick) {
            // The lock is reset by hand, so finding it set means that this call set it. The window
            // bit in flags2 is not reset here, so the events themselves must clear it once the
            // window is over.
            s.facingLock = 0;
            // The dispatcher runs only action 5; the others are played through the events alone.
            w.Status().pose.motionTime = static_cast<float>(tick);
            w.Slots().RunMotionEvents(0);
            if (w.Status().flags2 & kInActiveWindow) active.push_back(tick);
            if (s.facingLock) locked.push_back(tick);
        }
        EXPECT_EQ(active, c.activeTicks);
        EXPECT_EQ(locked, c.activeTicks);
        EXPECT_EQ(s.wantedFacing, c.wantedFollows ? 1.0f : 2.0f);
    }
}

TEST(MotionEvents, AGrappleIsReleasedFromItsLockReleaseTime) {
    EventWorld w;
    DescB& move = Quiet(w);
    move.kind = 2;
    // For a move of kind 2 this is the release time: the flag is off on ticks 1 and 2 and on from
    // tick 3.
    move.values[5] = 3;
    w.Start(move);
    // Set beforehand to show that a grapple's ticks before the release time take the flag away,
    // not just leave it unset.
    w.Status().flags |= MoveFlag::kPairReleased;
    std::vector<bool> released;
    for (int tick = 1; tick <= 4; ++tick) {
        w.Tick();
        released.push_back(w.Status().flags & MoveFlag::kPairReleased);
    }
    EXPECT_EQ(released, (std::vector<bool>{false, false, true, true}));

    move.kind = 1;
    w.Start(move);
    w.Status().flags |= MoveFlag::kPairReleased;
    w.Tick();
    EXPECT_TRUE(w.Status().flags & MoveFlag::kPairReleased) << "other kinds leave it alone";
}

TEST(MotionEvents, ExpressionsPickHeadAndFace) {
    struct Case {
        uint8_t fixed;
        std::array<uint8_t, 3> codes;
        uint8_t head, face;
    };
    // The window of code A has passed at time 1; B and C hold it.
    const Case cases[] = {
        {0, {0x11, 0x55, 0x22}, 6, 6}, {0, {0x11, 0x00, 0x23}, 3, 2}, {0, {0x11, 0x06, 0x00}, 5, 0},
        {0, {0x11, 0x00, 0x00}, 0, 0}, {0, {0x11, 0x0C, 0x00}, 9, 0}, {0, {0x11, 0xB4, 0x00}, 4, 9},
        {0, {0x11, 0x88, 0x00}, 9, 9}, {1, {0x11, 0x55, 0x22}, 0, 0},
    };
    EventWorld w;
    DescB& move = Quiet(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << int{c.codes[1]} << " fixed " << int{c.fixed});
        move.shapeCodes = c.codes;
        // Code A's window opens at 5, so its 0x11 must not show at motion time 1, while B ends and
        // C begins at just that time.
        move.shapeStarts = {5, 0, 1};
        move.shapeEnds = {9, 1, 1};
        w.Slot().fixedExpression = c.fixed;
        w.Start(move);
        // Both start at 9, so an expected 0 proves a reset, also for the wrestler with a fixed
        // expression. An expected 9 means the value is the same as before the tick.
        w.Status().headVariant = 9;
        w.Status().faceTexture = 9;
        w.Tick();
        EXPECT_EQ(w.Status().headVariant, c.head);
        EXPECT_EQ(w.Status().faceTexture, c.face);
    }
}

TEST(MotionEvents, RingImpactsWaitForTheRing) {
    EventWorld w;
    DescB& move = Quiet(w);
    // Strength is a share of 255: 51 gives 0.2 and 255 gives 1.0. The 0 in the middle must cause
    // no bounce although its time comes as well.
    move.impactStrengths = {51, 0, 255};
    move.impactTimes = {1, 1, 3};
    w.Start(move);
    // The impacts are due at times 1 and 3, but the wrestler is in zone 2 until tick 4. Both are
    // kept back and land together on that tick, and tick 5 brings no repeat.
    const uint16_t zones[] = {2, 2, 2, 1, 1};
    std::vector<std::pair<int, float>> bounces;
    for (int tick = 1; tick <= 5; ++tick) {
        // The zone has to be set before the tick, whose events read it.
        w.Status().zone = zones[tick - 1];
        w.Tick();
        for (const ItemCall& call : w.ring.calls)
            if (call.op == "Bounce") bounces.emplace_back(tick, call.value);
        w.ring.calls.clear();
    }
    EXPECT_EQ(bounces, (std::vector<std::pair<int, float>>{{4, 0.2f}, {4, 1.0f}}));
    // The items' list is never cleared in the loop, so its two shakes are the total over all five
    // ticks.
    const std::vector<ItemCall> shakes = w.items.Calls("Shake");
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_EQ(shakes[0].value, 0.2f);
}

TEST(MotionEvents, RingImpactsWithoutARingOrItemsStillCount) {
    EventWorld w;
    // Without these two there is nothing to bounce or shake, so the mark in firedFlags is the one
    // trace by which the impact can be seen to have run.
    w.world.Game().ringRopes = nullptr;
    w.world.Game().itemHands = nullptr;
    DescB& move = Quiet(w);
    move.impactStrengths = {10, 0, 0};
    move.impactTimes = {0, 0, 0};
    w.Start(move);
    w.Status().zone = 1;
    w.Tick();
    EXPECT_EQ(w.Status().firedFlags[0], 1);
}

}  // namespace
}  // namespace bex::test
