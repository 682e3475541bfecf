/*
 * Calls the apron handlers one at a time for slot 0 and checks both their answer and the status
 * they leave. A handler that takes the command answers true; one that refuses has to leave the
 * action as it was. Climbs, entries and springboards go to action 248 or 249 with a base record,
 * while movement along a side uses actions 49 to 51 with apronSide and subIndex. Directions are
 * laid out like a number pad: 6 is +x, 4 is -x, 8 is +z, 2 is -z and 5 is none.
 */
#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/selection/EdgeWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kButton1 = 0x40;
constexpr uint32_t kActive = 0x800;
constexpr uint32_t kInPlay = 0x1000;
constexpr uint32_t kRunning = 8;

// Slot 0 on the apron of a side, standing at a point along it.
void OnApron(EdgeWorld& w, int32_t action, int8_t side, float x, float z) {
    // Both are set so that no new action looks pending.
    w.Status(0).action = w.Status(0).lastAction = action;
    w.Status(0).apronSide = side;
    w.Status(0).zone = 0x1;
    w.Place(0, x, z);
}

TEST(ApronClimb, FromOutsideTowardTheRingByWhichWayItFaces) {
    // The zone bit gives the side: 0x100, 0x200, 0x400 and 0x800 are sides 0 to 3. The push toward
    // the ring is 2, 4, 8 and 6 in that order, so direction 8 on side 0 is refused. Facing picks
    // between records 163 and 164, and a record of -1 means refused, as it also is without
    // kInPlay.
    struct Case {
        uint16_t zone;
        uint8_t direction;
        float facing;
        uint32_t flags2;
        int record;
        int8_t side;
    };
    const Case cases[] = {
        {0x100, 2, kPi, kInPlay, 163, 0},
        {0x100, 2, 0, kInPlay, 164, 0},
        {0x200, 4, kPi / 2, kInPlay, 163, 1},
        {0x800, 6, 3 * kPi / 2, kInPlay, 163, 3},
        {0x400, 8, kPi / 2 + 0.01f, kInPlay, 164, 2},
        {0x100, 8, kPi, kInPlay, -1, 0},
        {0x100, 2, kPi, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.facing);
        EdgeWorld w;
        w.Status(0).zone = static_cast<uint16_t>(0x2 | c.zone);
        w.Status(0).flags2 = c.flags2;
        // 7 is no side, so the side checked below must have been written by the handler.
        w.Status(0).apronSide = 7;
        w.Slot(0).facing = c.facing;
        const bool taken = c.record >= 0;
        EXPECT_EQ(TryApronClimb(w.Slots(), 0, w.Command(kButton1, c.direction)), taken);
        EXPECT_EQ(w.Status(0).action, taken ? 248 : 0);
        if (!taken) continue;
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        EXPECT_EQ(w.Status(0).apronSide, c.side);
    }
    EdgeWorld inside;
    // Zone bit 0x1 replaces 0x2 here; the same push from there is no climb.
    inside.Status(0).zone = 0x101;
    inside.Status(0).flags2 = kInPlay;
    EXPECT_FALSE(TryApronClimb(inside.Slots(), 0, inside.Command(kButton1, 2)));
}

TEST(RunningApronMove, RunningAtTheRingFromOutside) {
    // The first row is taken, and each later row spoils one condition: the steering, the running
    // bit in flags, or the active bit in flags2.
    struct Case {
        float steering;
        uint32_t flags;
        uint32_t flags2;
        bool taken;
    };
    const Case cases[] = {
        {0.1f, kRunning, kActive, true},
        {kPi, kRunning, kActive, false},
        {0.1f, 2, kActive, false},
        {0.1f, kRunning, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steering << " " << c.flags << " " << c.flags2);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 2;
        // 0x400 is side 2, which is why the push is 8 and the expected apronSide is 2.
        w.Status(0).zone = 0x2 | 0x400;
        w.Status(0).flags = c.flags;
        w.Status(0).flags2 = c.flags2;
        w.Status(0).steering = c.steering;
        EXPECT_EQ(TryRunningApronMove(w.Slots(), 0, w.Command(kButton1, 8)), c.taken);
        EXPECT_EQ(w.Status(0).action, c.taken ? 248 : 2);
        if (!c.taken) continue;
        EXPECT_EQ(w.Status(0).move, w.Base(166));
        EXPECT_EQ(w.Status(0).apronSide, 2);
    }
}

