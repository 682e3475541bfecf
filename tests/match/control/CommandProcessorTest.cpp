/*
 * Feeds hand-built pad records to CommandProcessor for slot 2 and checks the flag words and the
 * action it leaves in that slot's status. The first two tests look at the flags2 bits that say
 * whether a new command is accepted and whether the motion has ended; the others look at how the
 * action changes with the pad, the move flags and the motion clock. Tests that need a particular
 * move edit a local copy of the kit's NAtk_N record, point the status at it, and take the pointer
 * away again before the copy goes out of scope.
 */
#include <gtest/gtest.h>

#include "engine/motion/MotionHeaders.h"
#include "match/control/ControlWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kAccepts = 0x80;
// Both masks belong to flags2. The same 0x100 in the move's flags is a different bit, which the
// locomotion table uses for the corner top.
constexpr uint32_t kMotionEnded = 0x100;

// A script's record: no direction, nothing pressed.
PadRecord IdleRecord() {
    PadRecord record;
    record.held[0] = record.held[1] = record.held[3] = PadBit::kNone;
    return record;
}

TEST(CommandProcessor, ANewCommandIsAcceptedFromTheCancelFrameOn) {
    struct Case {
        uint16_t cancel;
        bool motion;
        uint32_t moveFlags;
        uint32_t stateFlags;
        float time;
        uint32_t expected;
    };
    // "Short" has 20 frames; the reaction weight is 0.5.
    const Case cases[] = {
        {20, true, 0, 0, 19.0f, 0},
        {20, true, 0, 0, 20.0f, kAccepts | kMotionEnded},
        {65535, true, 0x10000000, 0, 10.0f, kAccepts},
        {65535, true, 0x10000000, 0, 9.0f, 0},
        {65535, true, 0x10000000, 0x40, 10.0f, 0},
        {65535, true, 0x10000000 | 0x04, 0, 10.0f, 0},
        {65535, true, 0, 0, 19.0f, 0},
        // A record whose motion did not load counts as a motion of no frames.
        {20, false, 0, 0, 0.0f, kMotionEnded},
        {65535, false, 0x10000000, 0, 0.0f, kAccepts | kMotionEnded},
    };
    ControlWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cancel << " " << c.motion << " " << c.time);
        // A copy, so that the cancel time and the motion pointer can change for one row without
        // touching the kit's record.
        DescB move = *w.Named("NAtk_N");
        // times4[1] is the cancel frame: 20 refuses a command at time 19 and takes it at 20. With
        // 65535, move flag 0x10000000 opens the move at length times weight instead, 20 * 0.5 =
        // 10, unless flags2 has 0x40 or the move flags have 0x04.
        move.times4[1] = c.cancel;
        if (!c.motion) move.pFMO = nullptr;
        WrestlerStatus& status = w.Status(2);
        status.move = &move;
        status.flags = c.moveFlags;
        // Both result bits start set, so a row that expects 0 proves that they were cleared and
        // not merely left unset.
        status.flags2 = c.stateFlags | kAccepts | kMotionEnded;
        status.reactionWeight = 0.5f;
        status.pose.motionTime = c.time;
        PadRecord record = IdleRecord();
        w.Slots().CommandProcessor(2, record);
        EXPECT_EQ(status.flags2 & (kAccepts | kMotionEnded), c.expected);
        // The copy dies with this pass of the loop while the world lives on.
        status.move = nullptr;
    }
}

TEST(CommandProcessor, WithoutAMoveRecordNothingIsAcceptedAndTheTickFlagsAreKept) {
    ControlWorld w;
    WrestlerStatus& status = w.Status(2);
    status.move = nullptr;
    status.flags2 = kAccepts | kMotionEnded | 0x10;
    PadRecord record = IdleRecord();
    w.Slots().CommandProcessor(2, record);
    // In play and active without tag rules; the wall mark is cleared every step.
    EXPECT_EQ(status.flags2, 0x800u | 0x1000u);
}

