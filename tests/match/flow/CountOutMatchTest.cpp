#include <gtest/gtest.h>

#include <vector>

#include "support/MatchDriver.h"

namespace bex {

namespace {

using test::MatchDriver;

// Frames of state 32 at which the count-out began, the match was decided and the match ended.
struct CountOutRun {
    int running = -1;
    int counting = -1;
    int decided = -1;
    int ended = -1;
};

// Two idle wrestlers; B is put on the floor outside the ring right after the wrestlers are
// placed for the bell, and nobody brings him back.
CountOutRun PlayCountOut(MatchDriver& driver) {
    CountOutRun run;
    if (!driver.RunUntilState(RootState::kPlayHall, 20)) {
        ADD_FAILURE() << "the match never reached state 32";
        return run;
    }
    driver.Slots().PlaceWrestler(2, 0, 0, 50);
    int played = 0;
    const bool ended = driver.RunUntil(
        [&] {
            ++played;
            const MatchRules& rules = driver.Rules();
            if (run.running < 0 && rules.running) run.running = played;
            if (run.counting < 0 && (rules.countOutState & 0x01)) run.counting = played;
            if (run.decided < 0 && rules.decided) run.decided = played;
            return driver.State() != RootState::kPlayHall;
        },
        3000);
    EXPECT_TRUE(ended);
    run.ended = played;
    return run;
}

struct EndReaction {
    int slot;
    int32_t action;
    uint16_t record;
};

// True when the slot played the action on the first-table record on some tick.
bool Played(const std::vector<test::TickTrace>& trace, int slot, int32_t action, uint16_t record) {
    for (const test::TickTrace& row : trace) {
        const test::SlotTrace& s = row.slots[static_cast<size_t>(slot)];
        if (s.action == action && s.moveSlot == slot && s.moveTable == 0 && s.moveIndex == record)
            return true;
    }
    return false;
}

TEST(CountOutMatch, OutsideWrestlerIsCountedOutAndTheMatchRunsToTheMenus) {
    MatchDriver driver;
    driver.Start();
    const CountOutRun run = PlayCountOut(driver);

    // The start clock is 1 after the first rules pass and passes 10 on the tenth frame.
    EXPECT_EQ(run.running, 10);
    // The bell's step sets running just before the count-out step of the same pass looks.
    EXPECT_EQ(run.counting, run.running);
    // Under 0x80 the count slows toward about 923 and reaches 600 after about 897 frames.
    EXPECT_NEAR(run.decided - run.counting, 897, 3);
    EXPECT_NEAR(run.ended - run.decided, 600, 2);
    EXPECT_EQ(driver.State(), RootState::kKillHall);

    const MatchRules& rules = driver.Rules();
    EXPECT_EQ(rules.participantFlags[2], ParticipantFlag::kLost | ParticipantFlag::kOut);
    EXPECT_EQ(rules.participantFlags[0], ParticipantFlag::kWinner);
    EXPECT_EQ(rules.result[0], 1);
    EXPECT_EQ(rules.result[2], 2);
    EXPECT_EQ(rules.winnerSlot, 0);
    EXPECT_EQ(rules.resultKind, ResultKind::kCountOut);

    // The winner's and the other loser's end-of-match reactions, each record and the next.
    for (const EndReaction& r : {EndReaction{0, 129, 189}, EndReaction{2, 132, 261}}) {
        SCOPED_TRACE(r.slot);
        EXPECT_TRUE(Played(driver.trace, r.slot, r.action, r.record));
        EXPECT_TRUE(Played(driver.trace, r.slot, r.action, r.record + 1));
    }

    ASSERT_TRUE(driver.RunUntilState(RootState::kMenu, 10));
    const std::vector<uint8_t> end(driver.road.end() - 4, driver.road.end());
    EXPECT_EQ(end, (std::vector<uint8_t>{35, 193, 194, 160}));
    EXPECT_FALSE(driver.Slot(0).InUse());
    EXPECT_FALSE(driver.Slot(2).InUse());
}

}  // namespace
}  // namespace bex
