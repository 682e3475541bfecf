/*
 * Checks how ControlByPad turns the first pad's state into slot 0's steering angle and action. A
 * test first reads one or more keyboard frames into the pad or writes the stick fields itself,
 * then calls ControlByPad and looks at the status. The double tap and chord tests depend on
 * history, so there the number and order of Frame calls is part of the input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/MathConstants.h"
#include "match/control/ControlWorld.h"

namespace bex::test {
namespace {

using namespace Key;

TEST(PadControl, TheKeypadCodeSteersUpAndNeutralAlike) {
    struct Case {
        std::vector<uint8_t> keys;
        uint8_t code;
        float steering;
    };
    // Steering runs from up through left in steps of an eighth of a turn: up is 0, left is half of
    // pi, down is pi and right is one and a half pi.
    const Case cases[] = {
        {{kUp}, 8, 0.0f},
        {{}, 5, 0.0f},
        {{kDown, kLeft}, 1, kPi * 0.75f},
        {{kDown}, 2, kPi},
        {{kDown, kRight}, 3, kPi * 1.25f},
        {{kLeft}, 4, kPi * 0.5f},
        {{kRight}, 6, kPi * 1.5f},
        {{kUp, kLeft}, 7, kPi * 0.25f},
        {{kUp, kRight}, 9, kPi * 1.75f},
    };
    ControlWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // 1.0 is none of the expected angles, so the rows that expect 0 prove that steering was
        // written.
        w.Status(0).steering = 1.0f;
        w.Frame(c.keys);
        ASSERT_EQ(w.Pad().direction, c.code);
        w.Slots().ControlByPad(0);
        EXPECT_FLOAT_EQ(w.Status(0).steering, c.steering);
        EXPECT_EQ(w.Status(0).reversalByte, 255);
    }
}

TEST(PadControl, TheStickSteersByItsNegatedAngle) {
    struct Case {
        float angle;
        float steering;
    };
    ControlWorld w;
    // The negated angle is brought back into one positive turn: half of pi becomes minus half of
    // pi and then one and a half pi, while 0 stays 0.
    for (const Case& c : {Case{kPi * 0.5f, kPi * 1.5f}, Case{-kPi * 0.5f, kPi * 0.5f},
                          Case{0.0f, 0.0f}, Case{kPi * 1.5f, kPi * 0.5f}}) {
        SCOPED_TRACE(c.angle);
        // The pad's report carries no stick, so the test sets what the stick would give.
        w.Pad().stickActive = 1;
        w.Pad().stickAngle = c.angle;
        // Code 8 alone would steer to 0, so the other angles can only have come from the stick.
        w.Pad().direction = 8;
        w.Slots().ControlByPad(0);
        EXPECT_NEAR(w.Status(0).steering, c.steering, 1e-5f);
    }
}

TEST(PadControl, TheStickRunsOnlyAboveFullTiltWithSpiritAndWalksOtherwise) {
    struct Case {
        float magnitude;
        float spirit;
        bool partner;
        int32_t action;
    };
    // Both limits count as reached: magnitude 1.0 with Spirit 2500 runs (2), while 0.99 or 2499
    // walks. The walk is 17 with a partner and 1 without.
    const Case cases[] = {
        {0.99f, 10000.0f, true, 17}, {1.0f, 2500.0f, true, 2},   {1.0f, 2499.0f, true, 17},
        {1.0f, 2499.0f, false, 1},   {0.5f, 10000.0f, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.magnitude << " " << c.spirit << " " << c.partner);
        ControlWorld w;
        w.Frame({kRight});
        w.Pad().stickActive = 1;
        w.Pad().stickMagnitude = c.magnitude;
        w.Status(0).Spirit = c.spirit;
        if (!c.partner) w.Slot(0).partner = 0;
        w.Slots().ControlByPad(0);
        EXPECT_EQ(w.Status(0).action, c.action);
    }
}

TEST(PadControl, ADirectionTappedTwiceRunsWhenTheFirstTapIsThreeToTwelveFramesBack) {
    struct Case {
        int framesBetween;
        float spirit;
        int32_t action;
    };
    const Case cases[] = {
        {2, 10000.0f, 17},  {3, 10000.0f, 2}, {12, 10000.0f, 2},
        {13, 10000.0f, 17}, {3, 2499.0f, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesBetween << " " << c.spirit);
        ControlWorld w;
        w.Frame({});
        w.Frame({kRight});
        // The second tap is itself the last step of the distance, so a distance of 3 puts two
        // empty frames between the taps.
        for (int i = 1; i < c.framesBetween; ++i)
            w.Frame({});
        w.Frame({kRight});
        w.Status(0).Spirit = c.spirit;
        w.Slots().ControlByPad(0);
        EXPECT_EQ(w.Status(0).action, c.action);
    }
}

TEST(PadControl, HoldingADirectionWalksAndADifferentTapDoesNotRun) {
    ControlWorld w;
    w.Frame({kLeft});
    w.Frame({});
    w.Frame({});
    w.Frame({});
    // This is four frames after the left tap, inside the window for a run, so only the change of
    // direction keeps it a walk.
    w.Frame({kRight});
    w.Slots().ControlByPad(0);
    EXPECT_EQ(w.Status(0).action, 17);
}

// Button 0x20 is S, 0x80 is D.
TEST(PadControl, AChordPressedTwiceWithinTwentyTicksStartsTheChordMoveOnce) {
    ControlWorld w;
    int chordMoves = 0;
    for (int tick = 0; tick < 60; ++tick) {
        // S is held all the time and D joins it at ticks 30 and 40. The second chord is ten ticks
        // after the first, too soon to start another move.
        const bool chord = tick == 30 || tick == 40;
        w.Frame(chord ? std::vector<uint8_t>{kS, kD} : std::vector<uint8_t>{kS});
        // Standing again before the call means that an action of 5 seen after it was started in
        // this very tick.
        w.Stand(0);
        w.Slots().ControlByPad(0);
        if (w.Status(0).action == 5) ++chordMoves;
    }
    EXPECT_EQ(chordMoves, 1);

    // Twenty ticks after the last taken chord the next one counts again.
    for (int tick = 0; tick < 20; ++tick) {
        // Two frames a tick, with D going down in the first and up in the second, so the chord is
        // pressed anew each tick and not held.
        w.Frame({kS, kD});
        w.Frame({kS});
        w.Stand(0);
        w.Slots().ControlByPad(0);
        if (w.Status(0).action == 5) ++chordMoves;
    }
    EXPECT_EQ(chordMoves, 2);
}

}  // namespace
}  // namespace bex::test