TEST(CommandProcessor, ReleasingTheDirectionStopsAWalkOrARun) {
    struct Case {
        int32_t last;
        uint32_t flags;
        uint32_t flagsAfter;
    };
    // A walk (1 or 17) drops 0x2 and a run (2) drops 0x8. The bit of the other gait stays, as 0x8
    // does in the first row.
    for (const Case& c : {Case{1, 0x2 | 0x8, 0x8}, Case{17, 0x2, 0x0}, Case{2, 0x8 | 0x2, 0x2}}) {
        SCOPED_TRACE(c.last);
        ControlWorld w;
        WrestlerStatus& status = w.Status(2);
        status.action = status.lastAction = c.last;
        status.flags = c.flags;
        PadRecord record = IdleRecord();
        w.Slots().CommandProcessor(2, record);
        EXPECT_EQ(status.action, 0);
        EXPECT_EQ(status.flags, c.flagsAfter);
    }
}

TEST(CommandProcessor, LocomotionFollowsTheFirstRuleThatFits) {
    struct Case {
        const char* what;
        uint32_t moveFlags;
        int32_t action;
        uint32_t held;
        uint32_t pressed;
        uint8_t direction;
        int32_t expected;
    };
    const uint32_t right = PadBit::kRight;
    // Where two rules could fit, the rows show which wins. Right alone turns action 0 into 17, but
    // with the guard button held the result is 3, and an attack press stops the walk at 0, though
    // it leaves a run (action 2 with flag 0x8) alone.
    const Case cases[] = {
        {"apron, rope move", 0x400, 248, right, 0, 6, 48},
        {"apron, rope move, no input", 0x400, 248, PadBit::kNone, 0, 5, 248},
        {"apron, standing", 0x400, 0, right, 0, 6, 0},
        {"corner top", 0x100, 0, right, 0, 6, 56},
        {"in a corner", 0x200, 0, right, 0, 6, 0},
        {"on the rope line", 0x1000, 0, right, 0, 6, 0},
        {"guard button", 0, 17, right | PadBit::kButton3, 0, 6, 3},
        {"guard button while blocking", 0, 4, right | PadBit::kButton3, 0, 6, 4},
        {"attack press", 0, 17, right | PadBit::kButton1, PadBit::kButton1, 6, 0},
        {"attack press while running", 0x8, 2, right | PadBit::kButton1, PadBit::kButton1, 6, 2},
        {"neutral after guarding", 0, 3, PadBit::kButton6, 0, 5, 0},
        {"neutral", 0, 17, PadBit::kButton6, 0, 5, 17},
        {"locked move type", 12, 0, right, 0, 6, 0},
        {"walking on", 0, 0, right, 0, 6, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, since the processor writes its result back into the status
        // that the next row would start from.
        ControlWorld w;
        WrestlerStatus& status = w.Status(2);
        status.action = status.lastAction = c.action;
        status.flags = c.moveFlags;
        PadRecord record;
        record.held[0] = c.held;
        record.held[1] = c.held;
        record.pressed[0] = c.pressed;
        record.direction = c.direction;
        w.Slots().CommandProcessor(2, record);
        EXPECT_EQ(status.action, c.expected);
    }
}

TEST(CommandProcessor, NothingMovesBeforeTheMoveMayBeLeft) {
    ControlWorld w;
    WrestlerStatus& status = w.Status(2);
    DescB move = *w.Named("NAtk_N");
    status.move = &move;
    status.action = status.lastAction = 246;
    status.pose.motionTime = 5.0f;
    PadRecord record;
    record.held[0] = record.held[1] = PadBit::kRight;
    record.direction = 6;
    w.Slots().CommandProcessor(2, record);
    EXPECT_EQ(status.action, 246);
    // The motion is 20 frames long, so the same record that was ignored at time 5 is now obeyed.
    status.pose.motionTime = 20.0f;
    w.Slots().CommandProcessor(2, record);
    EXPECT_EQ(status.action, 17);
    status.move = nullptr;
}

}  // namespace
}  // namespace bex::test
