/*
 * Drives a float clock owned by the caller through a timeline that is attached to it, and checks
 * which key times count as crossed. Set jumps and Advance adds a step; both move the clock and the
 * previous time, and Crossed then compares a key with that pair. The expectations fit one rule: a
 * key is crossed when it lies above Previous and at or below Now. The later tests apply the rule
 * to the frame loop of a screen and to a timeline without a clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/menu/MenuTimeline.h"

namespace bex {
namespace {

struct Step {
    enum Kind { kSet, kAdvance } kind;
    // The target time for kSet, the amount to add for kAdvance.
    float value;
};

void RunSteps(MenuTimeline& timeline, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.kind == Step::kSet) {
            timeline.Set(step.value);
        } else {
            timeline.Advance(step.value);
        }
    }
}

TEST(MenuTimeline, AKeyTimeIsCrossedOnlyInTheStepThatReachedIt) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        float key;
        bool crossed;
        float clock;
    };
    const Case cases[] = {
        {"a jump fires its own time", {{Step::kSet, 5}}, 5, true, 5},
        {"the next step no longer", {{Step::kSet, 5}, {Step::kAdvance, 4}}, 5, false, 9},
        {"the step's end counts", {{Step::kSet, 5}, {Step::kAdvance, 4}}, 9, true, 9},
        {"reaching exactly", {{Step::kSet, 3.5f}, {Step::kAdvance, 1.5f}}, 5, true, 5},
        {"a long step skips nothing", {{Step::kSet, 0}, {Step::kAdvance, 100}}, 50, true, 100},
        {"before previous", {{Step::kSet, 10}, {Step::kAdvance, 1}}, 4, false, 11},
        {"a jump skips what lies between", {{Step::kSet, 0}, {Step::kSet, 20}}, 10, false, 20},
        {"a jump back fires again",
         {{Step::kSet, 9}, {Step::kAdvance, 1}, {Step::kSet, 5}},
         5,
         true,
         5},
        {"not yet reached", {{Step::kSet, 0}, {Step::kAdvance, 4.99f}}, 5, false, 4.99f},
    };
    for (const Case& c : cases) {
        // Declared before the timeline, so it is destroyed after it: the timeline writes through
        // this pointer while attached.
        float clock = 0;
        MenuTimeline timeline;
        EXPECT_EQ(timeline.Attach(&clock), 1);
        RunSteps(timeline, c.steps);
        // Crossed looks at the last step alone: after Set(5) and Advance(4) the span runs from 5
        // to 9, so 9 counts and 5 does not.
        EXPECT_EQ(timeline.Crossed(c.key), c.crossed) << c.what;
        EXPECT_FLOAT_EQ(clock, c.clock) << c.what;
    }
}

TEST(MenuTimeline, SetLeavesPreviousHalfATickBehindAndAdvanceTheOldValue) {
    float clock = 0;
    MenuTimeline timeline;
    timeline.Attach(&clock);
    timeline.Set(5);
    // The half tick puts the target inside the span 4.5 to 5, which is why a jump fires its own
    // time.
    EXPECT_FLOAT_EQ(timeline.Previous(), 4.5f);
    timeline.Advance(2);
    EXPECT_FLOAT_EQ(timeline.Previous(), 5.0f);
    EXPECT_FLOAT_EQ(timeline.Now(), 7.0f);
}

// The pattern every screen runs each frame: advance only when no hold was crossed, then set
// each crossed hold again.
TEST(MenuTimeline, AHeldClockKeepsReportingItsHold) {
    const float holds[] = {30, 120};
    float clock = 0;
    MenuTimeline timeline;
    timeline.Attach(&clock);
    timeline.Set(0);
    int fired10 = 0;
    int framesAtFirstHold = 0;
    // The clock runs 4, 7, 8, 12, 16, 20, 24, 28, 30: the fourth frame passes 10 and the ninth
    // reaches 30. The last four deltas are not applied, which makes five frames at the hold.
    const float deltas[] = {4, 3, 1, 4, 4, 4, 4, 4, 2, 4, 1, 4, 4};
    for (float delta : deltas) {
        bool held = false;
        for (float h : holds)
            held = held || timeline.Crossed(h);
        // The test comes before the step, otherwise the clock would leave the hold on the next
        // frame.
        if (!held) timeline.Advance(delta);
        for (float h : holds) {
            // Setting the hold again puts Previous back to 29.5, so the next frame finds it
            // crossed too. It also pulls back a step that overshot, such as 28 plus 4.
            if (timeline.Crossed(h)) timeline.Set(h);
        }
        fired10 += timeline.Crossed(10) ? 1 : 0;
        if (timeline.Crossed(30)) {
            ++framesAtFirstHold;
            EXPECT_FLOAT_EQ(clock, 30.0f);
        }
    }
    EXPECT_EQ(fired10, 1) << "an event on the way fires once";
    EXPECT_EQ(framesAtFirstHold, 5) << "from the frame that reached 30 on, every frame";
    EXPECT_FLOAT_EQ(clock, 30.0f);

    // Leaving the hold: the handler jumps just past it.
    timeline.Set(31);
    // The jump leaves the span 30.5 to 31, so the hold at 30 is already behind it.
    EXPECT_FALSE(timeline.Crossed(30));
    EXPECT_TRUE(timeline.Crossed(31));
}

TEST(MenuTimeline, ADetachedTimelineDoesNothing) {
    float clock = 7;
    MenuTimeline timeline;
    EXPECT_FALSE(timeline.Crossed(0)) << "never attached";
    timeline.Set(5);
    timeline.Advance(3);
    EXPECT_FALSE(timeline.Crossed(5));
    // Without a clock Now reads 0, whatever Set and Advance were given before.
    EXPECT_FLOAT_EQ(timeline.Now(), 0.0f);

    timeline.Attach(&clock);
    timeline.Set(5);
    timeline.Detach();
    EXPECT_FLOAT_EQ(clock, 5.0f) << "detaching keeps the clock's value";
    timeline.Set(40);
    timeline.Advance(3);
    EXPECT_FALSE(timeline.Crossed(5));
    EXPECT_FLOAT_EQ(clock, 5.0f) << "nothing written through a detached timeline";
    {
        MenuTimeline scoped;
        scoped.Attach(&clock);
        scoped.Advance(1);
    }
    EXPECT_FLOAT_EQ(clock, 6.0f) << "the destructor only lets go";
}

}  // namespace
}  // namespace bex