TEST(ApronEntryAndSpringboard, IntoTheRingOrOffTheRopes) {
    // Entry needs the push toward the ring and kActive; the springboard rows push the opposite
    // way, such as 8 instead of 2 on side 0. A push along the side, action 0, and sides 4 and -1
    // fit neither. In both record columns -1 means refused.
    struct Case {
        int32_t action;
        int8_t side;
        uint8_t direction;
        uint32_t flags2;
        int entry;
        int springboard;
    };
    const Case cases[] = {
        {48, 0, 2, kActive, 169, -1}, {50, 1, 4, kActive, 169, -1}, {51, 2, 8, kActive, 169, -1},
        {48, 3, 6, kActive, 169, -1}, {48, 1, 4, 0, -1, -1},        {48, 0, 8, 0, -1, 170},
        {50, 1, 6, 0, -1, 170},       {48, 2, 2, 0, -1, 170},       {51, 3, 4, 0, -1, 170},
        {48, 0, 6, kActive, -1, -1},  {0, 0, 2, kActive, -1, -1},   {48, 4, 2, kActive, -1, -1},
        {48, -1, 8, kActive, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.action << " side " << int{c.side} << " dir " << int{c.direction});
        // One world at a time: the entry's, then the springboard's.
        for (bool entry : {true, false}) {
            // A fresh world for each handler, because a taken entry would leave action 248 behind
            // for the springboard.
            EdgeWorld w;
            OnApron(w, c.action, c.side, 0, 0);
            w.Status(0).flags2 = c.flags2;
            PadRecord& pad = w.Command(kButton1, c.direction);
            const int record = entry ? c.entry : c.springboard;
            const bool taken =
                entry ? TryApronEntry(w.Slots(), 0, pad) : TryApronSpringboard(w.Slots(), 0, pad);
            EXPECT_EQ(taken, record >= 0) << (entry ? "entry" : "springboard");
            EXPECT_EQ(w.Status(0).action, record >= 0 ? 248 : c.action);
            if (record >= 0) {
                EXPECT_EQ(w.Status(0).move, w.Base(record));
            }
        }
    }
}

