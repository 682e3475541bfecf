/*
 * Tests the screen's main clock by stepping it without the rest of the frame, apart from one test
 * that runs a frame before entering the screen anew. The clock runs by the frame's delta and stops
 * at fixed holds, which only an explicit advance leaves. While the leave timer runs, the main
 * clock stands still until the timer hands it a new value. After a match the advance step sends
 * the clock back to replay or go on, or ahead when the final is won.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/tournament/TournamentScreen.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

class MainClockTest : public ::testing::Test {
protected:
    GameContext& Game() { return booted.Game(); }
    // Steps until the clock stands at a hold (at most 5000 steps); the hold, or -1.
    float RunToHold() {
        // A step that leaves the clock unchanged means it stands at a hold. If it already stands
        // there on entry, the first step returns it.
        for (int step = 0; step < 5000; ++step) {
            const float before = t.fMainClock;
            t.MainClockStep();
            if (t.fMainClock == before) return before;
        }
        // No hold has this value, so a clock that did not stop makes the caller's list differ.
        return -1.0f;
    }
    void StartLeaving() {
        t.fLeaveTimer = 1.0f;
        t.fLeaveTimerPrevious = 0.5f;
    }

    test::BootedGame booted;
    // Declared after the booted game, so the screen is built once the game is up and destroyed
    // before it.
    TournamentScreen t;
};

TEST_F(MainClockTest, EveryHoldStopsTheClockWhateverTheFrameStep) {
    // 7.5 is wider than the gap between the holds at 710 and 715: from 711 a plain step would land
    // on 718.5 and miss the second one.
    for (float delta : {1.0f, 4.0f, 7.5f}) {
        SCOPED_TRACE(delta);
        Game().frame.delta = delta;
        t.mainClock.Set(0.0f);
        std::vector<float> holds;
        for (int hold = 0; hold < 9; ++hold) {
            holds.push_back(RunToHold());
            EXPECT_TRUE(t.HeldAt(holds.back()));
            t.MainClockStep();
            EXPECT_EQ(t.fMainClock, holds.back()) << "a hold is left only by its screen";
            // Stands in for the screen, which moves the clock off a hold once its input has been
            // given.
            t.mainClock.Advance(1.0f);
        }
        EXPECT_EQ(holds, (std::vector<float>{90, 135, 270, 400, 460, 710, 715, 3030, 3080}));
    }
}

TEST_F(MainClockTest, TheLeaveTimerStandsInForTheClockAndReturnsIt) {
    const struct {
        float hold;
        // The timer starts at 1, so 44 steps bring it to 45 and 29 steps to 30. All but the last
        // run in the loop, where the clock must not move.
        int steps;  // steps with delta 1 until the timer returns the clock
        float back;
    } cases[] = {{135.0f, 44, 90.0f}, {270.0f, 29, 1000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hold);
        t.mainClock.Set(c.hold);
        StartLeaving();
        for (int step = 1; step < c.steps; ++step) {
            t.MainClockStep();
            ASSERT_EQ(t.fMainClock, c.hold) << "step " << step;
        }
        EXPECT_FALSE(t.LeaveTimerIdle());
        t.MainClockStep();
        EXPECT_EQ(t.fMainClock, c.back);
        EXPECT_EQ(t.mainClock.Previous(), c.back - 0.5f);
        EXPECT_TRUE(t.LeaveTimerIdle());
    }
}

TEST_F(MainClockTest, TheAdvanceStepReplaysADrawAndEndsOnAWonFinal) {
    const struct {
        uint8_t kind;
        // In kind 0 a winner of 4 is a draw: match 2 is played again from 310, while winner 1 goes
        // on to match 3. Match 6 is the final there, the seventh match among eight units; drawn it
        // is replayed, won it sends the clock to 651 and the match number stays.
        int8_t match, winner;
        float clock;
        int8_t nextMatch;
    } cases[] = {
        {0, 2, 4, 310.0f, 2}, {0, 2, 1, 310.0f, 3}, {0, 6, 4, 310.0f, 6},
        {0, 6, 0, 651.0f, 6}, {2, 3, 2, 651.0f, 3}, {3, 3, 3, 310.0f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << int(c.kind) << " m " << int(c.match) << " w " << int(c.winner));
        Game().menu.entrants.finalMatch = 1;
        t.bKind = c.kind;
        t.cMatch = c.match;
        t.cWinner = c.winner;
        t.mainClock.Set(650.0f);
        t.AdvanceStep();
        EXPECT_EQ(t.fMainClock, c.clock);
        EXPECT_EQ(t.cMatch, c.nextMatch);
        EXPECT_EQ(Game().menu.entrants.finalMatch, 0);
    }
}

TEST_F(MainClockTest, ReenteringStartsAnEmptyVisitOnTheKindMenu) {
    t.pRingA = std::make_unique<SuperstarCarousel>();
    t.pRingA->SetCount(47);
    // Starts with the whole ring disabled so that a free first entry afterwards shows the flags
    // were cleared.
    t.pRingA->DisableAll();
    t.pPanelA = std::make_unique<RosterPicturePanel>();
    t.pPanelA->bCount = 48;
    t.pPanelA->bIndex = 5;
    // The fields get values that differ from those of an empty visit, otherwise a reset that
    // skipped one would go unnoticed.
    t.bKind = 3;
    t.cMatch = 4;
    t.cWinner = 2;
    t.abEntrant.fill(7);
    t.abNode.fill(1);
    t.abSidePosition = {0, 1, 2, 3};
    t.abSideState = {30, 30, 30, 30};
    t.abSlotController = {1, 2, 3, 4, 1, 2};
    t.cRuleRow = 5;
    t.fDialogCursorMove = 3.0f;
    t.bPendingKind = 1;
    t.dialogClock.Set(31.0f);
    t.bDialogYes = 0;
    // Left from the kind menu.
    t.mainClock.Set(2029.0f);
    t.Frame();
    ASSERT_EQ(t.NextMode(), 0);
    // A leave timer still running must not carry over, or it would take the clock away from the
    // new visit's start.
    StartLeaving();

    t.Reenter();
    EXPECT_EQ(t.NextMode(), 3);
    EXPECT_EQ(t.fMainClock, 0.0f);
    EXPECT_EQ(t.mainClock.Previous(), -0.5f);
    EXPECT_EQ(t.fDialogClock, 0.0f);
    EXPECT_EQ(t.bDialogYes, 1);
    EXPECT_TRUE(t.LeaveTimerIdle());
    EXPECT_EQ((std::vector<int>{t.bKind, t.cMatch, t.cWinner, t.cRuleRow, t.bPendingKind}),
              (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(t.fDialogCursorMove, 0.0f);
    EXPECT_EQ(t.abEntrant[0], TournamentScreen::kEmpty);
    EXPECT_EQ(t.abNode[20], TournamentScreen::kEmpty);
    EXPECT_EQ(t.abSidePosition, (std::array<uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(t.abSideState, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{5, 5, 5, 5, 5, 5}));
    // The ring holds 47 entries and the panel 48, and both must go to the same index, 31, or the
    // picture would show someone other than the ring's choice.
    EXPECT_EQ(t.pRingA->GetCurrentIndex(), 31);
    EXPECT_EQ(t.pRingA->abDisabled[0], 0);
    EXPECT_EQ(t.pPanelA->bIndex, 31) << "panel A shows ring A's superstar";
}

}  // namespace
}  // namespace bex
