/*
 * Checks when a decided match leaves the hall: by the clock, by a button, or not at all while
 * undecided. UpdateEndDelay adds one tick to postDecisionClock per call, so the cases start one
 * tick short of a limit and call it once. Leaving shows as the root state going from kPlayHall to
 * kKillHall.
 */
#include <gtest/gtest.h>

#include "match/rules/RulesWorld.h"

namespace bex::test {
namespace {

class SettableAnnouncer : public AnnouncerStage {
public:
    bool IsBusy() const override { return busy; }
    bool busy = false;
};

// A decided match whose announcer the test sets; the stage gets its own announcer back.
struct DecidedMatch : RulesWorld {
    DecidedMatch() {
        Rules().decided = 1;
        world.Game().root.state = RootState::kPlayHall;
        saved = world.Game().stage.announcer;
        world.Game().stage.announcer = &announcer;
    }
    // The body of the destructor runs before the members are destroyed, so the stage has its own
    // announcer back before the test's one is gone.
    ~DecidedMatch() { world.Game().stage.announcer = saved; }

    bool Ended() { return world.Game().root.state == RootState::kKillHall; }
    void Press(int pad, uint32_t bits) { world.Game().pads.Pad(pad).pressed[0] = bits; }

    SettableAnnouncer announcer;
    AnnouncerStage* saved = nullptr;
};

TEST(UpdateEndDelay, EndsAt600WhenTheAnnouncerIsSilentAndAt1200Regardless) {
    struct Case {
        const char* what;
        bool busy;
        float clockBefore;
        bool ended;
        float clockAfter;
    };
    // A busy announcer at 600 sets the clock back to 480, which gives it 120 more ticks before the
    // next look.
    const Case cases[] = {
        {"before 600", false, 598, false, 599},
        {"silent at 600", false, 599, true, 600},
        {"busy at 600", true, 599, false, 480},
        {"busy at 1200", true, 1199, true, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecidedMatch w;
        w.announcer.busy = c.busy;
        w.Rules().postDecisionClock = c.clockBefore;
        w.Rules().UpdateEndDelay();
        EXPECT_EQ(w.Ended(), c.ended);
        EXPECT_EQ(w.world.Game().stage.scenePlayer->keepVoices, c.ended ? 1 : 0);
        EXPECT_EQ(w.Rules().postDecisionClock, c.clockAfter);
    }
}

TEST(UpdateEndDelay, FromTick180ANewPressOnPad1Ends) {
    struct Case {
        const char* what;
        int pad;
        uint32_t bits;
        float clockBefore;
        bool ended;
    };
    // The five bits that end the match add up to 0x21E0. Pad 0 pressing all of them does nothing,
    // nor do other bits on pad 1.
    const Case cases[] = {
        {"0x20 before 180", 1, 0x20, 178, false},
        {"0x20 at 180", 1, 0x20, 179, true},
        {"0x40", 1, 0x40, 300, true},
        {"0x80", 1, 0x80, 300, true},
        {"0x100", 1, 0x100, 300, true},
        {"0x2000", 1, 0x2000, 300, true},
        {"another button", 1, 0x1 | 0x10 | 0x200 | 0x1000, 300, false},
        {"another pad", 0, 0x21E0, 300, false},
        {"nothing", 1, 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecidedMatch w;
        w.Press(c.pad, c.bits);
        w.Rules().postDecisionClock = c.clockBefore;
        w.Rules().UpdateEndDelay();
        EXPECT_EQ(w.Ended(), c.ended);
    }
}

TEST(UpdateEndDelay, WaitsForTheDecision) {
    DecidedMatch w;
    w.Rules().decided = 0;
    // The clock is past both limits and all five buttons are pressed, so the missing decision is
    // all that holds the match back; the clock must not move either.
    w.Rules().postDecisionClock = 1500;
    w.Press(1, 0x21E0);
    w.Rules().UpdateEndDelay();
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(w.Rules().postDecisionClock, 1500);
}

}  // namespace
}  // namespace bex::test