TEST(ApronCornerClimb, AtTheEndOfTheSidePushingTowardIt) {
    // The end of a side is reached at 24.5 but not yet at 24. Record 171 belongs to the clockwise
    // end and 172 to the other. A diagonal counts by its part along the side: 7 on side 0 pushes
    // toward -x and reaches corner 0.
    struct Case {
        const char* what;
        int8_t side;
        float x, z;
        uint8_t direction;
        int8_t corner;
        int record;
    };
    const Case cases[] = {
        {"side 0, +x end", 0, 24.5f, 31, 6, 1, 171},
        {"side 0, -x end", 0, -24.5f, 31, 7, 0, 172},
        {"side 1, -z end", 1, 31, -24.5f, 2, 2, 171},
        {"side 3, -z end", 3, -31, -24.5f, 1, 3, 172},
        {"short of the end", 0, 24, 31, 6, 0, -1},
        {"pushing back along", 0, 24.5f, 31, 4, 0, -1},
        {"pushing at the ring", 0, 24.5f, 31, 2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        OnApron(w, 48, c.side, c.x, c.z);
        w.Status(0).corner = 0;
        const bool taken = c.record >= 0;
        EXPECT_EQ(TryApronCornerClimb(w.Slots(), 0, w.Command(kButton1, c.direction)), taken);
        EXPECT_EQ(w.Status(0).action, taken ? 249 : 48);
        if (!taken) continue;
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        EXPECT_EQ(w.Status(0).corner, c.corner);
    }
}

TEST(ApronCornerClimb, RefusedWhenTheCornerIsTaken) {
    EdgeWorld w;
    OnApron(w, 50, 0, 24.5f, 31);
    w.Status(2).action = 56;
    // Corner 1 is the one at the +x end of side 0, so the climb that would otherwise succeed finds
    // slot 2 there.
    w.Status(2).corner = 1;
    EXPECT_FALSE(TryApronCornerClimb(w.Slots(), 0, w.Command(kButton1, 6)));
    EXPECT_EQ(w.Status(0).action, 50);
}

TEST(ApronSideChange, RunningPastTheCornerOntoAFreeSide) {
    // Clockwise adds one to the side and the other way takes one off, wrapping round: side 3 goes
    // on to 0, and side 0 goes back to 3. subIndex becomes 0 for clockwise and 1 for the other
    // way. A next of -1 means refused.
    struct Case {
        const char* what;
        int32_t action;
        int8_t side;
        float x, z;
        uint8_t direction;
        int8_t otherSide;
        int8_t next;
        int8_t subIndex;
    };
    const Case cases[] = {
        {"side 0 clockwise", 51, 0, 24.5f, 31, 6, 3, 1, 0},
        {"side 0 the other way", 51, 0, -24.5f, 31, 4, 1, 3, 1},
        {"side 3 clockwise", 51, 3, -31, 24.5f, 8, 2, 0, 0},
        {"side 1 the other way", 51, 1, 31, 24.5f, 9, 3, 0, 1},
        {"the next side is taken", 51, 0, 24.5f, 31, 6, 1, -1, 0},
        {"walking slowly", 50, 0, 24.5f, 31, 6, 3, -1, 0},
        {"short of the end", 51, 0, 23.5f, 31, 6, 3, -1, 0},
        {"no direction", 51, 0, 24.5f, 31, 5, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        OnApron(w, c.action, c.side, c.x, c.z);
        // 7 is neither way, so a refused change that still wrote subIndex would show.
        w.Status(0).subIndex = 7;
        w.Status(2).action = 49;
        // Slot 2 stands on one side in each case. It blocks only the case where that is the side
        // being entered, as with side 1 when running clockwise from 0.
        w.Status(2).apronSide = c.otherSide;
        const bool taken = c.next >= 0;
        EXPECT_EQ(TryApronSideChange(w.Slots(), 0, w.Command(0x1, c.direction)), taken);
        EXPECT_EQ(w.Status(0).action, taken ? 49 : c.action);
        EXPECT_EQ(w.Status(0).apronSide, taken ? c.next : c.side);
        EXPECT_EQ(w.Status(0).subIndex, taken ? c.subIndex : 7);
    }
}

TEST(ApronRunAndWalk, TheWayAlongTheSideFollowsThePush) {
    // subIndexBefore is the opposite of the expected way wherever the push decides it, so a value
    // merely left over cannot pass. Only a push straight at the ring keeps the old one. Of
    // runAction just the sign is used: -1 means no run.
    struct Case {
        const char* what;
        int32_t action;
        int8_t side;
        uint8_t direction;
        bool doubleTap;
        int8_t subIndexBefore;
        int32_t runAction;
        int8_t subIndex;
    };
    const Case cases[] = {
        {"running on", 51, 0, 6, false, 1, 51, 0},
        {"a double tap", 48, 0, 4, true, 0, 51, 1},
        {"side 1 clockwise", 50, 1, 2, true, 1, 51, 0},
        {"side 2 the other way", 51, 2, 9, false, 0, 51, 1},
        {"straight at the ring keeps the way", 51, 0, 2, false, 1, 51, 1},
        {"no double tap", 48, 0, 6, false, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        OnApron(w, c.action, c.side, 0, 0);
        w.Status(0).subIndex = c.subIndexBefore;
        PadRecord& pad = w.Command(0x10, c.direction);
        // The index counts frames back. One frame ago the direction was not held, and twelve
        // frames ago it was pressed, which together with the current hold makes the second tap.
        if (c.doubleTap) {
            pad.held[1] = 0x1;
            pad.pressed[12] = 0x10;
        }
        const bool runs = c.runAction >= 0;
        EXPECT_EQ(TryApronRun(w.Slots(), 0, pad), runs);
        EXPECT_EQ(w.Status(0).action, runs ? 51 : c.action);
        if (runs) {
            EXPECT_EQ(w.Status(0).subIndex, c.subIndex);
        }
    }
}

TEST(ApronRunAndWalk, ADoubleTapNeedsARecentPressOfTheHeldDirection) {
    // The earlier press counts from 2 to 12 frames back; 1 is too recent and 13 too old. It must
    // be the bit held now, so 0x08 does not help 0x10. If that bit was already held one frame ago,
    // there was no second tap.
    struct Case {
        uint32_t previous;
        int entry;
        uint32_t pressed;
        bool runs;
    };
    const Case cases[] = {
        {0x1, 2, 0x10, true},   {0x1, 12, 0x10, true},  {0x1, 1, 0x10, false},
        {0x1, 13, 0x10, false}, {0x10, 5, 0x10, false}, {0x1, 5, 0x08, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " " << c.entry << " " << c.pressed);
        EdgeWorld w;
        OnApron(w, 48, 0, 0, 0);
        PadRecord& pad = w.Command(0x10, 6);
        pad.held[1] = c.previous;
        pad.pressed[static_cast<size_t>(c.entry)] = c.pressed;
        EXPECT_EQ(TryApronRun(w.Slots(), 0, pad), c.runs);
    }
}

TEST(ApronRunAndWalk, AnyDirectionWalks) {
    // Diagonals walk by their part along the side: on side 3, 7 has +z in it and goes clockwise, 3
    // has -z and goes the other way.
    struct Case {
        int8_t side;
        uint8_t direction;
        int8_t subIndex;
    };
    const Case cases[] = {{0, 6, 0}, {0, 1, 1}, {1, 2, 0}, {3, 7, 0}, {3, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.side} << " " << int{c.direction});
        EdgeWorld w;
        OnApron(w, 48, c.side, 0, 0);
        EXPECT_TRUE(TryApronWalk(w.Slots(), 0, w.Command(0x1, c.direction)));
        EXPECT_EQ(w.Status(0).action, 50);
        EXPECT_EQ(w.Status(0).subIndex, c.subIndex);
    }
    EdgeWorld w;
    OnApron(w, 48, 0, 0, 0);
    EXPECT_FALSE(TryApronWalk(w.Slots(), 0, w.Command(0x1, 5)));
    // Placed anew with a side outside 0 to 3; direction 6 walks on side 0 but must not here.
    OnApron(w, 48, 5, 0, 0);
    EXPECT_FALSE(TryApronWalk(w.Slots(), 0, w.Command(0x1, 6))) << "side byte 5";
    EXPECT_EQ(w.Status(0).action, 48);
}

TEST(ApronHandlers, MissingRecordsAreNotTaken) {
    // The climb would start record 163, the entry 169, the springboard 170 and the corner climb
    // 171. All four have to refuse, not start a record the table does not hold.
    EdgeWorld w(TablesWithout(163));
    w.Status(0).zone = 0x102;
    w.Status(0).flags2 = kInPlay | kActive;
    w.Slot(0).facing = kPi;
    EXPECT_FALSE(TryApronClimb(w.Slots(), 0, w.Command(kButton1, 2)));
    OnApron(w, 48, 0, 24.5f, 31);
    w.Status(0).flags2 = kActive;
    EXPECT_FALSE(TryApronEntry(w.Slots(), 0, w.Command(kButton1, 2)));
    EXPECT_FALSE(TryApronSpringboard(w.Slots(), 0, w.Command(kButton1, 8)));
    EXPECT_FALSE(TryApronCornerClimb(w.Slots(), 0, w.Command(kButton1, 6)));
    // A refusal must come before anything is written, so the action and corner are still the
    // starting ones.
    EXPECT_EQ(w.Status(0).action, 48);
    EXPECT_EQ(w.Status(0).corner, 0);
}

}  // namespace
}  // namespace bex::test
